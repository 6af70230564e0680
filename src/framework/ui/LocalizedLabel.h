#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Displays.h"

#include <QStringList>

namespace Nimbra {

/// A label whose text in the QML is a key: it shows the translation, with parameters, and follows the language.
/// A caption without parameters needs only qsTr("^key").
class LocalizedLabel : public Component {
public:
    LocalizedLabel(Component& parent, const QString& path, QStringList parameters = {})
        : Component(parent, path), _parameters(std::move(parameters)) {}

    /// Translates again. With `invalidateKey`, the label's present text is the new key.
    void updateTranslation(bool invalidateKey);

protected:
    virtual QStringList Parameters() const { return _parameters; }

private:
    void OnShown() override { Refresh(); }
    void SetUp();
    void Refresh();

    Label _text{*this, "."};
    QStringList _parameters;
    QString _key;
    QString _written;
    bool _initialized = false;
};

/// Also translates those of its parameters that are keys.
class LocalizedLabelExtra : public LocalizedLabel {
public:
    using LocalizedLabel::LocalizedLabel;

private:
    QStringList Parameters() const override;
};

} // namespace Nimbra
