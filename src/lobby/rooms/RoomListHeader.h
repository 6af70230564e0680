#pragma once

#include "engine/Engine.h"
#include "framework/packets/GameType.h"

namespace Nimbra::MainClient {

/// The rank buttons and the column headings above the room list. One serves every game.
class RoomListHeader : public Component {
public:
    RoomListHeader(Component& parent, const QString& path);

    void ShowScrollerHeaderAndRoomFilterButtonsOfGameType(GameType gameType);
    void HideAllScrollerHeaderAndRoomFilterButtons();
    void SetRoomListButtonSpriteToSelected(int roomRank);

    /// Ranks count from 1.
    Event<int> OnRankChosen;
    Button WaitingListButton{*this, "waitingListButton"};

private:
    Numbered<Button> _rankButtons{*this, "rankButton"};
    Node _headings{*this, "columnHeadings"};
    Node _amountHeadings{_headings, "amountHeadings"};
};

} // namespace Nimbra::MainClient
