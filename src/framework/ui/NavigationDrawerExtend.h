#pragma once

#include "engine/widgets/Drawer.h"

namespace Nimbra::Tarn::UI {

/// A drawer that says when it has been opened or closed.
class NavigationDrawerExtend : public Drawer {
public:
    using Drawer::Drawer;

    void Open() override {
        Drawer::Open();
        OnOpen.Raise();
    }

    void Close() override {
        Drawer::Close();
        OnClose.Raise();
    }

    Event<> OnOpen;
    Event<> OnClose;
};

} // namespace Nimbra::Tarn::UI
