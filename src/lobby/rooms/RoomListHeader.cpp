/*
 * Shows the part of the header that suits one game: rank buttons, column headings and the button
 * for its dealer's queue. A click raises OnRankChosen and highlights nothing by itself; that is
 * left to SetRoomListButtonSpriteToSelected.
 */
#include "lobby/rooms/RoomListHeader.h"

#include "framework/ui/PlayNowDropdown.h"
#include "lobby/Games.h"

namespace Nimbra::MainClient {
namespace {

constexpr std::array MetalRankKeys{"^rank_regular", "^rank_silver", "^rank_gold", "^rank_platinum"};
constexpr std::array SizeRankKeys{"^rank_small", "^rank_medium", "^rank_large"};
/// A row has no room for the bonus, which the play-now list adds.
constexpr qsizetype AmountColumnCount = 3;

} // namespace

RoomListHeader::RoomListHeader(Component& parent, const QString& path) : Component(parent, path) {
    for (int index = 0; index < _rankButtons.Count(); ++index)
        _rankButtons[index].OnClick.Subscribe(*this, [this, index] { OnRankChosen.Raise(index + 1); });
    HideAllScrollerHeaderAndRoomFilterButtons();
}

void RoomListHeader::ShowScrollerHeaderAndRoomFilterButtonsOfGameType(GameType gameType) {
    // Hiding first keeps the buttons of a game with more ranks from staying behind, and leaves the
    // header empty for an unknown game.
    HideAllScrollerHeaderAndRoomFilterButtons();
    const GameInfo* game = FindGame(gameType);
    if (!game)
        return;
    for (int index = 0; index < game->RankCount; ++index) {
        const auto rank = static_cast<std::size_t>(index);
        // Four ranks take the metal names and other counts the size names. There are three of
        // those, so RankCount must be 4 or at most 3.
        _rankButtons[index].SetText(
            Tr(game->RankCount == std::ssize(MetalRankKeys) ? MetalRankKeys[rank] : SizeRankKeys[rank]));
        _rankButtons[index].Show();
    }
    WaitingListButton.SetShown(game->WaitingListPush.has_value());

    QStringList headings = StakeColumnKeys(gameType).mid(0, AmountColumnCount);
    for (QString& heading : headings)
        heading = Tr(heading);
    _amountHeadings.Set("texts", headings);
    _headings.Show();
}

void RoomListHeader::HideAllScrollerHeaderAndRoomFilterButtons() {
    for (const Button& button : _rankButtons)
        button.Hide();
    WaitingListButton.Hide();
    _headings.Hide();
}

// Ranks start at 1 and buttons at 0, so rank 2 highlights button 1, and a rank without a button
// clears them all.
void RoomListHeader::SetRoomListButtonSpriteToSelected(int roomRank) {
    for (int index = 0; index < _rankButtons.Count(); ++index)
        _rankButtons[index].Set("highlighted", index + 1 == roomRank);
}

} // namespace Nimbra::MainClient
