/*
 * Builds the text form of a card from its id.
 */
#include "room/cards/Card.h"

#include <array>

namespace Nimbra::Room {

QString Card::ToString() const {
    static constexpr std::array Suits{"Spades", "Hearts", "Clubs", "Diamonds"};
    static constexpr std::array Ranks{"LowAce", "Two",  "Three", "Four", "Five",  "Six",  "Seven",
                                      "Eight",  "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    // The enum values index both tables, so their orders must agree: id 36 gives suit 2, "Clubs",
    // and rank 11, "Queen".
    return QString("Suit: %1 Rank: %2")
        .arg(Suits.at(static_cast<std::size_t>(Suit())), Ranks.at(static_cast<std::size_t>(Rank())));
}

} // namespace Nimbra::Room
