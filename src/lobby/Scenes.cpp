/*
 * Registers the login, selection and lobby scenes, tying each scene name to the entry class that
 * runs it and the path it is registered with.
 */
#include "lobby/Scenes.h"

#include "framework/SceneNames.h"
#include "lobby/MainClientEntry.h"
#include "lobby/login/LoginEntry.h"
#include "lobby/selection/SelectionEntry.h"

namespace Nimbra::Lobby {

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<MergedClient::LoginEntry>(SceneNames::Login, "Lobby/LoginScene");
    catalogue.Add<MergedClient::SelectionEntry>(SceneNames::GameSelection, "Lobby/SelectionScene");
    catalogue.Add<MainClient::MainClientEntry>(SceneNames::Lobby, "Lobby/LobbyScene");
}

} // namespace Nimbra::Lobby
