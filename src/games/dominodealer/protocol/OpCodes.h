#pragma once

#include <cstdint>

// The messages of the banker domino tables: Domino Dealer, Ceme and Ceme Adu. The numbers are the server's; the
// client ignores, or never sends, some of them.

namespace Nimbra::DominoDealer {

enum class ServerToClientOpCode : std::int16_t {
    SAY_HELLO_TO_CLIENT = 0,
    COMFIRM_SEAT_ALL = 1,
    REMOVE_SEAT_ALL = 2,
    COMFIRM_SEAT = 3,
    REMOVE_SEAT = 4,
    FAILED_SEAT = 5,
    FAILED_TO_SIT = 6,
    COUNTDOWN_START_SUCCESS = 7,
    COUNTDOWN_START_FAILED = 8,
    RESET_HAND = 9,
    RESET_HAND_ALL = 10,
    DISTRIBUTE_CARD_OTHER = 11,
    DISTRIBUTE_CARD = 12,
    FIRST_BET_START = 13,
    FIRST_BET_END = 14,
    RETURN_BET = 15,
    RETURN_BET_ALL = 16,
    SHOW_CARD = 17,
    SHOW_CARD_ALL = 18,
    SHOW_CHIPBET = 19,
    SHOW_WINNER_ALL = 20,
    SHOW_LOSER_ALL = 21,
    SHOW_WINBONUS = 22,
    SHOW_DEALER_MONEY = 23,
    END_CHECK = 24,
    END_CHECK_INSUFFICIENT = 25,
    END_CHECK_INSUFFICIENT_ALL = 26,
    END_CHECK_AFK = 27,
    END_CHECK_AFK_ALL = 28,
    END_CHECK_OVERAMOUNT = 29,
    RETURN_CHAT = 30,
    RETURN_EMOTICON = 31,
    JOINED_GAMEID = 32,
    JOINED_GAMETIME = 33,
    JOINED_DISTRIBUTE = 34,
    JOINED_DEALER = 35,
    JOINED_CHIP_PLAYER = 36,
    JOINED_RESET_CARDLIST = 37,
    JOINED_RESERVED = 38,
    UPDATE_MONEY = 39,
    PROFILE_USERNAME = 40,
    PROFILE_USERMONEY = 41,
    SESSION_END = 42,
    RETURN_GAMEID = 43,
    DEALER_POS = 44,
    CONFIRM_AFKBACK = 45,
    COMFIRM_BUYBACK_ALL = 46,
    COMFIRM_BUYBACK = 47,
    FAILED_BUYBACK = 48,
    GET_CARDTOTAL = 49,
    CARDHOLD_COUNTDOWN_START = 50,
    CARDHOLD_COUNTDOWN_END = 51,
    CHECK_BONUS = 52,
    RETURN_BONUS_SUCCESS_ALL = 53,
    RETURN_BONUS_SUCCESS = 54,
    SEND_JACKPOT_WINNER_ALLROOM = 55,
    SEND_NODEALER = 56,
    SEND_NODEALER_END = 57,
    DISCONNECT_CLOSEROOM = 58,
    RETURN_PLAYNOW = 59,
    SEND_NEWDEALER_START = 60,
    Maintenance = 61,
    LogOut = 62,
    AFK = 63,
    MultipleLogin = 64,
    RECONNECTED_RESET_HAND = 65,
    SAME_IP = 66,
    AGENT_NO_MONEY = 67,
    FAILED_TOPUP = 68,
    CONFIRM_TOPUP_ALL = 69,
    CONFIRM_TOPUP = 70,
    RETURN_CLEARBET = 71,
    RETURN_GIFT = 72,
    JACKPOT_DETAIL = 73,
    FAILED_WITHDRAW = 74,
    CONFIRM_WITHDRAW_ALL = 75,
    CONFIRM_WITHDRAW = 76,
    FREE_JACKPOT_AMOUNT = 77,
    GET_WINNER = 78,
};

enum class ClientToServerOpCode : std::int16_t {
    REPLY_HELLO_TO_SERVER = 0,
    SEND_SEAT_NUMBER = 1,
    REMOVE_SEAT_NUMBER = 2,
    SEND_CHAT = 3,
    SEND_EMOTICON = 4,
    SEND_CHECK_AFK = 5,
    SEND_BET = 6,
    SEND_USERID = 7,
    SEND_BUYBACK = 8,
    SEND_BONUS = 9,
    SEND_SHOWCARD = 10,
    SEND_PLAYNOW = 11,
    SEND_AFKBACK = 12,
    SEND_PLAYNOW_CEME = 13,
    SEND_NEWDEALER = 14,
    Announcement = 15,
    TOP_UP = 16,
    SEND_GIFT = 17,
    WITHDRAW_MONEY = 18,
};

/// What another kind of client sends for the same requests, from its user id to its last free-jackpot test; this one
/// never does. A server keeps the range for that client.
enum class HTMLClientToServerOpCode : std::int16_t {
    SEND_USERID = 6300,
    TEST_FREE_JACKPOT4 = 6320,
};

/// What a quick seat answers when it has queued the player for the banker's seat.
inline constexpr auto AddedIntoQueueList = "AddedIntoQueueList";

} // namespace Nimbra::DominoDealer
