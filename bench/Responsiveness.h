#pragma once

#include "engine/scene/FramePump.h"
#include "player/AppDriver.h"

#include <QObject>

#include <chrono>
#include <optional>
#include <span>

namespace Nimbra::Testing {

/// How long something took in real time, and how many frames the window swapped in that time without it.
struct Delay {
    double Ms = 0;
    int FramesLate = 0;
};

/// The app as it runs on a phone: its clock stepped by the frames that it draws, and taps and the servers' messages
/// coming in between, at any moment of a frame. Counts the frames that the window swaps.
class RealTime {
public:
    explicit RealTime(AppDriver& app);

    /// Real taps, each on the first of these controls that a person could tap, as the table offers them: each from the
    /// press to the moment that the client hands its message to the socket. A tap that sends nothing is no sample.
    std::vector<Delay> TapsToWire(std::span<const char* const> controls, int wanted, Seconds limit);
    /// Changes of the player's chips, told by the game server as the game tells them: each from the moment that the
    /// client's socket hands the bytes over to the first frame swapped that shows the new amount beside the player's
    /// name.
    std::vector<Delay> MessagesToScreen(int wanted);

    /// The time between two frames of the window's display, from its refresh rate.
    [[nodiscard]] double DisplayFrameMs() const;

private:
    using Stopwatch = std::chrono::steady_clock;

    /// Lets the app run as its event loop would, until the condition holds or the time is up. Says whether it held.
    static bool Await(const std::function<bool()>& condition, Seconds limit);
    static double MsSince(Stopwatch::time_point start);

    AppDriver& _app;
    QObject _context;
    SiteStepsWithClient _site;
    FramePump _pump;
    int _swapped = 0;
};

/// The median and the longest of the samples' times, as "0.4 (0.9)", or "-" for none.
QString MedianAndLongest(std::vector<Delay> delays);
/// How many of the samples were in time for the next frame, as "5 of 5".
QString InTime(const std::vector<Delay>& delays);
/// The most frames by which a sample was late, or "-" for none.
QString MostFramesLate(const std::vector<Delay>& delays);

} // namespace Nimbra::Testing
