#include "support/SeatPlaces.h"

#include "support/ItemSearch.h"

#include <QLineF>
#include <QQuickItem>

#include <vector>

namespace Nimbra::Testing {

namespace {

std::vector<QQuickItem*> ShownSeats(QQuickItem& seats) {
    std::vector<QQuickItem*> shown;
    for (QQuickItem* seat : seats.childItems())
        if (seat->objectName().startsWith("seat") && CanBeSeen(*seat))
            shown.push_back(seat);
    return shown;
}

} // namespace

std::string StatusesAwayFromTheirSeats(QQuickItem& seats) {
    const std::vector<QQuickItem*> shown = ShownSeats(seats);
    QStringList faults;
    for (QQuickItem* seat : shown) {
        const QRectF plate = CanvasRect(*seat);
        for (QQuickItem* status : Descendants(*seat)) {
            if (!status->objectName().startsWith("Status_") || !CanBeSeen(*status))
                continue;
            const QRectF box = CanvasRect(*status);
            const QString name = seat->objectName() + "/" + status->objectName();
            if (box.right() <= plate.left() || box.left() >= plate.right())
                faults << QString("%1: beside the plate's width, %2 away").arg(name).arg(Gap(box, plate));
            const double own = QLineF(box.center(), plate.center()).length();
            for (QQuickItem* other : shown) {
                if (other != seat && own >= QLineF(box.center(), CanvasRect(*other).center()).length())
                    faults << QString("%1: nearer %2").arg(name, other->objectName());
            }
        }
    }
    return faults.join(QChar('\n')).toStdString();
}

QQuickItem& SeatsBeside(QQuickItem& seat) {
    return *seat.parentItem();
}

std::string PartsAwayFromTheirSeats(QQuickItem& seats, const QString& part, double apart, const QQuickItem& bar) {
    constexpr double touching = 4;
    constexpr double belowTheBar = 12;
    const std::vector<QQuickItem*> shown = ShownSeats(seats);
    QStringList faults;
    for (QQuickItem* seat : shown) {
        for (QQuickItem* item : Descendants(*seat)) {
            if (item->objectName() != part || !CanBeSeen(*item))
                continue;
            const QRectF box = CanvasRect(*item);
            const QString name = seat->objectName() + "/" + part;
            if (const double own = Gap(box, CanvasRect(*seat)); own > touching)
                faults << QString("%1: %2 from its own plate").arg(name).arg(own);
            for (QQuickItem* other : shown) {
                if (const double gap = Gap(box, CanvasRect(*other)); other != seat && gap < apart)
                    faults << QString("%1: %2 from %3").arg(name).arg(gap).arg(other->objectName());
            }
            if (const double gap = box.top() - CanvasRect(bar).bottom(); gap < belowTheBar)
                faults << QString("%1: %2 below the top bar").arg(name).arg(gap);
        }
    }
    return faults.join(QChar('\n')).toStdString();
}

} // namespace Nimbra::Testing
