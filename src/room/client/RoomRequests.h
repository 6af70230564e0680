#pragma once

#include "framework/net/Payload.h"

namespace Nimbra::Room {

/// A game's op codes for the requests that every card room has.
struct RoomRequests {
    using OpCode = Tarn::Networking::AnyOpCode;

    OpCode StandUp;
    OpCode SendChat; ///< String.
    OpCode BuyBack;  ///< Decimal.
    OpCode CancelBuyBack;
    OpCode ManualTopUp; ///< Decimal.
    OpCode AfkConfirmStay;
    OpCode ViewerRequestQuickSeat; ///< ClientViewerRequestQuickSeatPacket
    OpCode SitDown;                ///< SitDownPacket

    /// From a game's table of op codes, whose members have these names.
    template <class Ops>
    static constexpr RoomRequests Of() {
        return {Ops::StandUp,
                Ops::SendChat,
                Ops::BuyBack,
                Ops::CancelBuyBack,
                Ops::ManualTopUp,
                Ops::AfkConfirmStay,
                Ops::ViewerRequestQuickSeat,
                Ops::SitDown};
    }
};

} // namespace Nimbra::Room
