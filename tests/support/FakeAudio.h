#pragma once

#include "engine/platform/Audio.h"

#include <QStringList>

#include <vector>

namespace Nimbra::Testing {

/// Records sounds. None ends by itself.
class FakeAudio final : public IAudio {
public:
    /// Every sound that was started, in order.
    QStringList Played;

    /// The sounds that were started and not stopped.
    QStringList Playing() const {
        QStringList sounds;
        for (const Voice& voice : _voices)
            sounds.append(voice.Sound);
        return sounds;
    }

    void Play(const QString& sound, Playback, const AudioSource* source) override {
        Played.append(sound);
        _voices.push_back({sound, source});
    }

    void Stop(const AudioSource& source) override {
        std::erase_if(_voices, [&](const Voice& voice) { return voice.Source == &source; });
    }

    void StopAll() override { _voices.clear(); }

private:
    struct Voice {
        QString Sound;
        const AudioSource* Source;
    };

    std::vector<Voice> _voices;
};

} // namespace Nimbra::Testing
