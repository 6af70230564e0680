#include "framework/ui/LevenshteinDistance.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace Nimbra::LevenshteinDistance {

int Compute(QStringView s, QStringView t) {
    // row[j] is the distance from the part of `s` seen so far to the first j characters of `t`.
    std::vector<int> row(t.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar character : s) {
        int diagonal = row[0]++;
        for (qsizetype j = 1; j <= t.size(); ++j) {
            const int replacing = diagonal + (character == t[j - 1] ? 0 : 1);
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, replacing}));
        }
    }
    return row.back();
}

} // namespace Nimbra::LevenshteinDistance
