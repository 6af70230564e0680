/*
 * Wires the side controls of the table to the scene nodes that they show, hide or restyle. The
 * constructors subscribe the buttons, and from then on a click flips the visibility of a panel or
 * writes a property of another node. Whether a panel is open is not kept in a field: the handlers
 * ask the node itself. A picked emoticon leaves here as the OnEmoticon event, and the mute flag
 * lives in the AudioSource that the sound button is given.
 */
#include "games/dominotable/views/TableChrome.h"

namespace Nimbra::DominoTable {
namespace {

/// The prize button's pictures: a pair for each language, the one of the language that is current.
QString PrizeSprite(bool isPressed) {
    const QString language = LanguageCode(Localization::Instance().CurrentLanguage()).toLower();
    return QStringLiteral("prize/%1_%2").arg(language, isPressed ? "pressed" : "normal");
}

} // namespace

Volume::Volume(Component& parent, const QString& path, AudioSource& audio) : Component(parent, path), _audio(audio) {
    _button.OnEnter.Subscribe(*this, &Volume::Sound_Enter);
    _button.OnExit.Subscribe(*this, &Volume::Sound_Exit);
    _button.OnPress.Subscribe(*this, &Volume::Sound_Press);
    _button.OnClick.Subscribe(*this, &Volume::Sound_Click);
    ShowLook(Normal);
}

void Volume::ShowLook(Look look) const {
    static constexpr std::array<const char*, 6> unmuteSprite{"sound/on_normal", "sound/off_normal", "sound/on_over",
                                                             "sound/off_over",  "sound/on_down",    "sound/off_down"};
    // Each look is the even index of its unmuted picture and muting adds one: Over is 2, so a
    // muted button under the pointer takes index 3, "sound/off_over".
    Img_Volume.SetSprite(unmuteSprite.at(look + (_audio.IsMuted() ? 1 : 0)));
}

void Volume::Sound_Enter() const {
    ShowLook(Over);
}

void Volume::Sound_Exit() const {
    ShowLook(Normal);
}

void Volume::Sound_Press() const {
    ShowLook(Pressed);
}

void Volume::Sound_Click() const {
    // The flag is flipped before the picture is chosen, because ShowLook reads it back from the
    // audio source.
    _audio.SetMuted(!_audio.IsMuted());
    // The pointer is still over it.
    ShowLook(Over);
}

Menu::Menu(Component& scene, const Button& tutorialLine) : SlidingMenu(scene) {
    PutAwayBy(tutorialLine);
}

m_PopUpJackpotPrize::m_PopUpJackpotPrize(Component& scene) : Component(scene, ".") {
    PopUpObject.Hide();
    ShowNormal();
    _button.OnClick.Subscribe(*this, &m_PopUpJackpotPrize::PopUpJackpotPrize);
    _close.OnClick.Subscribe(*this, [this] {
        PopUpObject.Hide();
        ShowNormal();
    });
}

void m_PopUpJackpotPrize::ShowNormal() const {
    BtnImage.SetSprite(PrizeSprite(false));
}

void m_PopUpJackpotPrize::PopUpJackpotPrize() {
    // The button doubles as a close button, so its picture has to change together with the popup,
    // here and in the close handler.
    if (PopUpObject.IsShown()) {
        PopUpObject.Hide();
        ShowNormal();
        return;
    }
    PopUpObject.Show();
    BtnImage.SetSprite(PrizeSprite(true));
}

TableChrome::TableChrome(Component& scene) : Component(scene, ".") {
    _designPicker.Hide();
    _emoticonBox.Hide();
    _ownAccount.Hide();
    _ownDetails.OnClick.Subscribe(*this, [this] { _ownAccount.SetShown(!_ownAccount.IsShown()); });
    _designButton.OnClick.Subscribe(*this, [this] {
        _menu.SlideOffMenu();
        _designPicker.SetShown(!_designPicker.IsShown());
    });
    for (Button& design : _designs) {
        design.OnClick.Subscribe(*this, [this, &design] {
            // The choice lasts as long as the scene.
            _felt.Set("cloth", design.Get("cloth"));
            _designPicker.Hide();
        });
    }
    // `ChangeSeatTimer`: every seat's turn ring takes the design; the chooser stays open.
    for (Node seat = TryFind("seat0"); !seat.IsEmpty(); seat = TryFind("seat" + QString::number(_seatTimers.size())))
        _seatTimers.emplace_back(seat, "timer");
    for (Button& design : _timerDesigns) {
        design.OnClick.Subscribe(*this, [this, &design] {
            // The list was filled from "seat0" upwards until a name was not found, so seat nodes
            // must be numbered without a gap to be reached here.
            for (const Node& timer : _seatTimers)
                timer.Set("thickness", design.Get("thickness"));
        });
    }
    _emoticonButton.OnClick.Subscribe(*this, [this] { _emoticonBox.SetShown(!_emoticonBox.IsShown()); });
    // A tap beside the picker puts it away, as it does the menu.
    _emoticonShield.OnClick.Subscribe(*this, &TableChrome::CloseEmoticons);
    for (Button& emoticon : _emoticons) {
        emoticon.OnClick.Subscribe(*this, [this, &emoticon] {
            // The picker is put away before the event goes out, so subscribers find it already
            // closed.
            _emoticonBox.Hide();
            OnEmoticon.Raise(emoticon.Name());
        });
    }
}

void TableChrome::CloseEmoticons() const {
    _emoticonBox.Hide();
}

void TableChrome::ShowLogoOf(const QString& agent) const {
    // Any agent other than "casual" and "usd", an empty one included, gets the global logo.
    _logo.SetSprite(agent == "casual" ? "logos/casual" : agent == "usd" ? "logos/usd" : "logos/global");
}

} // namespace Nimbra::DominoTable
