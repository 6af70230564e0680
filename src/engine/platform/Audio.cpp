#include "engine/platform/Audio.h"

#include "engine/core/Log.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

namespace Nimbra {
namespace {

/// More sounds than this at once are only noise, and each holds a stream of the sound server.
constexpr std::size_t MaximumVoices = 16;

/// A QSoundEffect holds the device for as long as it lives, so each sound gets one that ends with it.
class Audio final : public IAudio {
public:
    void Play(const QString& sound, Playback playback, const AudioSource* source) override {
        const QString path = ":/sounds/" + sound + ".wav";
        if (!QFile::exists(path)) {
            Log::Error("There is no sound named " + sound);
            return;
        }
        if (_voices.size() >= MaximumVoices || QMediaDevices::defaultAudioOutput().isNull())
            return;

        auto* effect = _voices.emplace_back(Voice{std::make_unique<QSoundEffect>(), source}).Effect.get();
        const auto releaseIfOver = [this, effect] {
            if (!effect->isPlaying() || effect->status() == QSoundEffect::Error)
                std::erase_if(_voices, [effect](const Voice& voice) { return voice.Effect.get() == effect; });
        };
        // Queued, since an effect must not be destroyed inside its own signal.
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, releaseIfOver, Qt::QueuedConnection);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, releaseIfOver, Qt::QueuedConnection);
        effect->setSource(QUrl("qrc" + path));
        effect->setLoopCount(playback == Playback::Loop ? int{QSoundEffect::Infinite} : 1);
        effect->play();
    }

    void Stop(const AudioSource& source) override {
        std::erase_if(_voices, [&](const Voice& voice) { return voice.Source == &source; });
    }

    void StopAll() override { _voices.clear(); }

private:
    struct Voice {
        std::unique_ptr<QSoundEffect> Effect;
        const AudioSource* Source;
    };

    std::vector<Voice> _voices;
};

} // namespace

std::unique_ptr<IAudio> MakeAudio() {
    return std::make_unique<Audio>();
}

void AudioSource::Play(const QString& sound, Playback playback) {
    if (!_muted)
        _audio.Play(sound, playback, this);
}

void AudioSource::Stop() {
    _audio.Stop(*this);
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    if (muted)
        Stop();
}

} // namespace Nimbra
