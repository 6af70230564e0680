#pragma once

#include <functional>
#include <string>

class QQuickItem;
class QString;

namespace Nimbra::Testing {

/// Each shown status badge (an item named "Status_...") under one of the seats ("seat0", "seat1", ...) of `seats`
/// that does not stand in its own seat's place: above, below or beside the picture, it must reach into its own plate's
/// width, and its centre lie nearer its own plate's centre than any other seat's. One line a fault, such as
/// "seat0/Status_Raise: beside the plate's width, 4 away".
std::string StatusesAwayFromTheirSeats(QQuickItem& seats);

/// The same for each shown item under a seat whose name `isOwned` accepts, such as a result or a points pill.
std::string ItemsAwayFromTheirSeats(QQuickItem& seats, const std::function<bool(const QString&)>& isOwned);

} // namespace Nimbra::Testing
