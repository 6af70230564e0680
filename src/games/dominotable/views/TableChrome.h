#pragma once

#include "engine/Engine.h"
#include "engine/platform/Audio.h"
#include "framework/ui/SlidingMenu.h"
#include "room/controls/TableControls.h"

namespace Nimbra::DominoTable {

/// The sound button, `Volume`: its picture follows the mute flag of the table's sounds and the pointer.
class Volume : public Component {
public:
    Volume(Component& parent, const QString& path, AudioSource& audio);

    void Sound_Enter() const;
    void Sound_Exit() const;
    void Sound_Press() const;
    void Sound_Click() const;

private:
    /// Normal, pointer over and pressed, each with the sound on and then muted.
    enum Look { Normal = 0, Over = 2, Pressed = 4 };
    void ShowLook(Look look) const;
    /// `ResetSprite`: shown again, it has its normal picture, whatever the pointer did while it was away.
    void OnShown() override { ShowLook(Normal); }

    AudioSource& _audio;
    Button _button{*this, "."};
    Picture Img_Volume{*this, "image"};
};

/// The sliding menu, `Menu`: the one of every table, whose `mAnim` slides it out at "OnMenu" and back at "OffMenu";
/// the tutorial's line puts it away too.
class Menu : public SlidingMenu {
public:
    Menu(Component& scene, const Button& tutorialLine);
};

/// The jackpot prize button, `m_PopUpJackpotPrize`: the jackpot's pill of every domino table, whose fold mark is a
/// picture of the language that is current when it is drawn or pressed.
class m_PopUpJackpotPrize : public Component {
public:
    explicit m_PopUpJackpotPrize(Component& scene);

    /// Opens the prize popup, or closes it when it is open.
    void PopUpJackpotPrize();

private:
    void ShowNormal() const;

    Node PopUpObject{*this, "prizePopup"};
    Button _button{*this, "prizeButton"};
    Picture BtnImage{*this, "prizeButton/image"};
    Button _close{*this, "prizePopup/prizeClose"};
};

/// The side buttons of a domino table: the sliding menu, the design chooser, the emoticon picker, the prize list, the
/// player's own details and the logo of the currency server. None of it reaches the server but the emoticon, which the
/// table sends.
class TableChrome : public Component {
public:
    /// On the scene's root.
    explicit TableChrome(Component& scene);

    /// The logo of the room's currency server: "casual", "global" or "usd".
    void ShowLogoOf(const QString& agent) const;

    /// Puts the emoticon picker away, as the chat field opens or a message goes out.
    void CloseEmoticons() const;

    /// The tutorial's line of the menu, which the game points at its page.
    Room::Client::TutorialButtonController& Tutorial() { return _tutorial; }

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
    Numbered<Button> _timerDesigns{*this, "designPicker/timerDesign"};
    std::vector<Node> _seatTimers;
    Button _emoticonButton{*this, "emoticonButton"};
    Node _emoticonBox{*this, "emoticonBox"};
    Button _emoticonShield{*this, "emoticonShield"};
    Numbered<Button> _emoticons{*this, "emoticonBox/emoticon"};
    Room::Client::TutorialButtonController _tutorial{*this, "menu/tutorialButton"};
    Menu _menu{*this, _tutorial.Line()};
    m_PopUpJackpotPrize _prize{*this};
    // The player's picture in the top bar; a tap shows their name beneath the money, and a second tap hides it.
    Button _ownDetails{*this, "ownDetails"};
    Node _ownAccount{*this, "ownAccount"};
};

} // namespace Nimbra::DominoTable
