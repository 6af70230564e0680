#pragma once

#include "player/AppDriver.h"

#include <functional>
#include <vector>

namespace Nimbra::Testing {

/// A screen of the app's front (the sign-in, the servers, the carousel, the lobby and their dialogs), and how a
/// person reaches it from a fresh app.
struct FrontStop {
    const char* Name;
    /// What it has open, or its scene's root.
    const char* Shows;
    /// The screen that the taps start from.
    std::function<void(AppDriver&)> Open;
    std::vector<const char*> Taps;

    void Reach(AppDriver& app) const;
};

/// Every screen of the front, each with what it has open, as the gallery shoots them and the layout check reads them.
const std::vector<FrontStop>& FrontStops();

/// What the site names on the front's screens, which are not ours to translate: the rooms, the games' own names and
/// the version.
QStringList SitesOwnOnTheFront(AppDriver& app);

} // namespace Nimbra::Testing
