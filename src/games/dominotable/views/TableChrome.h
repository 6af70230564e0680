#pragma once

#include "engine/Engine.h"

namespace Nimbra::DominoTable {

/// The side buttons of a domino table: the design chooser, the emoticon picker, the prize list and the logo of the
/// currency server. None of it reaches the server but the emoticon, which the table sends.
class TableChrome : public Component {
public:
    /// On the scene's root.
    explicit TableChrome(Component& scene);

    /// The logo of the room's currency server: "casual", "global" or "usd".
    void ShowLogoOf(const QString& agent) const;

    /// The name of an emoticon that the player picked.
    Event<QString> OnEmoticon;

private:
    static constexpr int Designs = 3;
    static constexpr int Emoticons = 8;

    Picture _felt{*this, "tableFelt"};
    Picture _logo{*this, "tableLogo"};
    Button _designButton{*this, "designButton"};
    Node _designPicker{*this, "designPicker"};
    Numbered<Button> _designs{*this, "designPicker/design"};
    Button _emoticonButton{*this, "emoticonButton"};
    Node _emoticonBox{*this, "emoticonBox"};
    Numbered<Button> _emoticons{*this, "emoticonBox/emoticon"};
    Button _prizeButton{*this, "prizeButton"};
    Node _prizePopup{*this, "prizePopup"};
    Button _prizeClose{*this, "prizePopup/prizeClose"};
};

} // namespace Nimbra::DominoTable
