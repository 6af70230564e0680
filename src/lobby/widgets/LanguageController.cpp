/*
 * Opens and closes the list of languages, applies the one clicked, and keeps the current one
 * marked through the localization's change event.
 */
#include "lobby/widgets/LanguageController.h"

namespace Nimbra {

LanguageController::LanguageController(Component& parent, const QString& path) : Component(parent, path) {
    _dropdownButton.OnClick.Subscribe(*this, &LanguageController::ShowLanguage);
    for (const Language language : Languages) {
        _choices[static_cast<int>(language)].OnClick.Subscribe(*this, [this, language] {
            Localization::Instance().SetLanguage(language);
            // A choice is clicked while the list is open, so this toggle closes it.
            ShowLanguage();
        });
    }
    Localization::Instance().OnLanguageChanged.Subscribe(*this, &LanguageController::MarkCurrent);
    // Marks the language that was already set before this widget subscribed.
    MarkCurrent();
}

void LanguageController::ShowLanguage() {
    const bool opens = !_languageButtons.IsShown();
    _languageButtons.SetShown(opens);
    _dropdownImage.SetRotation(opens ? 180 : 0);
}

void LanguageController::MarkCurrent() {
    Set("current", static_cast<int>(Localization::Instance().CurrentLanguage()));
}

} // namespace Nimbra
