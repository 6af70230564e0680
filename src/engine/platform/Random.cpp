/*
 * Draws whole and real numbers from a Qt generator behind `IRandom`, seeded by the caller or,
 * without a seed, from the system's generator.
 */
#include "engine/platform/Random.h"

#include <QRandomGenerator>

namespace Nimbra {
namespace {

class Random final : public IRandom {
public:
    explicit Random(std::uint32_t seed) : _generator(seed) {}

    int Int(int lowest, int highest) override {
        if (highest <= lowest)
            return lowest;
        // The generator leaves out its upper bound, hence the 1; in 64 bits the sum cannot
        // overflow at the largest int.
        return static_cast<int>(_generator.bounded(qint64{lowest}, qint64{highest} + 1));
    }

    double Real(double lowest, double highest) override {
        return lowest + (highest - lowest) * _generator.generateDouble();
    }

private:
    QRandomGenerator _generator;
};

} // namespace

std::unique_ptr<IRandom> MakeRandom() {
    return MakeRandom(QRandomGenerator::system()->generate());
}

std::unique_ptr<IRandom> MakeRandom(std::uint32_t seed) {
    return std::make_unique<Random>(seed);
}

} // namespace Nimbra
