/*
 * Lets one developer play a table scene as different made-up players. The loader holds development
 * mode on while it lives and reloads the scene; the module turns a function key into a player,
 * stores that player's ticket and asks for the reload. `CanLoadScene` links the two: it is cleared
 * as a reload begins and set when the load ends, and key presses in between are dropped.
 */
#include "framework/gameclient/Development.h"

#include "engine/core/Log.h"

#include <QUuid>

namespace Nimbra::Tarn::GameDevelopment {

DevelopmentSceneLoader::DevelopmentSceneLoader(IScenes& scenes, QString targetClientScene,
                                               std::uint16_t usingDevelopmentPort)
    : _scenes(scenes), _targetClientScene(std::move(targetClientScene)) {
    // A second loader leaves before it touches the shared settings, and its `CanLoadScene` stays
    // false, so the first one's port and mode stand.
    if (_instance) {
        Log::Error("There should only have one DevelopmentSceneLoader");
        return;
    }
    _instance = this;
    DevelopmentMode = true;
    DevelopmentPort = usingDevelopmentPort;
    CanLoadScene = true;
}

DevelopmentSceneLoader::~DevelopmentSceneLoader() {
    // Only the registered loader ends development mode; destroying a rejected one changes nothing.
    if (_instance == this) {
        _instance = nullptr;
        DevelopmentMode = false;
    }
}

void DevelopmentSceneLoader::ReloadClientScene() {
    CanLoadScene = false;
    // Used for a finished and for a stopped load alike, since otherwise a stopped one would leave
    // the keys dead.
    const auto allowLoads = [this] { CanLoadScene = true; };
    _scenes.LoadInBackground(_targetClientScene).Then(*this, allowLoads).WhenStopped(*this, allowLoads);
}

ActAsClientModule::ActAsClientModule(DevelopmentSceneLoader& loader, const Input& input) : _loader(loader) {
    input.OnKeyPressed.Subscribe(static_cast<Scope&>(*this), [this](Qt::Key key) {
        // The upper bound is exclusive: F1 gives 0 and F9 gives 8.
        if (key >= Qt::Key_F1 && key < Qt::Key_F1 + PlayerCount)
            SwitchActingClient(key - Qt::Key_F1);
    });
    SwitchActingClient(0);
}

const ActAsClientModule::Players& ActAsClientModule::UidUserInformationPacketsMap() {
    // Made at the first call and then kept, so a player's ticket stays the same when the table is
    // reloaded.
    static const Players players = [] {
        Players made;
        for (int index = 1; index <= PlayerCount; ++index) {
            const bool isViewer = index == 3 || index == 7;
            made.emplace_back(QUuid::createUuid().toString(QUuid::WithoutBraces),
                              CreateUserInformationPacket(index, !isViewer));
        }
        return made;
    }();
    return players;
}

// Index 3, for example, gives "Player 3" with database id 3 and seat 2, because seats count from
// 0.
ValidatedUserInformationPacket ActAsClientModule::CreateUserInformationPacket(int index, bool allowSitIn) {
    return {
        .Name = "Player " + QString::number(index),
        .DatabaseUserId = index,
        .DatabaseToken = "Development" + QString::number(index),
        .AllowSitIn = allowSitIn,
        .TakingSeat = index - 1,
        .SitInAmount = 10'000,
    };
}

void ActAsClientModule::SwitchActingClient(int index) {
    if (!_loader.CanLoadScene)
        return;
    // The ticket is set before the reload, so that the new scene connects as the chosen player.
    ActingClientUid = UidUserInformationPacketsMap().at(index).first;
    _loader.ReloadClientScene();
}

} // namespace Nimbra::Tarn::GameDevelopment
