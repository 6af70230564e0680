#pragma once

#include <QString>

class QObject;
class QQuickItem;

namespace Nimbra::Detail {

/// The nearest item or other object below `root` with this name, leaving out what templates have spawned.
QObject* FindNearest(QQuickItem& root, QStringView name);

/// The 1280 x 720 item that `item` is on.
QQuickItem& CanvasOf(QQuickItem& item);

} // namespace Nimbra::Detail
