#pragma once

#include "engine/Engine.h"
#include "engine/platform/Audio.h"

namespace Nimbra::Capsa {

/// A sight that travels from the shooter to the target, and the hit: ShootEffect.qml. The ribbon stands in the
/// shooter's status slot, `banner`. It removes itself.
class Shoot : public Component {
public:
    using Component::Component;

    Routine Play(Point banner, Point from, Point to, AudioSource* audio);

private:
    Node _banner{*this, "shootBanner"};
    Node _sight{*this, "sight"};
    Node _hit{*this, "hit"};
};

} // namespace Nimbra::Capsa
