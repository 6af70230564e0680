/*
 * Turns the master's room packets into RoomModel2 and prepares them for the list and the play-now
 * choices. What differs by game is kept in tables of pointers to members: PropertiesOf says which
 * key fills which amount, ColumnsOf which amounts are shown and in what order, and SortKeyOf and
 * SettingKeyOf which amount ranks the rooms. From fills a room by the first table, the text
 * methods print it by the second, and RoomsToShow and StakeLevels order rooms by the last two.
 */
#include "lobby/rooms/RoomModel2.h"

#include "framework/packets/MasterPackets.h"
#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Extensions.h"
#include "lobby/Games.h"

namespace Nimbra::MainClient {
namespace {

using enum GameType;
using M = RoomModel2;
using Amount = std::int32_t RoomModel2::*;

constexpr qsizetype FastMarkerLength = 5;

struct Property {
    const char* Key;
    Amount Field;
};

// The same key means different things in different games: "c" fills Blind for Poker, Dealer for
// Ceme and RoomRank for BigTwo. A game that is not listed reads no properties.
std::vector<Property> PropertiesOf(GameType game) {
    switch (game) {
    case Poker:
    case OmahaPoker:
    case PrivatePoker:
        return {{"a", &M::MinimumBuyIn}, {"b", &M::MaximumBuyIn},      {"c", &M::Blind},
                {"k", &M::RoomRank},     {"h", &M::MinimumBonusPrice}, {"i", &M::MaximumBonusPrice}};
    case DominoPlayer:
    case SuperTen: return {{"a", &M::MinimumBuyIn}, {"b", &M::MaximumBuyIn}, {"c", &M::Blind}, {"d", &M::RoomRank}};
    case DominoDealer:
    case Ceme:
        return {{"g", &M::MinimumBuyIn},     {"a", &M::MinBet},   {"b", &M::MaxBet},
                {"c", &M::Dealer},           {"d", &M::RoomRank}, {"e", &M::MinimumBonusPrice},
                {"f", &M::MaximumBonusPrice}};
    case CapsaPlayer:
    case BigTwo: return {{"a", &M::MinimumBuyIn}, {"b", &M::Stake}, {"c", &M::RoomRank}};
    case CapsaDealer:
    case BaccaratDealer:
    case PokerDealer: return {{"a", &M::MinimumBuyIn}, {"b", &M::MaximumBuyIn}, {"c", &M::Dealer}, {"d", &M::RoomRank}};
    case Baccarat: return {{"a", &M::MinimumBuyIn}, {"b", &M::MaximumBuyIn}, {"d", &M::RoomRank}};
    case BandarSakong:
        return {{"a", &M::MinBet}, {"b", &M::MaxBet}, {"c", &M::Dealer}, {"b", &M::MinimumBuyIn}, {"d", &M::RoomRank}};
    case CemeAdu: return {{"b", &M::MinimumBuyIn}, {"a", &M::MinBet}, {"c", &M::RoomRank}};
    case ThreeCardPokerPlayer: return {{"b", &M::MinimumBuyIn}, {"a", &M::Stake}, {"d", &M::RoomRank}};
    case ThreeCardPokerDealer:
        return {{"g", &M::MinimumBuyIn}, {"a", &M::MinBet}, {"b", &M::MaxBet}, {"c", &M::Dealer}, {"d", &M::RoomRank}};
    default: return {};
    }
}

std::vector<Amount> ColumnsOf(GameType game) {
    switch (game) {
    case Poker:
    case OmahaPoker:
    case PrivatePoker:
    case SuperTen:
    case DominoPlayer: return {&M::MinimumBuyIn, &M::MaximumBuyIn, &M::Blind};
    case DominoDealer:
    case Ceme:
    case BandarSakong:
    case ThreeCardPokerDealer: return {&M::MinBet, &M::MinimumBuyIn, &M::Dealer};
    case CapsaDealer:
    case BaccaratDealer:
    case PokerDealer: return {&M::MinimumBuyIn, &M::MaximumBuyIn, &M::Dealer};
    case CapsaPlayer:
    case BigTwo:
    case ThreeCardPokerPlayer: return {&M::MinimumBuyIn, &M::Stake};
    case Baccarat: return {&M::MinimumBuyIn, &M::MaximumBuyIn};
    case CemeAdu: return {&M::MinBet, &M::MinimumBuyIn};
    default: return {};
    }
}

QStringList ColumnTexts(const RoomModel2& room, bool hasNoLimit) {
    QStringList texts;
    for (const Amount column : ColumnsOf(room.GameType)) {
        // A poker blind is written with its half in front, so 200 gives "100/200"; integer
        // division rounds down, so 25 gives "12/25".
        QString text = Extensions::ToStringWithCommas(room.*column);
        if (column == &M::MaximumBuyIn && hasNoLimit)
            text = "NO LIMIT";
        else if (column == &M::Blind && IsPoker(room.GameType))
            text.prepend(Extensions::ToStringWithCommas(room.Blind / 2) + '/');
        texts.append(text);
    }
    return texts;
}

Amount SortKeyOf(GameType game) {
    return game == DominoDealer || game == Ceme || game == CemeAdu ? &M::MinBet : &M::MinimumBuyIn;
}

// The amount that sets one stake level apart from the next. For the two ThreeCardPoker games it
// differs from the one by which RoomsToShow sorts, which is MinimumBuyIn.
Amount SettingKeyOf(GameType game) {
    if (game == ThreeCardPokerDealer)
        return &M::MinBet;
    return game == ThreeCardPokerPlayer ? &M::Stake : SortKeyOf(game);
}

std::vector<RoomModel2> OfRank(const std::vector<RoomModel2>& rooms, std::int32_t rank) {
    std::vector<RoomModel2> ofRank;
    std::ranges::copy_if(rooms, std::back_inserter(ofRank), [rank](const M& room) { return room.RoomRank == rank; });
    return ofRank;
}

} // namespace

QString PlayerTextOf(std::int32_t sittingPlayerCount, std::int32_t seatCount) {
    return QStringLiteral("%1/%2").arg(sittingPlayerCount).arg(seatCount);
}

RoomModel2 RoomModel2::From(const GameServerInformationPacket& packet) {
    RoomModel2 room{.GameType = packet.GameType,
                    .ServerProcessId = packet.ServerProcessId,
                    .SettingId = packet.SettingId,
                    .RoomName = packet.RoomName,
                    .SeatCount = packet.SeatCount,
                    .SittingPlayerCount = packet.SittingPlayerCount,
                    .FastRoom = packet.FastRoom};
    SetRoomPropertiesOFGameType(packet, room);
    return room;
}

void SetRoomPropertiesOFGameType(const GameServerInformationPacket& packet, RoomModel2& room) {
    for (const auto& [key, field] : PropertiesOf(packet.GameType))
        room.*field = RoomProperty(packet.ExtraProperties, key);
    // Has to follow the loop, which reads MaximumBuyIn: a maximum of 0 or less means that the room
    // sets no limit of its own.
    if (IsPoker(packet.GameType) || packet.GameType == SuperTen)
        room.ForceUseAccountChipsAsMaximum = room.MaximumBuyIn <= 0;
}

// Counts whole code points, so that a character that takes two UTF-16 units is neither cut in half
// nor counted twice. A fast room's name of 8 keeps the first 3, one of exactly 5 becomes empty,
// and a shorter one stays whole.
QString RoomModel2::DisplayName() const {
    const std::u32string characters = RoomName.toStdU32String();
    if (!FastRoom || std::ssize(characters) < FastMarkerLength)
        return RoomName;
    return QString::fromUcs4(characters.data(), std::ssize(characters) - FastMarkerLength);
}

QStringList RoomModel2::RowTexts() const {
    // Here "NO LIMIT" needs a maximum of exactly 0, while DropDownTexts writes it for a negative
    // one too.
    return ColumnTexts(*this, ForceUseAccountChipsAsMaximum && MaximumBuyIn == 0);
}

QStringList RoomModel2::DropDownTexts() const {
    QStringList texts = ColumnTexts(*this, ForceUseAccountChipsAsMaximum);
    if (IsPoker(GameType) || GameType == DominoDealer || GameType == Ceme) {
        texts.append(Extensions::ToStringWithCommas(MinimumBonusPrice) + " - " +
                     Extensions::ToStringWithCommas(MaximumBonusPrice));
    }
    return texts;
}

std::vector<RoomModel2> RoomsToShow(const std::vector<RoomModel2>& rooms, GameType game, std::int32_t rank) {
    std::vector<RoomModel2> shown = OfRank(rooms, rank);
    // False sorts before true, so rooms with players come first and the amount decides within each
    // group: with (players, amount) of (0, 100), (2, 500) and (1, 200) the order is 200, 500, 100.
    std::ranges::stable_sort(shown, {}, [key = SortKeyOf(game)](const RoomModel2& room) {
        return std::pair(room.SittingPlayerCount <= 0, room.*key);
    });
    return shown;
}

std::vector<RoomModel2> StakeLevels(const std::vector<RoomModel2>& rooms, GameType game, std::int32_t rank) {
    std::vector<RoomModel2> levels = OfRank(rooms, rank);
    const Amount key = SettingKeyOf(game);
    // The unique call removes equal neighbours only, so the sort has to come first, and a stable
    // one keeps the earliest room of each level. Amounts of 500, 100 and 500 leave 100 and the
    // first 500.
    std::ranges::stable_sort(levels, {}, key);
    levels.erase(std::ranges::unique(levels, {}, key).begin(), levels.end());
    return levels;
}

} // namespace Nimbra::MainClient
