// The loudspeaker through Qt Multimedia. It is a module of its own, loaded at the first sound or soon after the first
// frame, since Qt Multimedia and the sound server's libraries take longer to load than the first scene takes to make.

#include "engine/platform/Audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <vector>

namespace Nimbra {
namespace {

/// More sounds than this at once are only noise, and each holds a stream of the sound server.
constexpr std::size_t MaximumVoices = 16;

/// A QSoundEffect holds the device for as long as it lives, so each sound gets one that ends with it.
class SoundEffects final : public IAudio {
public:
    /// `sound` is a path in the resources that exists.
    void Play(const QString& sound, Playback playback, const AudioSource* source) override {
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
        effect->setSource(QUrl("qrc" + sound));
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
} // namespace Nimbra

extern "C" Q_DECL_EXPORT Nimbra::IAudio* NimbraMakeSoundEffects() {
    return new Nimbra::SoundEffects();
}
