/*
 * Checks that a value outlives the object that stored it, and that wiping the store spares
 * settings kept beside it.
 */
#include "engine/platform/StoredSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace Nimbra {
namespace {

TEST(StoredSettings, OutliveTheAppAndAWipeSparesOthers) {
    const QTemporaryDir home;
    // Has to come before the first QSettings is made, as those that already exist keep their old
    // path.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    QSettings neighbour(QSettings::IniFormat, QSettings::UserScope, "Nimbra");
    neighbour.setValue("shared", "kept");

    MakeStoredSettings()->Set("game_language", "TH");
    EXPECT_EQ(MakeStoredSettings()->Get("game_language"), "TH");
    MakeStoredSettings()->DeleteAll();
    EXPECT_FALSE(MakeStoredSettings()->Get("game_language"));
    EXPECT_EQ(neighbour.value("shared"), "kept");
}

} // namespace
} // namespace Nimbra
