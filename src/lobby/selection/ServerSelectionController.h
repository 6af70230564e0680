/*
 * Declares the controller that swaps the server list and the games page. It inherits
 * ServerSelection, so agentName and showServerSelection are used here as its own members while
 * other classes reach the same shared values through ServerSelection.
 */
#pragma once

#include "engine/Engine.h"
#include "framework/SharedState.h"

namespace Nimbra::MergedClient {

/// The selection scene's two pages: the currency servers, and then the games.
class ServerSelectionController : public Component, public ServerSelection {
public:
    using Component::Component;

    void SetAgentname(const QString& name);
    void ShowServerList();
    void SetLogoImage();

private:
    void OnStart() override;
    void SetGamesShown(bool isShown);

    Button _playForFunServer{*this, "playForFunServer"};
    Button _idrServer{*this, "idrServer"};
    Button _usdServer{*this, "usdServer"};
    Node _allGames{*this, "allGames"};
    Node _allServer{*this, "allServer"};
    // A plain Node is enough, since this class only shows or hides it; EnterGameButtonController
    // handles the clicks.
    Node _enterButton{*this, "enterButton"};
    Button _backButton{*this, "backButton"};
    Picture _nimbraLogo{*this, "nimbraLogo"};
};

} // namespace Nimbra::MergedClient
