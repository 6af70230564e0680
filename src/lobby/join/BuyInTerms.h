#pragma once

#include "engine/core/Decimal.h"
#include "lobby/rooms/RoomModel2.h"

#include <optional>

namespace Nimbra::MainClient {

/// What the buy-in dialog offers at one stake level. Amounts are money, not thousandths.
struct BuyInTerms {
    struct Line {
        QString LabelKey;
        QString Amount;
        /// A caption of our own under an amount of two figures, naming whose each is; empty for one figure.
        QString NoteKey;
    };
    /// The dealer's seat, where a player may ask for it.
    struct DealerSeat {
        std::int64_t Minimum{};
        /// The minimum once the box has been ticked and unticked, which need not be the opening one.
        std::int64_t NotDealerMinimum{};
    };

    std::int64_t Minimum{};
    /// Empty where the account's chips are the only limit.
    std::optional<Decimal> Maximum;
    std::optional<DealerSeat> Dealer;
    bool OffersFastRoom = false;
    Line First;
    std::optional<Line> Second;
};

/// Throws std::out_of_range for a game that has no table.
BuyInTerms BuyInTermsOf(const RoomModel2& room, const Decimal& accountChips);

/// In the slider's units, which are thousandths on "usd". 0 is no step.
struct BuyInSteps {
    std::int64_t Rounding{};
    std::int64_t Button{};
};

BuyInSteps BuyInStepsOf(const RoomModel2& room, const QString& agentName);

} // namespace Nimbra::MainClient
