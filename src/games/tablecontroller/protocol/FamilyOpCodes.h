/*
 * Gives the shared table code one set of message numbers, whichever game it runs. FamilyOpCodesOf
 * copies them by name from a game's two tables, one for each direction. Messages that every game
 * must have are plain members, so a table without one does not compile. The others are optionals
 * that stay empty when the game lacks them, and must be checked before use.
 */
#pragma once

#include "framework/net/Payload.h"

#include <optional>

namespace Nimbra::TableController {

/// ASSIGN_QUICK_SEAT carries this in place of a ticket when the player has to wait for the dealer's seat.
inline constexpr auto AddedIntoQueueList = "AddedIntoQueueList";

/// The messages that every game of the family has, each under the number that one game gives it.
struct FamilyOpCodes {
    using Op = Tarn::Networking::AnyOpCode;

    // To the client.
    Op SESSION_END;
    Op BOARDCAST_COMMISION_RATE;
    Op RETURN_MONEY;
    Op RETURN_USERNAME;
    Op BOARDCAST_CHAT_ROBOTAI;
    Op BOARDCAST_CHAT;
    // TableTraits::Emoji tells whether the sender is given by name or by connection id.
    Op BOARDCAST_EMOJI;
    Op TIMER;
    Op ROOM_DETAILS;
    Op FAILED_REQUEST_QUICK_SEAT;
    Op FAILED_SIT_DOWN;
    Op ASSIGN_SEAT_POSITION;
    Op ASSIGN_QUICK_SEAT;
    Op SUBMITTED_CARDS;
    Op PRE_START_GAME;
    Op START_GAME;
    Op SHOW_CONTINUE_PLAY;
    Op SHOW_BUY_BACK;
    Op ASSIGN_TOO_MUCH_MONEY;
    Op ASSIGN_CONTINUE_PLAY;
    Op ASSIGN_SEAT_MONEY;
    Op START_NEW_GAME;
    Op ON_CLIENT_LEFT;
    Op Maintenance;
    Op LogOut;
    Op AFK;
    Op MultipleLogin;
    Op SAME_IP;
    Op AGENT_NO_MONEY;

    // To the server.
    Op CHECK_MONEY;
    Op CHECK_USERNAME;
    // The buy-back and the top-up both send this, with the user id, the seat number and the
    // amount.
    Op REQUEST_BUY_IN;
    Op SEND_CHAT;
    Op SEND_EMOJI;
    // Also stands the player up, when it carries TableTraits::StandUpSeat instead of a real seat.
    Op SEND_SEAT_POSITION;
    // Carries an amount and a stake level; no seat is named.
    Op REQUEST_QUICK_SEAT;
    Op REQUEST_CONTINUE_PLAY;

    // Only in games with a dealer's seat.
    std::optional<Op> OFFER_AS_DEALER;
    // Sent when the player accepts the offer. It is filled together with OFFER_AS_DEALER, so
    // either both are set or neither is.
    std::optional<Op> REQUEST_AS_DEALER;
    // Only in games that have them.
    std::optional<Op> SEND_SIDE_BET;
    std::optional<Op> CLEAR_BET;
    std::optional<Op> SUBMIT_CARDS;
};

/// Picks them out of a game's two tables, where they have the same names.
template <class ToClient, class ToServer>
FamilyOpCodes FamilyOpCodesOf() {
    // Designated initializers must follow the order of declaration, so a new member takes the same
    // place in both lists.
    FamilyOpCodes codes{
        .SESSION_END = ToClient::SESSION_END,
        .BOARDCAST_COMMISION_RATE = ToClient::BOARDCAST_COMMISION_RATE,
        .RETURN_MONEY = ToClient::RETURN_MONEY,
        .RETURN_USERNAME = ToClient::RETURN_USERNAME,
        .BOARDCAST_CHAT_ROBOTAI = ToClient::BOARDCAST_CHAT_ROBOTAI,
        .BOARDCAST_CHAT = ToClient::BOARDCAST_CHAT,
        .BOARDCAST_EMOJI = ToClient::BOARDCAST_EMOJI,
        .TIMER = ToClient::TIMER,
        .ROOM_DETAILS = ToClient::ROOM_DETAILS,
        .FAILED_REQUEST_QUICK_SEAT = ToClient::FAILED_REQUEST_QUICK_SEAT,
        .FAILED_SIT_DOWN = ToClient::FAILED_SIT_DOWN,
        .ASSIGN_SEAT_POSITION = ToClient::ASSIGN_SEAT_POSITION,
        .ASSIGN_QUICK_SEAT = ToClient::ASSIGN_QUICK_SEAT,
        .SUBMITTED_CARDS = ToClient::SUBMITTED_CARDS,
        .PRE_START_GAME = ToClient::PRE_START_GAME,
        .START_GAME = ToClient::START_GAME,
        .SHOW_CONTINUE_PLAY = ToClient::SHOW_CONTINUE_PLAY,
        .SHOW_BUY_BACK = ToClient::SHOW_BUY_BACK,
        .ASSIGN_TOO_MUCH_MONEY = ToClient::ASSIGN_TOO_MUCH_MONEY,
        .ASSIGN_CONTINUE_PLAY = ToClient::ASSIGN_CONTINUE_PLAY,
        .ASSIGN_SEAT_MONEY = ToClient::ASSIGN_SEAT_MONEY,
        .START_NEW_GAME = ToClient::START_NEW_GAME,
        .ON_CLIENT_LEFT = ToClient::ON_CLIENT_LEFT,
        .Maintenance = ToClient::Maintenance,
        .LogOut = ToClient::LogOut,
        .AFK = ToClient::AFK,
        .MultipleLogin = ToClient::MultipleLogin,
        .SAME_IP = ToClient::SAME_IP,
        .AGENT_NO_MONEY = ToClient::AGENT_NO_MONEY,
        .CHECK_MONEY = ToServer::CHECK_MONEY,
        .CHECK_USERNAME = ToServer::CHECK_USERNAME,
        .REQUEST_BUY_IN = ToServer::REQUEST_BUY_IN,
        .SEND_CHAT = ToServer::SEND_CHAT,
        .SEND_EMOJI = ToServer::SEND_EMOJI,
        .SEND_SEAT_POSITION = ToServer::SEND_SEAT_POSITION,
        .REQUEST_QUICK_SEAT = ToServer::REQUEST_QUICK_SEAT,
        .REQUEST_CONTINUE_PLAY = ToServer::REQUEST_CONTINUE_PLAY,
    };
    // The offer alone decides for the pair: a game whose client table has it must also have
    // REQUEST_AS_DEALER in its server table, or this does not compile.
    if constexpr (requires { ToClient::OFFER_AS_DEALER; }) {
        codes.OFFER_AS_DEALER = ToClient::OFFER_AS_DEALER;
        codes.REQUEST_AS_DEALER = ToServer::REQUEST_AS_DEALER;
    }
    // These three are tested one by one, so a game may have any mix of them. The names are looked
    // up at compile time, and a missing one leaves its optional empty.
    if constexpr (requires { ToServer::SEND_SIDE_BET; })
        codes.SEND_SIDE_BET = ToServer::SEND_SIDE_BET;
    if constexpr (requires { ToServer::CLEAR_BET; })
        codes.CLEAR_BET = ToServer::CLEAR_BET;
    if constexpr (requires { ToServer::SUBMIT_CARDS; })
        codes.SUBMIT_CARDS = ToServer::SUBMIT_CARDS;
    return codes;
}

} // namespace Nimbra::TableController
