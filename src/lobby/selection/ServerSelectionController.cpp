/*
 * Switches the selection scene between the list of currency servers and the games of the chosen
 * one. Each server button stores its name in the shared agentName and opens the games; the back
 * button returns to the list without changing that name.
 */
#include "lobby/selection/ServerSelectionController.h"

#include "framework/ui/Art.h"

namespace Nimbra::MergedClient {

void ServerSelectionController::OnStart() {
    _playForFunServer.OnClick.Subscribe(*this, [this] { SetAgentname(CurrencyServer::Casual); });
    _idrServer.OnClick.Subscribe(*this, [this] { SetAgentname(CurrencyServer::Global); });
    _usdServer.OnClick.Subscribe(*this, [this] { SetAgentname(CurrencyServer::Usd); });
    _backButton.OnClick.Subscribe(*this, &ServerSelectionController::ShowServerList);

    // A vendor id of Casual leaves only the play-for-fun button. Other players also get the Usd
    // server, and those whose currency is "IDR" get all three.
    const bool playsForMoney = UserIdentity::VendorId != CurrencyServer::Casual;
    _usdServer.SetShown(playsForMoney);
    _idrServer.SetShown(playsForMoney && UserIdentity::Currency == "IDR");
    SetGamesShown(!showServerSelection);
}

void ServerSelectionController::SetAgentname(const QString& name) {
    // The name is set before the page changes, because SetGamesShown picks the logo from it.
    agentName.Set(name);
    SetGamesShown(true);
}

void ServerSelectionController::ShowServerList() {
    SetGamesShown(false);
}

void ServerSelectionController::SetLogoImage() {
    _nimbraLogo.SetSprite(Art::Logo(agentName.Get()));
}

void ServerSelectionController::SetGamesShown(bool isShown) {
    _allServer.SetShown(!isShown);
    _allGames.SetShown(isShown);
    _backButton.SetShown(isShown);
    _enterButton.SetShown(isShown);
    _nimbraLogo.SetShown(isShown);
    SetLogoImage();
}

} // namespace Nimbra::MergedClient
