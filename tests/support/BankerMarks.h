#pragma once

#include <QRectF>
#include <QStringList>

class QQuickItem;

namespace Nimbra::Testing {

/// Every shown banker's coin on `canvas`, each with what is wrong with its place, one line a fault: empty where each
/// stands in the top right corner beside its seat's picture, at every seat (the top left where the seat's own result
/// starts in the right; beside the cards on the side away from the felt's middle while the table's cards lie over the
/// picture), its top level with the picture's square (or lower, at a seat close under `topBar`), 4 clear of the
/// picture's ring, or 6 clear of the cards that lie over the picture; and no painted thing of the table, beyond a
/// sliver, lies over it or under it. Adds the coins found to `shown`.
QStringList BankerMarkFaults(QQuickItem& canvas, const QRectF& topBar, int& shown);

} // namespace Nimbra::Testing
