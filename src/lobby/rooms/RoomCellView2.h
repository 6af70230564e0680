/*
 * Declares a row that can be refilled: SetData stores a copy of the room for a later click, and
 * OnDespawn drops it. Construct has to supply the module before a filled row can be clicked.
 */
#pragma once

#include "engine/Engine.h"
#include "lobby/join/JoinRoomModule.h"
#include "lobby/rooms/RoomModel2.h"

namespace Nimbra::MainClient {

/// One row of the room list: RoomRow.qml. Either of its buttons asks to watch the table.
class RoomCellView2 : public Component {
public:
    RoomCellView2(Component& parent, const Node& node);
    void Construct(IJoinRoomModule& joinRoomModule) { _joinRoomModule = &joinRoomModule; }
    void SetData(const RoomModel2& data, int dataIndex);

private:
    // With no room stored, Watch does nothing, so a row that has gone cannot ask for its old
    // table.
    void OnDespawn() override { _room.reset(); }
    void Watch();

    Label _textRoomName{*this, "Text_RoomName"};
    Label _textPlayerText{*this, "Text_PlayerText"};
    Node _oddNumberUnderLay{*this, "OddNumberUnderLay"};
    Button _buttonViewTable{*this, "Button_ViewTable"};
    Button _buttonFullTable{*this, "Button_FullTable"};
    Node _fastRoomUi{*this, "FastRoomUI"};
    Node _texts{*this, "Texts"};
    IJoinRoomModule* _joinRoomModule = nullptr;
    std::optional<RoomModel2> _room;
};

} // namespace Nimbra::MainClient
