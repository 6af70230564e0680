#pragma once

#include "engine/Engine.h"

namespace Nimbra {

/// The drop-down of languages: LanguagePicker.qml.
class LanguageController : public Component {
public:
    LanguageController(Component& parent, const QString& path);

    /// Opens the list, or closes it if it is open.
    void ShowLanguage();

private:
    void MarkCurrent();

    Button _dropdownButton{*this, "languageButton"};
    Node _languageButtons{*this, "languageButtons"};
    Node _dropdownImage{*this, "dropdownImage"};
    /// In the order of `Languages`.
    Numbered<Button> _choices{_languageButtons, "languageChoice"};
};

} // namespace Nimbra
