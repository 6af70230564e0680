/*
 * Numbers this table's messages in two enums, one for each direction. Both expand the macro that
 * the Baccarat table also uses, then add codes of their own. PokerDealerClientImplementation
 * registers its handlers and sends its requests under these enumerators.
 */
#pragma once

#include "games/baccarat/protocol/OpCodes.h"

// The Poker Dealer table's messages. The client ignores, or never sends, some of them; the numbers are the server's,
// and differ from the Baccarat table's from 10021 on.

namespace Nimbra::PokerDealer {

// One number can mean different things at the two tables: 10034 is START_GAME here but
// ASSIGN_TEMBUS_ANIMATION in the Baccarat enum, so the two must not be mixed.
enum class ServerToClientOpCode : std::int16_t {
    NIMBRA_SHOE_TABLE_SERVER_OPS,
    ASSIGN_BONUS_DETAIL = 10021,
    DISTRIBUTE_CARDS = 10022,
    DISTRIBUTE_PLAYER_CARDS = 10023,
    DISTRIBUTE_BANKER_CARDS = 10024,
    DISTRIBUTE_COMMUNITY_CARDS = 10025,
    DISTRIBUTE_CARDS_ANIMATION = 10026,
    SHOW_COMMUNITY_CARDS = 10027,
    SHOW_CARDS = 10028,
    LAST_ROUND = 10029,
    ASSIGN_CARD_POINT = 10030,
    SUBMITTED_CARDS = 10031,
    OFFER_AS_DEALER = 10032,
    PRE_START_GAME = 10033,
    START_GAME = 10034,
    ASSIGN_CARD_DETAILS = 10035,
    OPEN_CARD = 10036,
    ASSIGN_TEMBUS_ANIMATION = 10037,
    WINNING_HISTORY = 10038,
    WINNING_CARD = 10039,
    SCORING_RESULT = 10040,
    WIN_BONUS = 10041,
    SHOW_CONTINUE_PLAY = 10042,
    SHOW_BUY_BACK = 10043,
    ASSIGN_TOO_MUCH_MONEY = 10044,
    ASSIGN_CONTINUE_PLAY = 10045,
    ASSIGN_SEAT_MONEY = 10046,
    ASSIGN_GAME_ID = 10047,
    START_NEW_GAME = 10048,
    ON_CLIENT_LEFT = 10049,
    Maintenance = 10050,
    LogOut = 10051,
    AFK = 10052,
    MultipleLogin = 10053,
    SAME_IP = 10054,
    AGENT_NO_MONEY = 10055,
};

// The shared codes end at 20014. From there the tables part: 20015 is SHOW_CARDS here and
// Announcement at the Baccarat table.
enum class ClientToServerOpCode : std::int16_t {
    NIMBRA_SHOE_TABLE_CLIENT_OPS,
    SHOW_CARDS = 20015,
    REQUEST_BUY_BONUS = 20016,
    REQUEST_CANCEL_BONUS = 20017,
    SEND_ACTION = 20018,
    Announcement = 20019,
    CLEAR_BET = 20020,
};

} // namespace Nimbra::PokerDealer
