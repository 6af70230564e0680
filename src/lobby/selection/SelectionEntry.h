/*
 * Assembles the selection scene: it owns the controllers and hands each the platform services or
 * the sibling it needs. The controllers for servers and carousel are not wired to each other here;
 * they meet through the shared agentName, which the first sets and the second observes.
 */
#pragma once

#include "engine/scene/Installer.h"
#include "lobby/pages/WebsiteView.h"
#include "lobby/selection/EnterGameButtonController.h"
#include "lobby/selection/SelectionTopBar.h"
#include "lobby/selection/ServerSelectionController.h"
#include "lobby/widgets/LanguageController.h"

namespace Nimbra::MergedClient {

/// The scene in which the player picks a currency server and a game.
class SelectionEntry : public Installer {
public:
    using Installer::Installer;

    void InstallBindings() override {
        Platform& platform = GetPlatform();
        // Swipe and enter button both keep using _carousel, which is declared before them and
        // therefore destroyed after them.
        _swipe.Construct(platform.Input, _carousel);
        _enter.Construct(_carousel, platform.Http, platform.Scenes);
        // The account view's OnStart loads the picture through this pointer, so it must be set
        // before the view starts.
        _account.Construct(platform.Http);
        _topBar.Construct(platform.Scenes);
        _tutorialButton.OnClick.Subscribe(*this, [this] { _website.OpenTutorial(); });
    }

private:
    ServerSelectionController _servers{*this, "."};
    GameSelectionViewController _carousel{*this, "allGames"};
    CardViewSlide _swipe{*this, "allGames"};
    EnterGameButtonController _enter{*this, "."};
    UserAccountViewAndroid _account{*this, "account"};
    TopBarAndroidCallback _topBar{*this, "."};
    LanguageController _language{*this, "language"};
    WebsiteView _website{GetPlatform().WebView, GetPlatform().Device};
    Button _tutorialButton{*this, "tutorialButton"};
};

} // namespace Nimbra::MergedClient
