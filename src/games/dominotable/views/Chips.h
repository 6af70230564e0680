#pragma once

#include "engine/Engine.h"
#include "games/dominotable/rules/Chips.h"

namespace Nimbra::DominoTable {

/// One chip: Chip.qml in a Template. It flies by the table's one motion and, where it is told to, vanishes on arrival.
class ChipView : public Component {
public:
    ChipView(Component& parent, const Node& node, int face);

    /// Approaches `target`, in its parent's space, covering `rate` times the frame time of the way that is left.
    /// A new flight replaces one under way.
    Task FlyTo(Point target, double rate, bool vanishes);
    [[nodiscard]] int Face() const { return _face; }

private:
    int _face;
};

/// The rates of the table's flights, as shares of the remaining way per second.
namespace Rate {
inline constexpr double Deal = 25;
inline constexpr double IntoPot = 25;
inline constexpr double IntoStack = 50;
inline constexpr double ToPlayer = 10;
inline constexpr double ToBankerSeat = 30;
} // namespace Rate

/// The chips that lie in a place, with the amount written beside them. A build lays them one by one and writes the
/// label once the last is down; every rebuild, collection, payout or clear ends a build that is under way, so two
/// builds never mix.
class ChipPile : public Component {
public:
    /// `chips` makes the chips; `denominations` are their values, largest first, one face each.
    ChipPile(Component& parent, const QString& path, Template<ChipView>& chips, PileLayout layout = PileLayout::Seat);

    /// How long each chip of a build waits after the one before.
    static constexpr Seconds ChipStackDelayTime = 0.03s;

    /// How a built chip comes to its slot: flying there from the origin, or put there at once.
    enum class Arrival { Flies, Placed };

    void SetDenominations(std::span<const int> denominations, Remainder remainder = Remainder::AnyPart) {
        _denominations = denominations;
        _remainder = remainder;
    }

    /// Where a chip that flies sets out from: the seat's plate. Without one, chips are placed.
    void SetOrigin(const Node& origin) { _origin = origin; }
    /// Takes the pile's chips away and builds `amount` one chip at a time; the label shows `label` once the last chip
    /// is down, or at once for an amount without chips, and until then shows what it showed.
    void Build(const Decimal& amount, const QString& label, Arrival arrival = Arrival::Flies);
    /// Clears the pile, its label too, and lays every chip of `amount` at once.
    void Fill(const Decimal& amount);
    /// What a chip does once it has flown to the centre of a place: vanish, as at a player's seat, or stay there, as
    /// in a pot until the pot is drawn again.
    enum class Landing { Vanishes, Stays };
    /// The chips leave for `place`, keeping their place on the screen, and fly to its centre and land there. Given
    /// `from`, they first jump to its centre, so that they fly from there.
    void SendTo(const Node& place, double rate, const Node& from = {}, Landing landing = Landing::Vanishes);
    void Clear();
    /// The amount label, which a pile of its own does not write.
    Label AmountText{*this, "amountText"};

    [[nodiscard]] int ChipCount() const;
    /// The running build; it never completes once a newer build, a payout or a clear has cut it short.
    [[nodiscard]] const Task& Building() const { return _build.Current(); }
    [[nodiscard]] const Node& Stack() const { return _stack; }

private:
    Routine BuildOneByOne(std::vector<int> faces, QString label, Arrival arrival);
    void Place(int face, int index, Arrival arrival);
    void StopBuild() { _build.Stop(); }
    void RemoveChips();

    Template<ChipView>& _chips;
    PileLayout _layout;
    Node _stack{*this, "stack"};
    std::span<const int> _denominations;
    Remainder _remainder = Remainder::AnyPart;
    Node _origin;
    TaskSlot _build;
};

} // namespace Nimbra::DominoTable
