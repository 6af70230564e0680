/*
 * Plays the table's clips as the room's messages ask for them and lets one button silence them.
 * The button's `Muted` value is the state that the icon follows, and each click passes the new
 * state on to the player.
 */
#include "room/controls/Sounds.h"

#include "framework/ui/Art.h"

namespace Nimbra::Room::Client {
namespace {

/// In the order of SoundCode.
constexpr std::array Clips{Sound::Check,   Sound::Chips, Sound::Raise, Sound::AllIn,  Sound::Fold,
                           Sound::Shuffle, Sound::Win,   Sound::Flip,  Sound::Jackpot};

} // namespace

void SoundPlayer::Construct(const IRoomMessageHandler& messageHandler) {
    messageHandler.PlaySound.Subscribe(*this, &SoundPlayer::PlaySound);
    messageHandler.GameStart.Subscribe(*this, [this] { PlaySound(SoundCode::Shuffle); });
}

void SoundPlayer::PlaySound(SoundCode code) {
    // The check keeps the lookup inside the array: with nine clips, codes 0 to 8 play and 9 or
    // more do nothing.
    if (const auto index = static_cast<std::size_t>(code); index < Clips.size())
        _source.Play(Clips[index]);
}

void SoundToggleButtonController::Construct(SoundPlayer& soundPlayer) {
    Muted.Subscribe(*this, &SoundToggleButtonController::ShowState);
    _buttonMute.OnClick.Subscribe(*this, [this, &soundPlayer] {
        // Flipped first, so the next line reads the new state.
        Muted.Set(!Muted.Get());
        Muted.Get() ? soundPlayer.Mute() : soundPlayer.Unmute();
    });
}

void SoundToggleButtonController::ShowState(bool isMuted) {
    // One icon serves all three looks, since the button shows a press by itself.
    const QString icon = isMuted ? "icons/sound_off" : "icons/sound_on";
    // Assigns only the sprite set, the base part of the swapper, and leaves the rest of it as it
    // was.
    static_cast<ButtonSprites&>(_spriteSwapper) = {icon, icon, icon};
    _spriteSwapper.Image().SetSprite(icon);
}

} // namespace Nimbra::Room::Client
