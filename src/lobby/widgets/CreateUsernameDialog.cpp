/*
 * Submits the typed user name over HTTP and turns the reply's text into one of four outcomes for
 * the caller.
 */
#include "lobby/widgets/CreateUsernameDialog.h"

#include "framework/portal/Portal.h"

namespace Nimbra {

void CreateUsernameDialog::Send(IHttp& http, std::int32_t userId, Done done) {
    SubmitButton.SetInteractable(false);
    const QString typed = _fakeUsernameInputField.Text.Get();
    // Works on a copy, since remove edits in place: for "ab cd" the request carries the text as
    // typed, while the callback gets "abcd". An unrecognised body counts as Failed.
    const auto handleReply = [done = std::move(done), name = QString(typed).remove(' ')](const auto& body) {
        if (body == "success") {
            Log::Line("SUCCESS!!");
            done(Outcome::Accepted, name);
        } else if (body == "length" || body == "format") {
            Log::Error("Text_UserName wrong format");
            done(Outcome::WrongFormat, name);
        } else if (body == "taken") {
            Log::Error("Username has already been taken.");
            done(Outcome::Taken, name);
        } else {
            Log::Line("Failed !!");
            done(Outcome::Failed, name);
        }
    };
    Portal::Call(http, *this, "CreateFakeUsername", {{"user_id", QString::number(userId)}, {"fakeUsername", typed}},
                 handleReply);
}

} // namespace Nimbra
