/*
 * Keeps two table labels in step with the server: one appears only if the validated room's kind
 * allows it, the other shows the latest jackpot amount with commas.
 */
#include "games/poker/table/StatusLabels.h"

#include "framework/ui/Extensions.h"

namespace Nimbra::Poker::Client {

using Nimbra::Extensions::ToStringWithCommas;

void DisableOnCondition::Construct(const PokerClient& client) {
    Hide();
    client.OnValidatedByServer.Subscribe(*this, [this, &client] {
        const RoomAndUserInfo& info = client.Info();
        // Returning is enough to keep the node off, because Construct has already hidden it.
        if ((info.Casual && _rule.disableOnCasual) || (info.Omaha && _rule.disableOnOmaha))
            return;
        if (info.PrivatePoker && _rule.enableOnPrivatePoker)
            Node(*this, "picture").Show();
        Show();
    });
}

void ProgressiveJackpotAmountUpdateListener::Construct(const PokerClient& client) {
    _text.SetText({});
    client.UpdateJackpotAmount.Subscribe(*this, [this](int amount) { _text.SetText(ToStringWithCommas(amount)); });
}

} // namespace Nimbra::Poker::Client
