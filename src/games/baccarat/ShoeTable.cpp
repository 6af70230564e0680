/*
 * Holds what the two shoe games do alike with hands, points, middle cards, banners and side bets.
 * A card text passes through SetHand, which stores the cards in the hand; InstantiateHand then
 * turns them into the visible row, at once or when a game's own routine does it later. Stored
 * cards and visible row are therefore separate, and clearing a row leaves the stored cards alone.
 * The closed cards in the middle live in two slots, left and right, which the deal empties and
 * refills.
 */
#include "games/baccarat/ShoeTable.h"

#include "framework/ui/Art.h"
#include "games/tablecontroller/TableClient.h"

namespace Nimbra::Baccarat {
namespace {

constexpr TableController::TableTraits ShoeTraits{
    .StandUpSeat = 10,
    .Emoji = TableController::EmojiSender::ByConnectionId,
    .PromptsNeedSitting = false,
};
constexpr Seconds BannerTime = 5s;

} // namespace

ShoeTable::ShoeTable(Component& scene, Platform& platform, const QString& peekRow)
    : TableManager(scene, platform, ShoeTraits), _peekRow(*this, peekRow) {}

void ShoeTable::LastRound() {
    _blackCard.Show();
    ShowLastRound();
}

void ShoeTable::SubmitCards(const QString& stringOfCards) {
    server->SubmitCards(username, stringOfCards);
    ClearCards();
}

Routine ShoeTable::ShowBanner(const Node& banner) {
    banner.Show();
    co_await Wait(BannerTime);
    banner.Hide();
}

// The challenge buttons are built from Seats(), so the seats must be in use by now. Until this
// runs, `_challenges` is empty and Redraw passes it over.
void ShoeTable::OfferSideBets() {
    _challenges.emplace(Seats()).OnChallenge.Subscribe(*this, &ShoeTable::SendSideBet);
}

void ShoeTable::Redraw() {
    TableManager::Redraw();
    if (_challenges)
        _challenges->Redraw(MySeat(), preStartGame);
}

void ShoeTable::SendSideBet(int seatNumber) {
    const TableController::SeatView& other = SeatAt(seatNumber);
    if (const TableController::SeatView* mine = MySeat())
        server->SendSideBet(MySeatNumber(), mine->username, seatNumber, other.username);
}

void ShoeTable::DistributePlayerCards(const QString& cardDetails, bool instantiateCards) {
    SetHand(_playerHand, cardDetails, instantiateCards);
}

void ShoeTable::DistributeBankerCards(const QString& cardDetails, bool instantiateCards) {
    SetHand(_bankerHand, cardDetails, instantiateCards);
}

// The text is read into a local first, so the old hand would survive if ReadHand threw. An empty
// result makes no sound but still replaces the stored hand, and clears the row when
// `instantiateCards` is set.
void ShoeTable::SetHand(Hand& hand, const QString& cardDetails, bool instantiateCards) {
    TableController::Cards cards = ReadHand(cardDetails);
    if (!cards.empty())
        audioSource.Play(Sound::Deal);
    hand.cards = std::move(cards);
    if (instantiateCards)
        InstantiateHand(hand, false);
}

void ShoeTable::AssignCardPoint(std::int32_t playerPoint, std::int32_t bankerPoint) {
    _playerScoreText.SetText(QString::number(playerPoint));
    _bankerScoreText.SetText(QString::number(bankerPoint));
}

Handle<Component> ShoeTable::GetAvailableMiddleCard() {
    // The left slot is tried before the right. Taking a card empties its slot, so no card is
    // handed out twice; with both slots empty the caller gets an empty handle.
    for (Handle<Component>& slot : _middleCards) {
        if (slot)
            return std::exchange(slot, {});
    }
    return {};
}

// Sets out the closed cards that are still to be drawn. Two cards in each hand leave both slots
// filled; 3 and 2, or 2 and 3, leave only the right one, as the left is drawn first; 3 and 3, or
// empty hands, leave none.
void ShoeTable::SetMiddleCard(std::size_t playerCards, std::size_t bankerCards) {
    const auto place = [this](std::size_t slot, const Node& target) {
        const Handle<Component> card = _closedCardTemplate.Spawn(_tableLayer);
        card->SetWorldPosition(target.WorldPosition());
        card->SetRotation(target.Rotation());
        _middleCards.at(slot) = card;
    };
    if (playerCards == 2 && bankerCards == 2)
        place(0, _middleCardLeftTarget);
    if ((playerCards == 2 && bankerCards == 2) ||
        (playerCards + bankerCards == 5 && playerCards >= 2 && bankerCards >= 2))
        place(1, _middleCardRightTarget);
}

void ShoeTable::RemoveMiddleCards() {
    for (Handle<Component>& slot : _middleCards)
        std::exchange(slot, {}).Despawn();
}

void ShoeTable::LayOutTable(const QString& playerCard, const QString& bankerCard, std::int32_t playerPoint,
                            std::int32_t bankerPoint) {
    const std::size_t playerCards = ReadHand(playerCard).size();
    const std::size_t bankerCards = ReadHand(bankerCard).size();
    // This must come before SetMiddleCard, which overwrites the slots without removing the cards
    // they held.
    RemoveMiddleCards();
    DistributePlayerCards(playerCard, true);
    DistributeBankerCards(bankerCard, true);
    AssignCardPoint(playerPoint, bankerPoint);
    SetMiddleCard(playerCards, bankerCards);
}

void ShoeTable::InstantiateHand(Hand& hand, bool /*faceUp*/) {
    ClearRow(hand);
    for (const TableController::Card card : hand.cards)
        AddCard(hand, card.rankInNumber);
}

void ShoeTable::ClearRow(Hand& hand) {
    for (const Handle<TableCard>& card : hand.row)
        card.Despawn();
    hand.row.clear();
}

void ShoeTable::AddCard(Hand& hand, int code) {
    hand.row.push_back(_cardTemplate.Spawn(hand.parent, code));
    audioSource.Play(Sound::Flip);
}

void ShoeTable::ClearHands() {
    _playerScoreText.SetText({});
    _bankerScoreText.SetText({});
    for (Hand* hand : {&_playerHand, &_bankerHand}) {
        // Lets the hand be laid face down again in the next round.
        hand->first = false;
        ClearRow(*hand);
    }
}

void ShoeTable::ShowPoints(bool shown) {
    _playerScoreText.SetShown(shown);
    _bankerScoreText.SetShown(shown);
}

} // namespace Nimbra::Baccarat
