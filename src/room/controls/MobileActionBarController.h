#pragma once

#include "room/client/BettingClient.h"
#include "room/controls/ActionGroups.h"

namespace Nimbra::Room::Client {

/// The player's betting on a phone. At the player's turn it sends the choice that was made ahead, or shows the fitting
/// group and sends what is pressed; between turns it shows the boxes for choosing ahead.
class MobileActionBarController : public Component {
public:
    using Component::Component;

    void Construct(BettingClient& client);

private:
    void SubscribeClicksEvent();
    void HandleYourActionTurn(const YourActionTurnPacket& packet);
    /// What the choice that was made ahead comes to, if it fits the turn.
    [[nodiscard]] std::optional<BettingRequest> PreTurnDecision(bool isAnythingOwed) const;
    void Send(BettingRequest decision, Tarn::Networking::Payload payload = {});
    void SendAddStake(const Decimal& addingAmount);
    void Choose(PreTurnChoice choice);
    void ShowPreTurn();
    /// Clears the choice and hides every group.
    void OnSend();

    MobileActionGroupsView _groups{*this, "."};
    BettingClient* _client = nullptr;
    PreTurnChoice _choice = PreTurnChoice::None;
    bool _isPlaying = false;
    bool _isFold = false;
};

} // namespace Nimbra::Room::Client
