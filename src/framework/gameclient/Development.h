#pragma once

#include "engine/platform/Platform.h"
#include "framework/gameclient/Contracts.h"

/// Runs one table scene against a game server on the same machine, as one of nine made-up players.
///
///     const auto loader = std::make_shared<DevelopmentSceneLoader>(platform.Scenes, "AndroidBigTwo");
///     platform.Scenes.KeepAcrossLoads(loader);
///     platform.Scenes.KeepAcrossLoads(std::make_shared<ActAsClientModule>(*loader, platform.Input));
namespace Nimbra::Tarn::GameDevelopment {

/// While one exists, every table connects straight to 127.0.0.1, with no master and no reconnection.
/// The game server is a program of its own, which the developer starts.
class DevelopmentSceneLoader : private Scope {
public:
    static constexpr std::uint16_t UsualPort = 1601;

    static inline bool DevelopmentMode = false;
    static inline std::uint16_t DevelopmentPort = UsualPort;

    /// Clear while the client scene is loading, and for good in a second loader.
    bool CanLoadScene = false;

    DevelopmentSceneLoader(IScenes& scenes, QString targetClientScene, std::uint16_t usingDevelopmentPort = UsualPort);
    ~DevelopmentSceneLoader() override;

    void ReloadClientScene();

private:
    static inline const DevelopmentSceneLoader* _instance = nullptr;

    IScenes& _scenes;
    QString _targetClientScene;
};

/// Starts as the first player; F1 to F9 reload the table as another.
class ActAsClientModule : private Scope {
public:
    static constexpr int PlayerCount = 9;
    using Players = std::vector<std::pair<QString, ValidatedUserInformationPacket>>;

    static inline QString ActingClientUid;

    ActAsClientModule(DevelopmentSceneLoader& loader, const Input& input);

    /// Each player's room ticket, new at every run, and record; for the development server.
    static const Players& UidUserInformationPacketsMap();
    /// `index` counts from 1.
    static ValidatedUserInformationPacket CreateUserInformationPacket(int index, bool allowSitIn);

    /// `index` counts from 0. Ignored while the scene is loading.
    void SwitchActingClient(int index);

private:
    DevelopmentSceneLoader& _loader;
};

/// The ticket of the player who is being acted.
class UidFromDevelopmentContext final : public GameClient::IUid {
public:
    QString Uid() const override { return ActAsClientModule::ActingClientUid; }
};

} // namespace Nimbra::Tarn::GameDevelopment
