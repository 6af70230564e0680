#pragma once

#include <QStringView>

namespace Nimbra::LevenshteinDistance {

/// How many characters must be added, removed or replaced to turn `s` into `t`. Case counts.
int Compute(QStringView s, QStringView t);

} // namespace Nimbra::LevenshteinDistance
