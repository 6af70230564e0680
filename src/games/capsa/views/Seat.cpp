#include "games/capsa/views/Seat.h"

#include "framework/ui/Extensions.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::Capsa {

Seat::Seat(Component& parent, const QString& path, TableController::TableManager& table)
    : SeatView(parent, path, table), _arrangement(*this, table.audioSource), _shootAudio(table.Services.Audio) {
    for (const Node& shoot : Node(parent, "shootLayer/" + path + "Shoots").Children())
        _shoots.emplace_back(*this, shoot);
    _arrangement.OnRowShown.Subscribe(*this, &Seat::ShowRank);
    for (int index = 0; index < _challengeButtons.Count(); ++index)
        _challengeButtons[index].OnClick.Subscribe(*this, [this, index] { OnChallenge.Raise(index); });
}

void Seat::Redraw() {
    SeatView::Redraw();
    const bool hasBet = IsTaken() && betAmount > 0;
    _betAmountText.SetText(hasBet ? Tr("^bet_amount", {Extensions::ToStringWithCommas(betAmount)}) : QString());
    if (!IsTaken())
        ClearSideBets();
}

QString Seat::ReservedLabel(int secondsLeft) const {
    return Tr("^reserved") + u' ' + QString::number(secondsLeft);
}

void Seat::OfferChallenge(int index, const QString& opponent, int labelsRead) {
    _enemyTexts[index].SetText(opponent);
    if (opponent.isEmpty())
        _challengeButtons[index].Hide();
    else if (!HasSideBetWith(opponent, labelsRead))
        _challengeButtons[index].Show();
}

void Seat::ClearChallenges() {
    for (int index = 0; index < _challengeButtons.Count(); ++index) {
        if (_challengeButtons[index].IsShown() || !_enemyTexts[index].Text().isEmpty())
            OfferChallenge(index, {});
    }
}

bool Seat::HasSideBetWith(const QString& name, int labelsRead) const {
    const auto read = std::ranges::subrange(_sideBetTexts.begin(), std::next(_sideBetTexts.begin(), labelsRead));
    return std::ranges::find(read, name, &Label::Text) != read.end();
}

void Seat::AddSideBet(const QString& name) {
    const auto last = std::prev(_sideBetTexts.end());
    std::ranges::find(_sideBetTexts.begin(), last, QString(), &Label::Text)->SetText(name);
}

void Seat::RemoveSideBet(const QString& name) {
    for (const Label& label : _sideBetTexts) {
        if (label.Text() == name)
            label.SetText({});
    }
}

void Seat::ClearSideBets() {
    for (const Label& label : _sideBetTexts)
        label.SetText({});
}

void Seat::InstantiateClosedCards() {
    SetIfChanged("showsBacks", true);
}

void Seat::ShowRank(std::size_t row, const QString& rankKey) {
    const Node& badge = _handRanks[static_cast<int>(Rows.size() - 1 - row)];
    // A rank that the badge showed before is laid out already.
    badge.SetIfChanged("text", TrIfKey(rankKey));
    badge.Show();
}

void Seat::RemoveCards() {
    _arrangement.RemoveCards();
    SetIfChanged("showsBacks", false);
}

void Seat::TembusAnimation(int targetNumber, const Seat& target) {
    _shoots.at(static_cast<std::size_t>(targetNumber))
        .Start(StatusPlace(), WorldPosition(), target.WorldPosition(), _shootAudio);
}

void Seat::Restart() {
    SeatView::Restart();
    SetHands({}, {});
    // Hidden, a rank keeps its text until the next is written: clearing it would lay it out, and resize the badge.
    for (const Node& badge : _handRanks)
        badge.Hide();
    ClearSideBets();
    // A mark that goes changes the result's picture, and so its width: the last amount, hidden, would be fitted to it
    // again. The next result writes its own amount before it is shown.
    if (_winMark.IsShown() || _loseMark.IsShown())
        _result.Set("text", QString());
    _winMark.Hide();
    _loseMark.Hide();
}

} // namespace Nimbra::Capsa
