#include "support/SeatPlaces.h"

#include "support/ItemSearch.h"

#include <QLineF>
#include <QQuickItem>

#include <vector>

namespace Nimbra::Testing {

std::string StatusesAwayFromTheirSeats(QQuickItem& seats) {
    return ItemsAwayFromTheirSeats(seats, [](const QString& name) { return name.startsWith("Status_"); });
}

std::string ItemsAwayFromTheirSeats(QQuickItem& seats, const std::function<bool(const QString&)>& isOwned) {
    std::vector<QQuickItem*> shown;
    for (QQuickItem* seat : seats.childItems())
        if (seat->objectName().startsWith("seat") && CanBeSeen(*seat))
            shown.push_back(seat);
    QStringList faults;
    for (QQuickItem* seat : shown) {
        const QRectF plate = CanvasRect(*seat);
        for (QQuickItem* status : Descendants(*seat)) {
            if (!isOwned(status->objectName()) || !CanBeSeen(*status))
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

} // namespace Nimbra::Testing
