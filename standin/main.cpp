/*
 * Starts a local game server and keeps it running inside Qt's event loop. The command line gives
 * an address and a seed, which build the clock, then the site, then the lobby desk and the web
 * portal on top of it. A repeating timer then moves the clock forward by real time.
 */
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "standin/Games.h"
#include "standin/lobby/LobbyDesk.h"
#include "standin/lobby/WebPortal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>

#include <iostream>

namespace Nimbra::StandIn {
namespace {

/// Fine enough for the pauses of a card game.
constexpr std::chrono::milliseconds StepInterval{20};

struct Options {
    QString Address;
    std::uint32_t Seed;
};

Options ParseOptions() {
    const QCommandLineOption address("address", "The loopback address to listen on.", "address", "127.0.0.1");
    const QCommandLineOption seed("seed", "The same seed deals the same cards.", "number",
                                  QString::number(QRandomGenerator::global()->generate()));
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for Nimbra's servers.");
    parser.addHelpOption();
    parser.addOptions({address, seed});
    parser.process(QCoreApplication::arguments());

    // The braces evaluate from left to right, so toUInt has set the flag before Require reads it.
    // Negative numbers and ones above 32 bits fail as well.
    bool isNumber = false;
    const Options options{parser.value(address), parser.value(seed).toUInt(&isNumber)};
    Require(isNumber, "The seed must be a whole number.");
    return options;
}

void Serve(const Options& options) {
    // Without it, any form would pass.
    const QString& secret = Settings::Current().PortalSecret;
    Require(!secret.isEmpty(), "The setting NIMBRA_PORTAL_SECRET is missing: it must be a text that is not empty.");
    Clock clock;
    Site site(clock, options.Address, options.Seed, AllGames());
    const LobbyDesk desk(clock, site);
    const WebPortal portal(site, secret);

    QTimer stepper;
    // The step is the time since the start less what the clock reports, not a fixed 20 ms, so a
    // late tick makes a longer step.
    stepper.callOnTimeout([&clock, started = std::chrono::steady_clock::now()] {
        Log::Catching([&] { clock.Step(std::chrono::steady_clock::now() - started - clock.RealNow()); });
    });
    stepper.start(StepInterval);

    // Printed after the portal's constructor, which throws if it cannot listen; endl flushes, so a
    // waiting process sees it at once.
    std::cout << "ready on " << options.Address.toStdString() << " with seed " << options.Seed << std::endl;
    QCoreApplication::exec();
}

} // namespace
} // namespace Nimbra::StandIn

int main(int argc, char** argv) {
    using namespace Nimbra;
    const QCoreApplication application(argc, argv);
    return Log::Catching([] { StandIn::Serve(StandIn::ParseOptions()); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
