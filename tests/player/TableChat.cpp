#include "player/TableChat.h"

#include "framework/packets/CommonSequencedPacket.h"
#include "framework/packets/OpCodes.h"
#include "framework/packets/RoomPackets.h"
#include "framework/packets/ValuePackets.h"
#include "games/baccarat/pokerdealer/OpCodes.h"
#include "games/baccarat/protocol/OpCodes.h"
#include "games/bigtwo/protocol/OpCodes.h"
#include "games/capsa/protocol/OpCodes.h"
#include "games/domino/protocol/OpCodes.h"
#include "games/dominodealer/protocol/OpCodes.h"
#include "standin/cardroom/CardRoom.h"
#include "standin/domino/BankerTable.h"
#include "standin/domino/QiuQiuTable.h"
#include "standin/tablecontroller/FamilyTable.h"

#include <vector>

namespace Nimbra::Testing {
namespace {

/// The op code of a player's line at a table of the family, which each game numbers its own way.
AnyOpCode FamilyChatOf(GameType game) {
    switch (game) {
    case GameType::BigTwo: return BigTwo::ServerToClientOpCode::BOARDCAST_CHAT;
    case GameType::PokerDealer: return PokerDealer::ServerToClientOpCode::BOARDCAST_CHAT;
    case GameType::CapsaPlayer:
    case GameType::CapsaDealer: return ServerToClientOpCode::BOARDCAST_CHAT;
    // Games without a case of their own fall back to Baccarat's number, so a game that numbers its
    // chat differently needs a case here.
    default: return Baccarat::ServerToClientOpCode::BOARDCAST_CHAT;
    }
}

} // namespace

bool SayAtAnOpponentsSeat(AppDriver& app, GameType game, int turn, const QString& line) {
    StandIn::Table& table = app.ServerTable();
    std::vector<int> seats;
    // Wraps round the seats found: with opponents at 1, 3 and 4, turn 4 gives 4 % 3 = 1 and so
    // seat 3. The list must not be empty, or the modulo would divide by zero, which is why each
    // caller checks first.
    const auto pick = [&seats, turn] { return seats[static_cast<std::size_t>(turn) % seats.size()]; };
    if (auto* room = dynamic_cast<StandIn::CardRoom*>(&table)) {
        for (int seat = 0; seat < room->SeatCount(); ++seat) {
            // A seat that is taken but has no `Player` counts as an opponent's.
            if (room->SeatAt(seat).IsTaken() && !room->SeatAt(seat).Player)
                seats.push_back(seat);
        }
        if (!seats.empty())
            table.Broadcast(RoomServerToClient::PlayerChat, Room::ChatPacket{static_cast<std::uint8_t>(pick()), line});
    } else if (auto* family = dynamic_cast<StandIn::FamilyTable*>(&table)) {
        for (int seat = 0; seat < std::ssize(family->Seats); ++seat) {
            if (family->Seats[static_cast<std::size_t>(seat)].IsOpponent())
                seats.push_back(seat);
        }
        if (!seats.empty())
            table.Broadcast(FamilyChatOf(game), CommonSequencedPacket::DoubleStringPacket{
                                                    family->Seats[static_cast<std::size_t>(pick())].Name, line});
    } else {
        // Generic, because the two domino tables are handled as separate types but name the
        // members read here alike.
        const auto opponents = [&seats](const auto& domino) {
            for (int seat = 0; seat < std::ssize(domino.Seats); ++seat) {
                if (domino.Seats[static_cast<std::size_t>(seat)].IsTaken() &&
                    !domino.Seats[static_cast<std::size_t>(seat)].Occupant)
                    seats.push_back(seat);
            }
        };
        if (auto* qiuqiu = dynamic_cast<StandIn::QiuQiuTable*>(&table)) {
            opponents(*qiuqiu);
            if (!seats.empty())
                table.Broadcast(DominoPlayer::ServerToClientOpCode::RETURN_CHAT, EmoticonPacket{line, pick()});
        } else if (auto* banker = dynamic_cast<StandIn::BankerDominoTable*>(&table)) {
            opponents(*banker);
            if (!seats.empty())
                table.Broadcast(DominoDealer::ServerToClientOpCode::RETURN_CHAT, EmoticonPacket{line, pick()});
        }
    }
    // A table of none of these kinds leaves the list empty, so the answer is false and nothing was
    // sent.
    return !seats.empty();
}

} // namespace Nimbra::Testing
