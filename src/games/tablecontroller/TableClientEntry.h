#pragma once

#include "framework/gameclient/GameClientEntry.h"
#include "framework/gameclient/ViewerRequestQuickSeatController.h"

namespace Nimbra::TableController {

/// The installer of a table of the family: its controller, its game-server client and the viewer's quick-seat list.
template <class Manager, class Client, class QuickSeat = ViewerRequestQuickSeatController>
class TableClientEntry final : public Tarn::GameClient::GameClientEntry {
public:
    using GameClientEntry::GameClientEntry;

    Manager ClientManager{*this, GetPlatform()};

private:
    Tarn::GameClient::IGameClientImplementation& ClientImplementation() override { return _client; }
    void OnBind() override {
        _quickSeat.Construct(GameServer(), ClientManager);
        // The list may have been left open behind the sit-in dialog of a seat's own Sit button.
        ClientManager.SatDown.Subscribe(_quickSeat, [this] { _quickSeat.HidePlayNowDropdown(); });
    }

    Client _client{ClientManager};
    QuickSeat _quickSeat{*this, "playNow"};
};

} // namespace Nimbra::TableController
