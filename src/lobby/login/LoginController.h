/*
 * Keeps the device awake and passes clicks on the login page's two buttons on as events. The
 * buttons are public so that the owner can disable them.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/platform/Device.h"

namespace Nimbra::MergedClient {

/// Turns the two buttons of the login page into events.
class LoginController : public Component {
public:
    using Component::Component;

    // Meant to run once: a second call would subscribe both buttons again.
    void Construct(IDevice& device) {
        device.SetKeepAwake(true);
        SubmitButton.OnClick.Subscribe(*this, [this] { OnSubmitClicked.Raise(); });
        GuestLoginButton.OnClick.Subscribe(*this, [this] { OnGuestLoginClicked.Raise(); });
    }

    Event<> OnSubmitClicked;
    Event<> OnGuestLoginClicked;
    Button SubmitButton{*this, "SubmitButton"};
    Button GuestLoginButton{*this, "GuestLoginButton"};
};

} // namespace Nimbra::MergedClient
