#include "engine/widgets/Displays.h"

#include "engine/widgets/PictureItem.h"

#include <private/qqmlproperty_p.h>
#include <private/qquicktext_p.h>

namespace Nimbra {
namespace {

// The values of Text.textFormat.
constexpr int PlainText = 0;
constexpr int StyledText = 4;

/// Whether QML binds this property, the index of which is the item's own, so that writing it would break the binding.
bool IsBound(QObject& item, int property) {
    return QQmlPropertyPrivate::binding(&item, QQmlPropertyIndex(property)) != nullptr;
}

} // namespace

QString Label::Text() const {
    if (const auto* label = qobject_cast<const QQuickText*>(Item()))
        return label->text();
    return Get("text").toString();
}

void Label::SetText(const QString& text) const {
    // Most labels are plain texts, set at every frame to what they show already: these are read without looking their
    // properties up by name.
    if (auto* label = qobject_cast<QQuickText*>(Item()); label && label->textFormat() == QQuickText::PlainText) {
        static const int textProperty = QQuickText::staticMetaObject.indexOfProperty("text");
        if (label->text() != text || IsBound(*label, textProperty))
            Set("text", text);
        return;
    }
    if (const QVariant format = Get("textFormat"); format.isValid() && format.toInt() != PlainText)
        Set("textFormat", PlainText);
    SetIfChanged("text", text);
}

void Label::SetMarkup(const QString& markup) const {
    if (Get("textFormat").toInt() != StyledText) {
        Set("text", QString()); // What is there now must never be read as markup.
        Set("textFormat", StyledText);
    }
    Set("text", QString(markup).replace(u'\n', QStringLiteral("<br>")));
}

QColor Label::Color() const {
    return Get("color").value<QColor>();
}

void Label::SetColor(const QColor& color) const {
    Set("color", color);
}

void Picture::SetSprite(const QString& name) const {
    static const int nameProperty = PictureItem::staticMetaObject.indexOfProperty("name");
    // Setting it, even to the same name, also puts the sprite back in place of an image.
    auto* picture = qobject_cast<PictureItem*>(Item());
    if (!picture || picture->HasImage() || picture->Name() != name || IsBound(*picture, nameProperty))
        Set("name", name);
}

QString Picture::Sprite() const {
    return Get("name").toString();
}

void Picture::SetImage(const QImage& image) const {
    if (auto* picture = qobject_cast<PictureItem*>(Item()))
        picture->SetImage(image);
}

void Picture::SetNativeSize() const {
    SetSize({Get("implicitWidth").toDouble(), Get("implicitHeight").toDouble()});
}

void Picture::SetTint(const QColor& tint) const {
    Set("tint", tint);
}

QColor Picture::Tint() const {
    return Get("tint").value<QColor>();
}

void Picture::SetFill(double fill) const {
    Set("fill", fill > 0 ? std::min(fill, 1.0) : 0.0); // Also turns the NaN of 0 / 0 into 0.
}

double Picture::Fill() const {
    return Get("fill").toDouble();
}

void Animator::SetTrigger(const QString& trigger) const {
    Reset();
    Set("state", trigger);
}

void Animator::Reset() const {
    Set("state", QString());
}

QString Animator::State() const {
    return Get("state").toString();
}

} // namespace Nimbra
