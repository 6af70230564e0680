#pragma once

#include "engine/Engine.h"

namespace Nimbra::DominoTable {

/// The cover over the player's own tiles or cards: PeekBlock.qml. The player drags it aside to see what lies under
/// it, keeping the point where it was grabbed under the finger, in any direction; it snaps back once let go, and when
/// it is hidden.
class PeekBlock : public Component {
public:
    PeekBlock(Component& parent, const QString& path);

    /// Its picture, hidden while the block turns over.
    Node Face{*this, "face"};

    [[nodiscard]] bool IsHeld() const { return _isHeld; }

private:
    void OnStart() override;
    void OnHidden() override;
    void Release();

    DragArea _area{*this, "dragArea"};
    Point _startPosition;
    Point _grab;
    bool _isHeld = false;
};

} // namespace Nimbra::DominoTable
