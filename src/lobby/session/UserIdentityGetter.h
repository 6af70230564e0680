#pragma once

#include "engine/core/Event.h"
#include "framework/SharedState.h"

namespace Nimbra::MainClient {

/// The source of the identity that the lobby presents to the master.
class IUserIdentityGetter {
public:
    virtual ~IUserIdentityGetter() = default;

    /// Raises `OnRetrievedUserIdentity` once the three values are known.
    virtual void RetrieveUserIdenity() = 0;

    Event<> OnRetrievedUserIdentity;
    QString PlayerId;
    QString VendorId;
    QString Token;
};

/// The identity that the login scene left.
class NotBrowserUserIdentityGetter final : public IUserIdentityGetter {
public:
    void Construct() {
        PlayerId = MergedClient::UserIdentity::PlayerId;
        VendorId = MergedClient::UserIdentity::VendorId;
        Token = MergedClient::UserIdentity::Token;
    }

    void RetrieveUserIdenity() override { OnRetrievedUserIdentity.Raise(); }
};

} // namespace Nimbra::MainClient
