#pragma once

#include "site/SiteSockets.h"
#include "standin/core/Site.h"
#include "support/Driver.h"

namespace Nimbra::Testing {

using StandIn::AnyOpCode;
using StandIn::IncommingMessage;
using StandIn::Payload;
using StandIn::ResponseStatus;

/// A base, so that the sockets outlive the scene that holds them, and the site's clock the site.
struct SiteSocketsOwner {
    SiteSockets RealSockets;
    /// The site's own: stepped with the client's, by the same frame time, but just before it, as a server elsewhere
    /// does its work between the client's frames.
    Nimbra::Clock SiteClock;
};

/// A driver whose scenes talk over real sockets to a stand-in site in this process, whose clock steps with theirs.
/// Before each step all traffic has arrived, so a run depends on the seed alone and a reply takes one frame.
/// Where the catalogue lacks the lobby or the login scene, a blank scene of that name stands in.
class SiteDriver : private SiteSocketsOwner, public Driver {
public:
    using SiteSocketsOwner::SiteClock;
    StandIn::Site Site;

    /// Points `Constance` at the site. `options.Sockets` is ignored.
    SiteDriver(Options options, StandIn::GameRegistry games, std::uint32_t seed = 1);

    /// What the client has sent to either server since `ForgetSent`, without its pings.
    const std::vector<IncommingMessage>& Sent() const { return RealSockets.Sent; }
    std::vector<int> SentOpCodes() const;
    int CountSent(AnyOpCode opCode) const;
    /// Throws if there is none: `LastSent(Op::Raise).AsDecimal()`.
    const IncommingMessage& LastSent(AnyOpCode opCode) const;
    void ForgetSent() { RealSockets.Sent.clear(); }

    [[nodiscard]] SiteSockets& Wire() { return RealSockets; }

    /// Lets all traffic arrive without stepping the clock.
    void Settle();

private:
    Scope _scope;
};

/// For a run in which something else steps the client's clock, as `FramePump` does in real time: while this lasts,
/// the site's clock steps as each step of the client's begins, by the same times.
class SiteStepsWithClient : public Scope {
public:
    explicit SiteStepsWithClient(SiteDriver& driver);
};

} // namespace Nimbra::Testing
