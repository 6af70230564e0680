/*
 * Reads hands and card names from codes, and animates a card's turn by squeezing its width. Flip
 * and TurnUp only choose a turn; OnUpdate then moves the angle a share of the remaining way each
 * frame until it is within DoneWithin of its target. The sprite is set on construction, and the
 * turn does not change it.
 */
#include "games/baccarat/views/TableCard.h"

#include "framework/ui/Art.h"

#include <cmath>
#include <numbers>

namespace Nimbra::Baccarat {
namespace {

constexpr double HalfTurn = 180;
constexpr double QuarterTurn = 90;
constexpr double FlipRate = 8;
constexpr double TurnUpRate = 10;

} // namespace

TableController::Cards ReadHand(const QString& text) {
    return TableController::ReadCards(text, {.Highest = BackCode, .Most = 3});
}

CardName NameOf(int rankInNumber) {
    // A code outside the deck gets an empty name, before a Card is made from it.
    if (rankInNumber < 0 || rankInNumber >= TableController::Card::DeckSize)
        return {};
    const TableController::Card card{rankInNumber};
    return {card.Suit(), static_cast<CardName::Rank>(card.Rank())};
}

TableCard::TableCard(Component& parent, const Node& node, int code) : Component(parent, node), rankInNumber(code) {
    Picture(*this, ".").SetSprite(IsBack() ? QString(Art::CardBack) : TableController::Card{code}.Sprite());
}

QString TableCard::ToString() const {
    if (IsBack())
        return "Suit: Diamonds Rank: lowAce";
    return TableController::Card{rankInNumber}.ToString();
}

void TableCard::Flip() {
    _turn = Turn::Over;
}

void TableCard::TurnUp() {
    // Starts edge-on, with no visible width, and opens towards 0.
    SetAngle(QuarterTurn);
    _turn = Turn::Up;
}

void TableCard::OnUpdate() {
    if (_turn == Turn::None)
        return;
    const double dt = GetClock().DeltaTime().count();
    const double target = _turn == Turn::Over ? HalfTurn : 0;
    const double rate = _turn == Turn::Over ? FlipRate : TurnUpRate;
    // At 60 frames a second a flip covers 8/60 of the rest, so the first step goes from 0 to 24
    // degrees. The cap of 1 keeps a long frame from overshooting the target.
    SetAngle(_angle + (target - _angle) * std::min(1.0, rate * dt));
    if (std::abs(target - _angle) > DoneWithin)
        return;
    _turn = Turn::None;
    // 180 and 0 degrees give the same full width, so the reset does not show, and the next Flip
    // starts from 0.
    SetAngle(0);
}

/// Seen from the front, the card narrows to an edge at a quarter turn and widens again past it.
void TableCard::SetAngle(double degrees) {
    _angle = degrees;
    SetScaleX(std::abs(std::cos(degrees * std::numbers::pi / HalfTurn)));
}

} // namespace Nimbra::Baccarat
