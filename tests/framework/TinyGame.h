/*
 * Gives tests a complete game client in miniature. A tap on the button sends a Bet of ten; a Pot
 * message coming back is read as a Decimal and stored in a reactive value, whose subscriber in the
 * entry rewrites the label. The client holds the state and knows nothing of widgets, while the
 * entry owns the client and joins the two in OnBind.
 */
#pragma once

#include "engine/widgets/Displays.h"
#include "framework/gameclient/BaseGameClientImplementation.h"
#include "framework/gameclient/GameClientEntry.h"

/// The smallest game there is: the player bets ten into a pot, which the server reports.
namespace Nimbra::TinyGame {

using namespace Tarn::GameClient;

enum class ClientToServer : std::int16_t { Bet = 1, QuickSeat = 2 };
enum class ServerToClient : std::int16_t { Pot = 1, QuickSeatTicket = 2 };

class TinyClient final : public BaseGameClientImplementation {
public:
    Reactive<Decimal> Pot;
    /// What the framework has told the game.
    std::vector<std::string> Heard;

private:
    void OnValidated(const JoinedGameServerPacket& packet) override {
        Heard.push_back("welcome " + packet.Name.toStdString());
        // Messages are listened to from here on and not from construction, so Dispatch cannot run
        // before the welcome has been handled.
        OnMessageReceived.Subscribe(*this, &TinyClient::Dispatch);
        OnDisconnected.Subscribe(*this, [this](const QString& reason) { Heard.push_back(reason.toStdString()); });
    }

    void OnReconnected() override { Heard.emplace_back("reconnected"); }

    void Dispatch(const Tarn::Networking::IncommingMessage& message) {
        // Any other code, QuickSeatTicket included, falls through without effect.
        if (message.Op<ServerToClient>() == ServerToClient::Pot)
            Pot.Set(message.AsDecimal());
    }
};

class TinyClientEntry final : public GameClientEntry {
public:
    using GameClientEntry::GameClientEntry;

    // Declared ahead of the widgets, so it is constructed before them and destroyed after them.
    TinyClient Client;

private:
    IGameClientImplementation& ClientImplementation() override { return Client; }

    void OnBind() override {
        Client.Pot.Subscribe(*this, [this](const Decimal& pot) { _potText.SetText(pot.ToString()); });
        _betButton.OnClick.Subscribe(*this, [this] { Client.SendMessage(ClientToServer::Bet, Decimal(10)); });
        _disconnectOnUnload.Construct(GameServer());
    }

    Label _potText{*this, "potText"};
    Button _betButton{*this, "betButton"};
    /// Beside the installer's own close, so that the scene's end closes twice.
    DisconnectFromGameServerOnSceneUnload _disconnectOnUnload{*this, "."};
};

inline void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<TinyClientEntry>("Tiny", "FrameworkTests/TinyGameScene");
}

} // namespace Nimbra::TinyGame
