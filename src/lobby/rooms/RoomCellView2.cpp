/*
 * Fills one row of the room list and turns a click on either button into a request to watch the
 * room it shows.
 */
#include "lobby/rooms/RoomCellView2.h"

namespace Nimbra::MainClient {

RoomCellView2::RoomCellView2(Component& parent, const Node& node) : Component(parent, node) {
    _buttonViewTable.OnClick.Subscribe(*this, &RoomCellView2::Watch);
    _buttonFullTable.OnClick.Subscribe(*this, &RoomCellView2::Watch);
}

void RoomCellView2::SetData(const RoomModel2& data, int dataIndex) {
    _room = data;
    _oddNumberUnderLay.SetShown(dataIndex % 2 == 0);
    _textRoomName.SetText(data.DisplayName());
    _textPlayerText.SetText(data.PlayerText());
    // Exactly one of the two buttons shows: 9 of 9 seats taken gives the full one, 8 of 9 the view
    // one.
    const bool isFull = data.SeatCount == data.SittingPlayerCount;
    _buttonFullTable.SetShown(isFull);
    _buttonViewTable.SetShown(!isFull);
    _texts.Set("texts", data.RowTexts());
    _fastRoomUi.SetShown(data.FastRoom);
}

void RoomCellView2::Watch() {
    if (_room)
        _joinRoomModule->RequestViewTable(_room->GameType, _room->ServerProcessId);
}

} // namespace Nimbra::MainClient
