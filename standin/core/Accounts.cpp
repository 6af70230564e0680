/*
 * Keeps the accounts in memory and makes one when an unknown name signs in. All lookups share one
 * linear search by member.
 */
#include "standin/core/Accounts.h"

#include <QUuid>

#include <algorithm>

namespace Nimbra::StandIn {
namespace {

constexpr std::int32_t FirstAccountId = 1001;

/// Enough to sit at the highest stakes of each currency server.
std::map<QString, Decimal> FullWallets() {
    return {{"global", 50'000'000}, {"casual", 1'000'000}, {"usd", 5'000}};
}

} // namespace

QString NewToken() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

// Matches exactly, so names that differ in case are different accounts. The first match wins, and
// none gives null.
Account* Accounts::Find(auto Account::*field, const auto& value) {
    const auto found = std::ranges::find(_accounts, value, field);
    return found == _accounts.end() ? nullptr : &*found;
}

Account& Accounts::SignIn(const QString& name) {
    if (Account* known = Find(&Account::Name, name))
        return *known;
    // Ids run 1001, 1002 and so on, and stay unique only because accounts are never removed.
    const auto id = FirstAccountId + static_cast<std::int32_t>(_accounts.size());
    return _accounts.emplace_back(Account{.Id = id, .Name = name, .Token = NewToken(), .Wallets = FullWallets()});
}

Account* Accounts::FindById(std::int32_t id) {
    return Find(&Account::Id, id);
}

Account* Accounts::FindByName(const QString& name) {
    return Find(&Account::Name, name);
}

Account* Accounts::FindByToken(const QString& token) {
    return Find(&Account::Token, token);
}

} // namespace Nimbra::StandIn
