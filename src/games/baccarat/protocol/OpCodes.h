#pragma once

#include <cstdint>

// The Baccarat table's messages, in both kinds of room. The client ignores, or never sends, some of them; the numbers
// are the server's.

// clang-format off
/// The messages that both tables of the shoe number alike: the first to the client, from 10000 on...
#define NIMBRA_SHOE_TABLE_SERVER_OPS \
    SAY_HELLO_TO_CLIENT = 10000, \
    SEND_ALOT_INT = 10001, \
    GIVE_RANDOMED_NUMBER = 10002, \
    GIVE_OTHERS_ID = 10003, \
    SESSION_END = 10004, \
    BOARDCAST_COMMISION_RATE = 10005, \
    RETURN_MONEY = 10006, \
    RETURN_USERNAME = 10007, \
    ASSIGN_SIT_IN_MONEY = 10008, \
    BOARDCAST_CHAT_ROBOTAI = 10009, \
    BOARDCAST_CHAT = 10010, \
    BOARDCAST_EMOJI = 10011, \
    TIMER = 10012, \
    ROOM_DETAILS = 10013, \
    TABLE_DETAILS = 10014, \
    PLAYER_DETAILS = 10015, \
    FAILED_REQUEST_QUICK_SEAT = 10016, \
    FAILED_SIT_DOWN = 10017, \
    ASSIGN_SEAT_POSITION = 10018, \
    ASSIGN_QUICK_SEAT = 10019, \
    ASSIGN_BET_AMOUNT = 10020

/// ...and the first to the server, from 20000 on.
#define NIMBRA_SHOE_TABLE_CLIENT_OPS \
    TELL_SERVER_TO_SHUT_UP = 20000, \
    SEND_ALOT_INT = 20001, \
    REQUEST_SLOT_GENERATOR = 20002, \
    CHECK_MONEY = 20003, \
    CHECK_USERNAME = 20004, \
    REQUEST_BUY_IN = 20005, \
    SEND_CHAT = 20006, \
    SEND_EMOJI = 20007, \
    SEND_SEAT_POSITION = 20008, \
    REQUEST_QUICK_SEAT = 20009, \
    REQUEST_CONTINUE_PLAY = 20010, \
    REQUEST_AS_DEALER = 20011, \
    SEND_BET_AMOUNT = 20012, \
    SEND_SIDE_BET = 20013, \
    SUBMIT_CARDS = 20014
// clang-format on

namespace Nimbra::Baccarat {

enum class ServerToClientOpCode : std::int16_t {
    NIMBRA_SHOE_TABLE_SERVER_OPS,
    ASSIGN_SIDE_BET = 10021,
    DISTRIBUTE_CARDS = 10022,
    DISTRIBUTE_PLAYER_CARDS = 10023,
    DISTRIBUTE_BANKER_CARDS = 10024,
    DISTRIBUTE_CARDS_ANIMATION = 10025,
    LAST_ROUND = 10026,
    ASSIGN_CARD_POINT = 10027,
    SUBMITTED_CARDS = 10028,
    OFFER_AS_DEALER = 10029,
    PRE_START_GAME = 10030,
    START_GAME = 10031,
    ASSIGN_CARD_DETAILS = 10032,
    OPEN_CARD = 10033,
    ASSIGN_TEMBUS_ANIMATION = 10034,
    WINNING_HISTORY = 10035,
    WINNING_CARD = 10036,
    SCORING_RESULT = 10037,
    SIDE_BET_RESULT = 10038,
    SHOW_CONTINUE_PLAY = 10039,
    SHOW_BUY_BACK = 10040,
    ASSIGN_TOO_MUCH_MONEY = 10041,
    ASSIGN_CONTINUE_PLAY = 10042,
    ASSIGN_SEAT_MONEY = 10043,
    START_NEW_GAME = 10044,
    ON_CLIENT_LEFT = 10045,
    Maintenance = 10046,
    LogOut = 10047,
    AFK = 10048,
    MultipleLogin = 10049,
    SAME_IP = 10050,
    AGENT_NO_MONEY = 10051,
};

enum class ClientToServerOpCode : std::int16_t {
    NIMBRA_SHOE_TABLE_CLIENT_OPS,
    Announcement = 20015,
    CLEAR_BET = 20016,
};

} // namespace Nimbra::Baccarat
