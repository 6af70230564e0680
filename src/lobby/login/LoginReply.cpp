/*
 * Turns the portal's reply to a login into a LoginReply and copies it into process-wide values.
 * Parse checks the whole body before anything is stored, so a malformed reply changes nothing.
 * Members and guests share the identity step but differ in how the currency server is chosen.
 */
#include "lobby/login/LoginReply.h"

#include "engine/platform/Settings.h"
#include "framework/SharedState.h"
#include "framework/packets/Constance.h"

namespace Nimbra::MergedClient {
namespace {

constexpr qsizetype WordCount = 11;

void StoreIdentity(const LoginReply& reply) {
    UserIdentity::UserId = reply.UserId;
    UserIdentity::VendorId = reply.VendorId;
    UserIdentity::PlayerId = reply.PlayerId;
    UserIdentity::Token = reply.Token;
    UserIdentity::Money = reply.Money;
    UserIdentity::Username = reply.Username;
    UserIdentity::Avatar = reply.Avatar;
}

void StoreMaster(const LoginReply& reply) {
    // The host goes into an address, where a "/" or an "@" would lead somewhere else.
    if (IsHostName(reply.MasterHost))
        Constance::Ip = reply.MasterHost;
    // Host and flag are judged separately: one that does not pass keeps its former value.
    if (reply.SecureFlag == "0" || reply.SecureFlag == "1")
        Constance::Secure = reply.SecureFlag == "1";
}

} // namespace

// Splitting keeps empty words, so an empty field does not shift those after it. Words past the
// eleventh are ignored, and a sixth word of 12.75 gives a balance of 12.
std::optional<LoginReply> LoginReply::Parse(const QString& body) {
    const QStringList words = body.split(' ');
    if (words.size() < WordCount || words[0] != "success")
        return std::nullopt;
    bool isNumber = false;
    const int userId = words[1].toInt(&isNumber);
    const std::optional<Decimal> balance = Decimal::Parse(words[5]);
    if (!isNumber || !balance)
        return std::nullopt;
    return LoginReply{.UserId = userId,
                      .VendorId = words[2],
                      .PlayerId = words[3],
                      .Token = words[4],
                      .Money = balance->Truncate(),
                      .Username = words[6],
                      .Avatar = words[7],
                      .Currency = words[8],
                      .MasterHost = words[9],
                      .SecureFlag = words[10]};
}

void LoginReply::StoreForLogin() const {
    StoreIdentity(*this);
    UserIdentity::Currency = Currency;
    // Other vendors keep the value that LoginModule::OnStart set.
    if (VendorId == CurrencyServer::Casual)
        ServerSelection::agentName.Set(CurrencyServer::Casual);
    // If either word is empty, the master's present address and flag both stay.
    if (!MasterHost.isEmpty() && !SecureFlag.isEmpty())
        StoreMaster(*this);
}

void LoginReply::StoreForGuest() const {
    StoreIdentity(*this);
    StoreMaster(*this);
    if (VendorId == CurrencyServer::Global || VendorId == CurrencyServer::Casual)
        ServerSelection::agentName.Set(CurrencyServer::Casual);
}

} // namespace Nimbra::MergedClient
