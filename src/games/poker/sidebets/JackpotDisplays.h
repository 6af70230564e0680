#pragma once

#include "engine/Engine.h"
#include "games/poker/PokerClient.h"

namespace Nimbra::Poker::Client {

/// Announces every jackpot that is won on the site, one line at a time.
class AllJackpotWinEventController : public Component {
public:
    static constexpr auto Format = "{0} won <b>{1}</b> Jackpot with Hand '{2}' at room '{3}'!";

    using Component::Component;

    void Construct(const PokerClient& client);

    /// `Format` filled in, as markup. The ticker itself shows the translated line instead.
    static QString GetFormatedMessage(const QString& userName, int amount, const QString& jackpotHand,
                                      const QString& roomName);

private:
    void Announce(const PokerAllJackpotWinEventPacket& win);
    Routine ShowQueuedLines();

    Label _text{*this, "tickerText"};
    std::deque<QString> _queuedMsg;
    TaskSlot _showing;
};

/// A board that shows the bonus's and the jackpot's winning hands by turns, and enlarges them under the pointer.
class TelevisionController : public Component {
public:
    static constexpr Seconds SwapInterval = 4s;
    static constexpr Seconds FadeDuration = 0.25s;

    using Component::Component;

    void Construct();

    /// True while it shows the bonus.
    [[nodiscard]] bool IsBonusOrJackPot() const { return _showsBonus; }

private:
    void OnShown() override { Cycle(); }
    Routine Cycle();

    Button _television{*this, "televisionScreen"};
    Button _popUp{*this, "televisionPopUp"};
    Node _content{_television, "artwork"};
    Node _popUpContent{_popUp, "artwork"};
    bool _showsBonus = true;
};

} // namespace Nimbra::Poker::Client
