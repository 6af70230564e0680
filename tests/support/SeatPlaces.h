#pragma once

#include <string>

class QQuickItem;

namespace Nimbra::Testing {

/// Each shown status badge (an item named "Status_...") under one of the seats ("seat0", "seat1", ...) of `seats`
/// that does not stand in its own seat's place: above, below or beside the picture, it must reach into its own plate's
/// width, and its centre lie nearer its own plate's centre than any other seat's. One line a fault, such as
/// "seat0/Status_Raise: beside the plate's width, 4 away".
std::string StatusesAwayFromTheirSeats(QQuickItem& seats);

} // namespace Nimbra::Testing
