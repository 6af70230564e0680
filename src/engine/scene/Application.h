#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra {

/// Opens the window on the real services, loads `firstScene` and runs until the app quits. Returns the exit code.
/// With the argument --quit-after-first-frame it prints "drawn" and ends as soon as that scene has been.
int RunApplication(int argc, char** argv, SceneCatalogue catalogue, const QString& firstScene);

} // namespace Nimbra
