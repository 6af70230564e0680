/*
 * Checks that Log::Catching turns an exception into a false result and a log entry, caught by a
 * temporarily redirected log.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Nimbra {

TEST(Log, AnErrorThrownByAHandlerIsLoggedAndGoesNoFurther) {
    QString logged;
    const auto previous = Log::Redirect([&](Log::Level, const QString& text) { logged = text; });
    EXPECT_FALSE(Log::Catching([] { throw std::runtime_error("no such seat"); }));
    Log::Redirect(previous);
    EXPECT_TRUE(logged.contains("no such seat"));
}

} // namespace Nimbra
