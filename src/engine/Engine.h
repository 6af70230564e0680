#pragma once

// What nearly every view needs.
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Component.h"
#include "engine/scene/Spawner.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Displays.h"
