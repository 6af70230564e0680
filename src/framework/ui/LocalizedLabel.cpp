/*
 * Takes the key from the label's own text on the first refresh, then writes the translation over
 * it. From then on the key lives in a field, and the last output is remembered to tell it from
 * text that someone else has set. Showing the label and a language change both lead to the same
 * refresh.
 */
#include "framework/ui/LocalizedLabel.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"

namespace Nimbra {

void LocalizedLabel::updateTranslation(bool invalidateKey) {
    if (invalidateKey)
        _key = _text.Text();
    Refresh();
}

void LocalizedLabel::SetUp() {
    _initialized = true;
    _key = _text.Text();
    Localization::Instance().OnLanguageChanged.Subscribe(*this, &LocalizedLabel::Refresh);
    if (!IsKey(_key))
        Log::Warning(QString("%1: Translation key was not found! Found %2").arg(Path(), _key));
}

void LocalizedLabel::Refresh() {
    if (!Get("text").isValid()) {
        if (!_initialized)
            Log::Warning(Path() + ": Text component was not found!");
        return;
    }
    if (!_initialized)
        SetUp();
    // A label without a key may have been given one since. Its own output is never one.
    if (!IsKey(_key) && _text.Text() != _written)
        _key = _text.Text();
    _written = Tr(_key, Parameters());
    _text.SetText(_written);
}

QStringList LocalizedLabelExtra::Parameters() const {
    const Localization& localization = Localization::Instance();
    QStringList parameters = LocalizedLabel::Parameters();
    for (QString& parameter : parameters) {
        // A parameter that the current language's table lacks, such as a number or a name, goes in
        // unchanged.
        if (localization.Table().Has(localization.CurrentLanguage(), parameter))
            parameter = Tr(parameter);
    }
    return parameters;
}

} // namespace Nimbra
