/*
 * Catches what the loggers write to the engine log and matches it line by line against patterns.
 * The fixture swaps the log's sink for one that sorts lines by level, and its destructor puts the
 * former sink back, so later tests log as before.
 */
#include "framework/logging/Logger.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace Nimbra::Tarn::Logger {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class Loggers : public testing::Test {
protected:
    ~Loggers() override { Log::Redirect(_previous); }

    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    // Declared after both vectors, which therefore exist before the sink can fill them.
    Log::Sink _previous = Log::Redirect([this](Log::Level level, const QString& text) {
        (level == Log::Level::Error ? _errors : _lines).push_back(text.toStdString());
    });
};

TEST_F(Loggers, AlignLevelsAndNameTheOwner) {
    DebugLogger("Owner").Info("100%1");
    DebugLogger().Trace("bare");
    DebugLogger().Fatal(std::runtime_error("broken"));
    EXPECT_THAT(_lines,
                ElementsAre(MatchesRegex(R"(\[Info  \| .+\] Owner - 100%1)"), MatchesRegex(R"(\[Trace \| .+\] bare)")));
    EXPECT_THAT(_errors, ElementsAre(MatchesRegex(R"(\[Fatal \| .+\] broken)"), MatchesRegex("Stack trace: .*")));
}

TEST_F(Loggers, ForReleaseStartAtInfoAndUseTheNormalLog) {
    ReleaseLogger().Debug("dropped");
    ReleaseLogger().Error("kept");
    // The label says Error, but the line arrives below the engine's error level, hence in _lines.
    EXPECT_THAT(_lines, ElementsAre(MatchesRegex(R"(\[Error \| .+\] kept)")));
}

} // namespace
} // namespace Nimbra::Tarn::Logger
