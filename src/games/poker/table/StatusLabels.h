#pragma once

#include "engine/Engine.h"
#include "games/poker/PokerClient.h"

namespace Nimbra::Poker::Client {

/// Shows its node only at some kinds of table.
class DisableOnCondition : public Component {
public:
    struct Rule {
        bool disableOnCasual = false;
        bool disableOnOmaha = false;
        /// Whether the node's part "picture" is switched on at a private table.
        bool enableOnPrivatePoker = false;
    };

    DisableOnCondition(Component& parent, const QString& path, Rule rule) : Component(parent, path), _rule(rule) {}

    void Construct(const PokerClient& client);

private:
    Rule _rule;
};

/// The amount in the progressive jackpot.
class ProgressiveJackpotAmountUpdateListener : public Component {
public:
    using Component::Component;

    void Construct(const PokerClient& client);

private:
    Label _text{*this, "."};
};

} // namespace Nimbra::Poker::Client
