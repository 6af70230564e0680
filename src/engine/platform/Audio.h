#pragma once

#include <QString>

#include <memory>

namespace Nimbra {

class AudioSource;

enum class Playback { Once, Loop };

/// The loudspeaker. Sounds overlap freely; "chip" names assets/sounds/chip.wav.
class IAudio {
public:
    virtual ~IAudio() = default;

    /// Starts a sound on behalf of `source`, which may be null. Most callers want an AudioSource instead.
    virtual void Play(const QString& sound, Playback playback, const AudioSource* source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void StopAll() = 0;
};

/// Opens the audio device only while something plays, and is silent where there is none.
std::unique_ptr<IAudio> MakeAudio();
/// Loads what plays the sounds on a worker, so that the first sound does not wait for it. Call it once the first frame
/// is on the screen: until then the loading would hold up the app's own.
void PrepareAudio();

/// A group of sounds with one mute switch. Muting or destroying it stops what it plays, and nothing else.
class AudioSource {
public:
    explicit AudioSource(IAudio& audio) : _audio(audio) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    void Play(const QString& sound, Playback playback = Playback::Once);
    void Stop();

    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

private:
    IAudio& _audio;
    bool _muted = false;
};

} // namespace Nimbra
