/*
 * Puts named values in place with FakeSettings and checks what Settings::Current() and
 * SettingProblems() make of them. The fake has to exist before the settings are asked for, so the
 * tests make a new one for each set of values.
 */
#include "engine/scene/Application.h"
#include "support/FakeSettings.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

using Testing::FakeSettings;

TEST(Settings, OtherAddressesFollowThePortalUnlessSet) {
    const FakeSettings site({{"NIMBRA_PORTAL_URL", "http://127.0.0.1:8480/"},
                             {"NIMBRA_MAKER_URL", "https://maker.test/"},
                             {"NIMBRA_MASTER_SECURE", "0"}});
    const Settings& settings = Settings::Current();
    EXPECT_TRUE(settings.Problems.isEmpty());
    EXPECT_EQ(settings.HomeUrl, "http://127.0.0.1:8480");
    EXPECT_EQ(settings.DownloadUrl, "http://127.0.0.1:8480/download/Nimbra.apk");
    EXPECT_EQ(settings.MakerUrl, "https://maker.test");
    EXPECT_FALSE(settings.MasterSecure);
}

TEST(Settings, ABadSettingGivesOneLineThatNamesIt) {
    const std::pair<QString, QString> cases[] = {
        {"NIMBRA_PORTAL_URL", ""},
        {"NIMBRA_PORTAL_URL", "portal.test"},
        {"NIMBRA_PORTAL_URL", "https://portal.test/?a=b"},
        {"NIMBRA_PORTAL_SCRIPT_PATH", "script"},
        {"NIMBRA_PORTAL_SECRET", ""},
        {"NIMBRA_IP_SERVICE_URL", "file:///etc/hostname"},
        {"NIMBRA_MASTER_HOST", "master.test:8443"},
        {"NIMBRA_MASTER_HOST", "user@master.test"},
        {"NIMBRA_MASTER_SECURE", "yes"},
        {"NIMBRA_HOME_URL", "ftp://home.test"},
    };
    for (const auto& [name, value] : cases) {
        const FakeSettings site({{name, value}});
        const QStringList problems = Settings::Current().Problems;
        // Exactly one, even when the portal's address is bad: the addresses that follow from it
        // must not add complaints of their own.
        ASSERT_EQ(problems.size(), 1) << (name + "=" + value).toStdString();
        EXPECT_THAT(problems[0].toStdString(),
                    testing::HasSubstr(name.toStdString() + (value.isEmpty() ? " is missing" : " is malformed")));
    }
}

TEST(Settings, TheSceneOfThePokerTablesMustBeOneThatExists) {
    SceneCatalogue catalogue;
    catalogue.Add("WidePoker", "Poker/WidePokerScene");
    const FakeSettings known({{"NIMBRA_POKER_SCENE", "WidePoker"}});
    EXPECT_TRUE(SettingProblems(Settings::Current(), catalogue).isEmpty());

    // Made while the first fake still lives, and its value is the one that counts. It differs from
    // the catalogue's name in one letter's case, which is enough to be refused.
    const FakeSettings unknown({{"NIMBRA_POKER_SCENE", "Widepoker"}});
    const QStringList problems = SettingProblems(Settings::Current(), catalogue);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_THAT(problems[0].toStdString(), testing::HasSubstr("NIMBRA_POKER_SCENE is malformed"));
}

} // namespace
} // namespace Nimbra
