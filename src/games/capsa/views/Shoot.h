#pragma once

#include "engine/Engine.h"
#include "engine/platform/Audio.h"

namespace Nimbra::Capsa {

/// A sight that travels from the shooter to the target, and the hit: ShootEffect.qml. The ribbon stands in the
/// shooter's status slot, `banner`. Each is made with the scene, one for each shooter and target, and hides itself.
class Shoot : public Component {
public:
    Shoot(Component& parent, const Node& node) : Component(parent, node) {}

    /// From the start, in place of a play of the same shoot that is still going on.
    void Start(Point banner, Point from, Point to, AudioSource& audio);

private:
    Routine Play(Point banner, Point from, Point to, AudioSource* audio);

    Node _banner{*this, "shootBanner"};
    Node _sight{*this, "sight"};
    Node _hit{*this, "hit"};
};

} // namespace Nimbra::Capsa
