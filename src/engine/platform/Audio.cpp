#include "engine/platform/Audio.h"

#include "engine/core/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QThreadPool>

#include <mutex>

namespace Nimbra {
namespace {

using Maker = IAudio* (*)();

/// The module beside the executable that plays through Qt Multimedia; null, and logged once, where it is missing.
Maker LoadSoundEffects() {
    static std::once_flag once;
    static Maker maker = nullptr;
    std::call_once(once, [] {
        QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/nimbra_sound"));
        maker = reinterpret_cast<Maker>(library.resolve("NimbraMakeSoundEffects"));
        if (!maker)
            qWarning("The sounds are off: %s", qUtf8Printable(library.errorString()));
    });
    return maker;
}

/// Loads the module that plays at the first sound, unless `Prepare` has done so already on a worker.
class Audio final : public IAudio {
public:
    void Play(const QString& sound, Playback playback, const AudioSource* source) override {
        const QString path = ":/sounds/" + sound + ".wav";
        if (!QFile::exists(path)) {
            Log::Error("There is no sound named " + sound);
            return;
        }
        if (!_effects) {
            if (const Maker maker = LoadSoundEffects())
                _effects.reset(maker());
        }
        if (_effects)
            _effects->Play(path, playback, source);
    }

    void Stop(const AudioSource& source) override {
        if (_effects)
            _effects->Stop(source);
    }

    void StopAll() override {
        if (_effects)
            _effects->StopAll();
    }

private:
    std::unique_ptr<IAudio> _effects;
};

} // namespace

std::unique_ptr<IAudio> MakeAudio() {
    return std::make_unique<Audio>();
}

void PrepareAudio() {
    QThreadPool::globalInstance()->start([] { LoadSoundEffects(); });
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
