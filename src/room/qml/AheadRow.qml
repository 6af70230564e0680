import QtQuick
import Nimbra.Engine

// A row of `AheadToggle`s within `room`: when their captions do not fit at the full size, they shrink together, a
// little, so that none wraps. Bind each toggle's `fit` to the row's.
Row {
    id: row

    // The width that the row may take.
    property real room: 0
    // The share of the full caption size at which the shown toggles fit.
    readonly property real fit: {
        let captions = 0;
        let rest = 0;
        let shown = 0;
        for (let index = 0; index < children.length; ++index) {
            const ahead = children[index];
            if (!ahead.visible)
                continue;
            captions += ahead.captionWidth;
            rest += ahead.sidePadding;
            ++shown;
        }
        rest += spacing * Math.max(0, shown - 1);
        return captions > 0 ? Math.min(1, (room - rest) / captions) : 1;
    }

    spacing: Theme.spacingSmall
}
