#pragma once

#include "support/Driver.h"
#include "support/FakeSettings.h"

namespace Nimbra::Testing {

/// Opens WidgetsScene.qml with `Scene` as its installer.
template <class Scene>
class WidgetsFixture : public testing::Test {
protected:
    Scene& Open() {
        App.Open("Widgets");
        return App.InstallerAs<Scene>();
    }

    FakeSettings Site;
    Driver App{[](SceneCatalogue& scenes) { scenes.Add<Scene>("Widgets", "FrameworkTests/WidgetsScene"); }};
};

} // namespace Nimbra::Testing
