#pragma once

#include "engine/platform/Audio.h"
#include "framework/ui/ButtonSpriteSwapper.h"
#include "room/client/RoomEvents.h"

namespace Nimbra::Room::Client {

/// Plays a table's nine clips, which overlap freely. A new scene starts unmuted.
class SoundPlayer : public Scope {
public:
    explicit SoundPlayer(IAudio& audio) : _source(audio) {}

    void Construct(const IRoomMessageHandler& messageHandler);

    /// An unknown code plays nothing.
    void PlaySound(SoundCode code);
    /// Also stops what is playing.
    void Mute() { _source.SetMuted(true); }
    void Unmute() { _source.SetMuted(false); }
    void DestroyAllSound() { _source.Stop(); }

private:
    AudioSource _source;
};

/// The mute button.
class SoundToggleButtonController : public Component {
public:
    using Component::Component;

    void Construct(SoundPlayer& soundPlayer);

    Reactive<bool> Muted;

private:
    void ShowState(bool isMuted);

    Button _buttonMute{*this, "."};
    ButtonSpriteSwapperTarget _spriteSwapper{*this, ".", Picture(*this, "image"), {}};
};

} // namespace Nimbra::Room::Client
