#pragma once

#include "games/tablecontroller/rules/Card.h"
#include "games/tablecontroller/views/CardView.h"

namespace Nimbra::Baccarat {

/// A card code of the Baccarat and Poker Dealer tables: 0 to 51 are faces, anything above is the back.
inline constexpr int BackCode = 56;

/// A hand of the table, or the cards of a peek: up to three codes, the back included.
TableController::Cards ReadHand(const QString& text);

/// A card of the tables' rows, made from a template whose root is a `Picture` (TableCard.qml). It can turn over, about
/// its upright axis, and it can turn up from edge-on.
class TableCard : public Component {
public:
    /// The angle within which a turn counts as done.
    static constexpr double DoneWithin = 0.05;

    TableCard(Component& parent, const Node& node, int rankInNumber);

    const int rankInNumber;
    bool IsBack() const { return rankInNumber > TableController::Card::DeckSize - 1; }
    /// "Suit: Clubs Rank: Five"; a back has the defaults.
    QString ToString() const;

    /// A half turn, at 8 times the frame time of what is left. It ends facing as before.
    void Flip();
    bool IsFlipping() const { return _turn == Turn::Over; }
    /// Edge-on now, then up at 10 times the frame time of what is left.
    void TurnUp();
    bool IsTurningUp() const { return _turn == Turn::Up; }
    /// In degrees about the upright axis.
    double Angle() const { return _angle; }

private:
    enum class Turn { None, Over, Up };

    void OnUpdate() override;
    void SetAngle(double degrees);

    Turn _turn = Turn::None;
    double _angle = 0;
};

/// The suit and rank of a face; the back keeps Diamonds and no rank.
struct CardName {
    enum class Rank { lowAce, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
    TableController::Suit suit = TableController::Suit::Diamonds;
    Rank rank = Rank::lowAce;
};
CardName NameOf(int rankInNumber);

} // namespace Nimbra::Baccarat
