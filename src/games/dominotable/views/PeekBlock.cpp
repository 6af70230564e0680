/*
 * Lets a cover follow the pointer while it is held, and puts it back in its starting place on
 * release or hiding.
 */
#include "games/dominotable/views/PeekBlock.h"

namespace Nimbra::DominoTable {

PeekBlock::PeekBlock(Component& parent, const QString& path) : Component(parent, path) {
    _area.OnDragBegin.Subscribe(*this, [this](Point pointer) {
        _isHeld = true;
        _grab = pointer - WorldPosition();
    });
    _area.OnDrag.Subscribe(*this, [this](Point pointer) {
        // Release clears the flag when the block is hidden in mid-drag, so later drag events of
        // that gesture leave it in place.
        if (_isHeld)
            SetWorldPosition(pointer - _grab);
    });
    _area.OnDragEnd.Subscribe(*this, &PeekBlock::Release);
}

void PeekBlock::OnStart() {
    _startPosition = Position();
}

void PeekBlock::OnHidden() {
    Release();
}

void PeekBlock::Release() {
    _isHeld = false;
    SetPosition(_startPosition);
}

} // namespace Nimbra::DominoTable
