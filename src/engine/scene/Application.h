#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra {

struct Settings;

/// One line for each setting that is missing or malformed, including those that must name a scene of `catalogue`.
QStringList SettingProblems(const Settings& settings, const SceneCatalogue& catalogue);

/// Opens the window on the real services, loads `firstScene` and runs until the app quits. Returns the exit code.
/// With the argument --quit-after-first-frame it prints "drawn" and its resident kilobytes, and the moment at which
/// each step of the start ended, and ends as soon as that scene has been drawn.
int RunApplication(int argc, char** argv, SceneCatalogue catalogue, const QString& firstScene);

} // namespace Nimbra
