#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace Nimbra {

/// A QML `SideDrawer`: a sheet that slides in from the side. A tap beside it, or a drag there, closes it.
class Drawer : public Component {
public:
    Drawer(Component& parent, const QString& path) : Component(parent, path) {
        _scrim.OnRelease.Subscribe(*this, &Drawer::Close);
    }

    virtual void Open() { Set("open", true); }
    virtual void Close() { Set("open", false); }
    [[nodiscard]] bool IsOpen() const { return Get("open").toBool(); }

private:
    Button _scrim{*this, "drawerScrim"};
};

} // namespace Nimbra
