/*
 * Defines the two layouts of the poker table, one for the phone and one for a wide screen, and
 * adds both to the scene catalogue. An entry owns its controls as members, each tied to a named
 * part of the scene when the entry is built. The client arrives later, through BindControls, which
 * passes it on to the controls that need it.
 */
#include "games/poker/Scenes.h"

#include "games/poker/PokerClientEntry.h"
#include "games/poker/sidebets/MobileSideBets.h"
#include "games/poker/wide/WebActionBar.h"
#include "games/poker/wide/WebPanels.h"
#include "games/poker/wide/WebSideBets.h"
#include "room/controls/MobileActionBarController.h"

namespace Nimbra::Poker {
namespace {

using namespace Client;

class PhoneEntry final : public PokerClientEntry {
public:
    using PokerClientEntry::PokerClientEntry;

private:
    void BindControls(PokerClient& client) override {
        _actionBar.Construct(client);
        _chat.Construct(client);
        // Besides the client, the phone's account box needs the platform's HTTP service, which the
        // wide one does not take.
        _account.Construct(client, GetPlatform().Http);
        _jackpot.Construct(client);
        _bonus.Construct(client);
    }

    MobileActionBarController _actionBar{*this, "actionBar"};
    MobileChatButtonController _chat{*this, "chat"};
    MobileUserAccountInfoController _account{*this, "accountBox"};
    MobileBuyJackpotController _jackpot{*this, "jackpotBet"};
    MobileBuyBonusController _bonus{*this, "bonusBet"};
};

class WideEntry final : public PokerClientEntry {
public:
    using PokerClientEntry::PokerClientEntry;

private:
    void BindControls(PokerClient& client) override {
        _actionBar.Construct(client);
        _chat.Construct(client);
        _emoji.Construct(client);
        _gameLog.Construct(client);
        _handHint.Construct(client);
        _account.Construct(client);
        _jackpot.Construct(client);
        _bonus.Construct(client);
        // The tabs are handed the two side-bet controls themselves, so this follows their own
        // Construct calls and both already have their client.
        _sideBetTabs.Construct(client, _jackpot, _bonus);
        _televisionRule.Construct(client);
        _television.Construct();
    }

    WebActionBarController _actionBar{*this, "actionBar"};
    WebChatController _chat{*this, "chat"};
    WebSendEmojiController _emoji{*this, "emojiSender"};
    WebGameLogController _gameLog{*this, "gameLog"};
    WebHandHintViewController _handHint{*this, "handHint"};
    WebUserNameAndAccountChipsController _account{*this, "accountBox"};
    WebBuyJackpotController _jackpot{*this, "jackpotBet"};
    WebBuyBonusController _bonus{*this, "bonusBet"};
    WebJackpotBonusGroupController _sideBetTabs{*this, "sideBetTabs"};
    // Shares the node "television" with the controller below. The condition on Omaha sits here
    // because that controller is constructed without the client and cannot tell which game is
    // played.
    DisableOnCondition _televisionRule{*this, "television", {.disableOnOmaha = true}};
    TelevisionController _television{*this, "television"};
};

} // namespace

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<PhoneEntry>(SceneNames::Poker, "Poker/PhonePoker");
    catalogue.Add<WideEntry>(WideScene, "Poker/WidePoker");
}

} // namespace Nimbra::Poker
