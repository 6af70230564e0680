#pragma once

#include "engine/Engine.h"

namespace Nimbra::TableController {

/// The felt and the logo on it, and the picker of other felts. The choice lasts for this visit only.
class BackgroundSettings : public Component {
public:
    explicit BackgroundSettings(Component& table);

    void DressFor(const QString& currencyServer);
    /// Does nothing for a design that there is not.
    void ChangeBackground(int index);
    void DisplayChangeDesign() { _changeDesignObject.Show(); }

private:
    Picture _background{*this, "background"};
    Picture _logo{*this, "logo"};
    Button _designButton{*this, "designButton"};
    Node _changeDesignObject{*this, "changeDesignObject"};
    Button _closeButton{_changeDesignObject, "closeButton"};
    Numbered<Button> _designs{_changeDesignObject, "design"};
};

} // namespace Nimbra::TableController
