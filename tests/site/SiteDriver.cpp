#include "site/SiteDriver.h"

#include "framework/SceneNames.h"
#include "framework/packets/Constance.h"

namespace Nimbra::Testing {
namespace {

Driver::Options OnSite(Driver::Options options, SiteSockets& sockets) {
    options.Sockets = &sockets;
    // The caller's function is copied into the capture before the member is overwritten; calling
    // `options.AddScenes` from inside would not reach it. The blank scenes are added first and the
    // caller's after them, so the order matters where both use a name.
    options.AddScenes = [addScenes = options.AddScenes](SceneCatalogue& catalogue) {
        catalogue.Add(SceneNames::Login, "SiteTesting/BlankScene");
        catalogue.Add(SceneNames::Lobby, "SiteTesting/BlankScene");
        addScenes(catalogue);
    };
    return options;
}

} // namespace

SiteDriver::SiteDriver(Options options, StandIn::GameRegistry games, std::uint32_t seed)
    : Driver(OnSite(std::move(options), RealSockets)), Site(SiteClock, OwnLoopbackAddress(), seed, std::move(games)) {
    Constance::Reset();
    Constance::Ip = Site.Address;
    Constance::Secure = false;
    // What the client sent in its last step reaches the site before the site steps; what the site sends in its step
    // reaches the client before the client's next.
    BeforeStep.Subscribe(_scope, [this] {
        Settle();
        SiteClock.Step(FrameTime);
    });
}

std::vector<int> SiteDriver::SentOpCodes() const {
    std::vector<int> opCodes;
    std::ranges::transform(Sent(), std::back_inserter(opCodes), &IncommingMessage::OpCode);
    return opCodes;
}

int SiteDriver::CountSent(AnyOpCode opCode) const {
    return static_cast<int>(std::ranges::count(Sent(), opCode.Value, &IncommingMessage::OpCode));
}

const IncommingMessage& SiteDriver::LastSent(AnyOpCode opCode) const {
    // Searches from the newest message back. The returned reference points into the vector of sent
    // messages, so a further send or `ForgetSent` can invalidate it.
    const auto found = std::ranges::find(Sent().rbegin(), Sent().rend(), opCode.Value, &IncommingMessage::OpCode);
    if (found == Sent().rend())
        throw std::runtime_error("The client has not sent op " + std::to_string(opCode.Value));
    return *found;
}

void SiteDriver::Settle() {
    RealSockets.Settle({&Site.Master.Frames(), &Site.GameServer.Frames()});
}

SiteStepsWithClient::SiteStepsWithClient(SiteDriver& driver) {
    // The subscription belongs to this object's own scope and ends with it. The driver is held by
    // reference and must live at least as long.
    driver.Clock.OnUpdate.Subscribe(
        *this, [&driver] { driver.SiteClock.Step(driver.Clock.RealDeltaTime(), driver.Clock.DeltaTime()); });
}

} // namespace Nimbra::Testing
