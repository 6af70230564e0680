#pragma once

#include <string>

class QQuickItem;

namespace Nimbra::Testing {

/// Each shown status badge (an item named "Status_...") under one of the seats ("seat0", "seat1", ...) of `seats`
/// that does not stand in its own seat's place: above, below or beside the picture, it must reach into its own plate's
/// width, and its centre lie nearer its own plate's centre than any other seat's. One line a fault, such as
/// "seat0/Status_Raise: beside the plate's width, 4 away".
std::string StatusesAwayFromTheirSeats(QQuickItem& seats);

/// The item that holds `seat` and the seats beside it, for the checks below.
QQuickItem& SeatsBeside(QQuickItem& seat);

/// Each shown item named `part` under one of the seats of `seats` that does not read as its own seat's: it must touch
/// or reach into its own plate, keep at least `apart` from every other shown plate and lie 12 or more below `bar`, the
/// top bar above them all. One line a fault, such as "seat2/winLoseAmount: 12 from seat1".
std::string PartsAwayFromTheirSeats(QQuickItem& seats, const QString& part, double apart, const QQuickItem& bar);

} // namespace Nimbra::Testing
