/*
 * Plays clips through two sources on one fake device and checks that muting or destroying a source
 * ends its own sounds and leaves the other's playing.
 */
#include "support/FakeAudio.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

TEST(AudioSource, MutingOrDyingStopsItsOwnSoundsOnly) {
    Testing::FakeAudio audio;
    AudioSource table(audio);
    {
        AudioSource effect(audio);
        table.Play("chip");
        effect.Play("shot");
        table.SetMuted(true);
        table.Play("unheard");
        EXPECT_EQ(audio.Playing(), QStringList{"shot"});
    }
    table.SetMuted(false);
    table.Play("card");
    EXPECT_EQ(audio.Playing(), QStringList{"card"});
}

} // namespace
} // namespace Nimbra
