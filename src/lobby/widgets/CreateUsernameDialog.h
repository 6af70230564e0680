#pragma once

#include "engine/Engine.h"
#include "engine/platform/Http.h"

namespace Nimbra {

/// The form in which a player chooses a user name, in the login scene and in the lobby: CreateUsernameDialog.qml.
class CreateUsernameDialog : public Component {
public:
    enum class Outcome { Accepted, WrongFormat, Taken, Failed };
    /// `name` is what was sent, without its blanks.
    using Done = std::function<void(Outcome outcome, const QString& name)>;

    using Component::Component;

    /// Sends the name as typed. The button stays dead until the owner frees it.
    void Send(IHttp& http, std::int32_t userId, Done done);

    Button SubmitButton{*this, "submitCreateUsername"};

private:
    Field _fakeUsernameInputField{*this, "fakeUsernameInputField"};
};

} // namespace Nimbra
