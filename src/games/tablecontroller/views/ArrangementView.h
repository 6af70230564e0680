#pragma once

#include "games/tablecontroller/views/CardView.h"

namespace Nimbra {
class AudioSource;
}

namespace Nimbra::TableController {

/// A seat's thirteen cards and their reveal: ArrangementPlaces.qml.
class ArrangementView : public Component {
public:
    ArrangementView(Component& seat, AudioSource& audio);

    Numbered<Node> cardPositions{*this, "cardPosition"};
    /// The hand of this index in `Rows` was turned up; with the key of its rank.
    Event<std::size_t, QString> OnRowShown;

    /// The keys of the three ranks have commas between them, and the back hand's comes first.
    void SetHands(Cards arrangement, const QString& handRanksInString);
    const Cards& Hands() const { return _rankInNumberCards; }
    /// Turns the hands up one by one, from the back, as soon as all cards and their ranks are known.
    Task Reveal();
    void RemoveCards();

private:
    Routine InstantiateCardsWithDelay();
    void RevealRow(std::size_t index, const Cards& arrangement);

    AudioSource& _audio;
    /// The face in each place, by the number of its place.
    std::vector<Picture> _openCards;
    Cards _rankInNumberCards;
    QString _handRanksInString;
    TaskSlot _reveal;
};

} // namespace Nimbra::TableController
