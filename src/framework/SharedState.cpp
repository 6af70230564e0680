/*
 * Puts the shared identity back to zero and empty texts, not to its initial placeholders.
 */
#include "framework/SharedState.h"

namespace Nimbra::MergedClient {

void UserIdentity::SignOut() {
    UserId = 0;
    Money = 0;
    for (QString* text : {&PlayerId, &VendorId, &Token, &Username, &Avatar})
        text->clear();
}

} // namespace Nimbra::MergedClient
