#include "games/capsa/views/Shoot.h"

#include "framework/ui/Art.h"

namespace Nimbra::Capsa {
namespace {

/// Aiming takes this long, and so does the hit.
constexpr Seconds Half = 1s;
/// The hit grows from this.
constexpr double HitStartScale = 0.3;

} // namespace

void Shoot::Start(Point banner, Point from, Point to, AudioSource& audio) {
    // Hiding stops the play before.
    Hide();
    _sight.Show();
    _hit.Hide();
    _hit.SetScale(HitStartScale);
    _hit.SetAlpha(1);
    Show();
    Play(banner, from, to, &audio);
}

Routine Shoot::Play(Point banner, Point from, Point to, AudioSource* audio) {
    _banner.SetWorldPosition(banner);
    _sight.SetWorldPosition(from);
    _hit.SetWorldPosition(to);
    MoveInWorld(_sight, to, Half * 0.8, Ease::InOutSine);
    co_await Wait(Half);

    audio->Play(Sound::Shoot);
    _sight.Hide();
    _hit.Show();
    ScaleTo(_hit, 1, Half * 0.3, Ease::OutBack);
    Fade(_hit, 0, Half, Ease::InQuad);
    co_await Wait(Half);
    Hide();
}

} // namespace Nimbra::Capsa
