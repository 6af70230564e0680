#pragma once

#include <cstdint>

namespace Nimbra::Poker::Shared {

/// The hand that wins a jackpot.
enum class JackpotHand : std::uint8_t {
    Unknown,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    RoyalFlush5Card,
    RoyalFlush6Card,
    RoyalFlush7Card,
};

/// The two hole cards that win a bonus bet.
enum class BonusHand : std::uint8_t {
    Unknown,
    AA,
    AKSameSuit,
    AQSameSuit,
    AJSameSuit,
    AK,
    KK,
    QQ,
    JJ,
    _1010,
    AQ,
    AJ,
    _99,
    _88,
    _77,
    _66,
    _55,
    _44,
    _33,
    _22,
};

} // namespace Nimbra::Poker::Shared
