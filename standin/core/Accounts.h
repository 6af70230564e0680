#pragma once

#include "engine/core/Decimal.h"

#include <array>
#include <deque>
#include <map>

namespace Nimbra::StandIn {

/// The currency servers.
inline constexpr std::array Agents{"global", "casual", "usd"};

/// A secret that nobody can guess, whatever the site's seed.
QString NewToken();

/// A player of the site.
struct Account {
    std::int32_t Id{};
    QString Name;
    QString Token;
    QString ProfilePictureUrl;
    /// By currency server.
    std::map<QString, Decimal> Wallets;
};

/// Everyone who has signed in since the site started. An account stays where it is for as long as the site runs.
class Accounts {
public:
    /// Any name signs in. A new one gets an account with full wallets.
    Account& SignIn(const QString& name);

    Account* FindById(std::int32_t id);
    Account* FindByName(const QString& name);
    Account* FindByToken(const QString& token);

private:
    Account* Find(auto Account::*field, const auto& value);

    std::deque<Account> _accounts;
};

} // namespace Nimbra::StandIn
