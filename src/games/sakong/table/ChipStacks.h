#pragma once

#include "framework/ui/Art.h"
#include "games/sakong/BandarSakongClient.h"
#include "games/sakong/table/Seats.h"
#include "room/animation/AnimatedViews.h"

#include <optional>

namespace Nimbra::BandarSakong::Client {

/// One chip of a stack, with its value printed on it.
class ChipView : public Component {
public:
    struct Data {
        QString Picture;
        QString text;
        bool operator==(const Data&) const = default;
    };

    using Component::Component;

    void Show(const Data& data);
    void Hide() { Node::Hide(); }

private:
    Picture _image{*this, "."};
    Label _text{*this, "chipText"};
};

/// A column of up to fifteen chips over the amount: ChipStack.qml. The chips appear one a frame.
class ChipStackView : public Component {
public:
    static constexpr std::size_t SlotCount = 15;

    ChipStackView(Component& parent, const Node& node);

    void Spawn(const Decimal& amount, const QString& amountText, std::deque<ChipView::Data> stack);
    /// The bet spot that the stack stands at, or flies to or from: its amount's side is the spot's, wherever the
    /// stack is on its way.
    void SetSpot(Point spot) const;

    Room::Client::FadeView FadeView{*this, "."};
    Room::Client::MoveView MoveView{*this, "."};
    Decimal Amount;

private:
    void OnDespawn() override;
    void HideChips();

    Label textTotalAmount{*this, "amountText"};
    Numbered<ChipView> chips{*this, "chip"};
    TaskSlot _animation;
};

/// Turns an amount into a stack, by the room's money: thousands on the "global" server, units on the others, and
/// cents on "usd". Its node holds the template "stackTemplate".
class ChipsStackViewSpawner : public Component {
public:
    enum class Rule { Thousands, Casual, Usd };

    using Component::Component;

    void Construct(const BandarSakongClient& client);
    /// Under the spawner's node, for the bet spot `spot`; the caller places it.
    Handle<ChipStackView> Spawn(const Decimal& amount, Point spot);

    /// The chips of an amount, largest first, no more than a stack shows.
    static std::deque<ChipView::Data> ChipsFor(const Decimal& amount, Rule rule);
    /// The rule of a room's money.
    static Rule RuleOf(const RoomInfo& room);
    /// The colour of the chip that an amount is by `rule`, when it is one chip of a denomination.
    static std::optional<Art::ChipColour> OneChipOf(std::int64_t amount, Rule rule);

private:
    Pool<ChipStackView> _stacks{*this, "stackTemplate"};
    Rule _rule = Rule::Thousands;
};

/// The bets that the server reports: each flies in from its seat, and at the end goes to the banker or back.
class SubmitBetViewController : public Component {
public:
    using Component::Component;

    void Construct(const BandarSakongClient& client, const SeatsPositionInitializer& seats,
                   const BetsPositionInitializer& bets, ChipsStackViewSpawner& spawner);

private:
    Handle<ChipStackView> Replace(const Shared::SubmitBetPacket& bet, Point spot);
    void MoveAway(int seat, Point to);
    void Remove(int seat);
    void RemoveAll();

    ChipsStackViewSpawner* _spawner = nullptr;
    std::map<int, Handle<ChipStackView>> _allSpawned;
};

/// The player's own bet while it is being built on the bar, before the server has taken it.
class BettingBetViewController : public Component {
public:
    using Component::Component;

    void Construct(const BandarSakongClient& client, const SeatsPositionInitializer& seats,
                   const BetsPositionInitializer& bets, const Event<int, int>& addBet, const Event<>& clearBet,
                   ChipsStackViewSpawner& spawner);

private:
    void HandleAddBet(int addingAmount, int totalAmount);
    void RemoveAll();

    ChipsStackViewSpawner* _spawner = nullptr;
    std::vector<Handle<ChipStackView>> _allSpawned;
    Point _fromPosition;
    Point _toPosition;
    Handle<ChipStackView> _viewOnTable;
};

} // namespace Nimbra::BandarSakong::Client
