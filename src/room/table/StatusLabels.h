#pragma once

#include "engine/Engine.h"
#include "room/client/RoomClient.h"

// Each of these shows, hides or writes its own node as the room's events come in.

namespace Nimbra::Room::Client {

/// The cover that hides the table until the room is known.
class LoadingController : public Component {
public:
    using Component::Component;
    void Construct(const RoomClient& client);
};

/// The notice that the table waits for more players.
class MinimumPlayerController : public Component {
public:
    using Component::Component;
    /// With `logsSeatCount`, every seat taken also writes the number of seats taken to the log.
    void Construct(const RoomClient& client, bool logsSeatCount = false);
};

/// The round's number.
class GameIdViewController : public Component {
public:
    using Component::Component;
    void Construct(const RoomClient& client);

private:
    void SetGameId(int gameId);

    Label _text{*this, "."};
};

/// The room's name and stakes, and the note that a table for real money takes a commission.
class RoomInformationController : public Component {
public:
    using Component::Component;
    void Construct(const RoomClient& client);

private:
    void ShowRoom(const RoomInfo& room);

    Label _text{*this, "roomInformation"};
    Node _tableCommission{*this, "tableCommission"};
};

/// The notice for a player who sat down in a round that was running when they joined.
class WaitingForNextRoundController : public Component {
public:
    using Component::Component;
    void Construct(const RoomClient& client);

private:
    bool _gameSessionOnGoing = false;
};

/// The room and the logo of the lobby's currency server.
class BackgroundImageController : public Component {
public:
    using Component::Component;
    void Construct();

private:
    void Apply(const QString& agentName);

    Picture _background{*this, "background"};
    Picture _logo{*this, "logo"};
    Node _casualFilter{*this, "casualFilter"};
};

} // namespace Nimbra::Room::Client
