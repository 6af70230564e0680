#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Nimbra {

/// The attached `Tag` of the scenes' QML, which keeps a list of the items that bear each name (engine/scene/Tags.h).
/// It lives as long as its item.
class Tag : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY NameChanged)
    QML_ATTACHED(Tag)

public:
    explicit Tag(QObject* item);
    ~Tag() override;
    Tag(const Tag&) = delete;
    Tag& operator=(const Tag&) = delete;

    static Tag* qmlAttachedProperties(QObject* item) { return new Tag(item); }

    [[nodiscard]] QString Name() const { return _name; }
    void SetName(const QString& name);

Q_SIGNALS:
    void NameChanged();

private:
    QString _name;
};

} // namespace Nimbra
