#pragma once

#include "engine/core/Decimal.h"

#include <optional>

namespace Nimbra::MergedClient {

/// The words of the portal's "success" reply to a login.
struct LoginReply {
    std::int32_t UserId{};
    QString VendorId;
    QString PlayerId;
    QString Token;
    Decimal Money; ///< Without its fraction.
    QString Username;
    QString Avatar;
    QString Currency;
    QString MasterHost;
    QString SecureFlag;

    /// Empty unless the body is a whole success reply.
    static std::optional<LoginReply> Parse(const QString& body);

    /// Writes the identity, the master's address and the currency server into the process-wide values.
    void StoreForLogin() const;
    void StoreForGuest() const;
};

} // namespace Nimbra::MergedClient
