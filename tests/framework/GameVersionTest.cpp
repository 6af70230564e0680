/*
 * Opens a scene with a GameVersion for each platform, answers its request to the portal, and
 * checks the label, whether a download is offered, and which address the button opens. The
 * platform has to be chosen before the scene opens, because the installer copies it into
 * GameVersion while it sets up its bindings.
 */
#include "framework/portal/GameVersion.h"
#include "WidgetsFixture.h"

namespace Nimbra {
namespace {

using enum GameVersion::GamePlatform;

struct VersionScene : Installer {
    using Installer::Installer;

    void InstallBindings() override {
        Version.Construct(GetPlatform().Http, GetPlatform().Device);
        Version.gamePlatform = BuiltFor;
        Version.gameVersionAndroid = "2.0 a";
        Version.gameVersionGoogleplay = "3.0";
    }

    // Static, so that a test can set it before the installer exists.
    static inline GameVersion::GamePlatform BuiltFor;
    GameVersion Version{*this, "version"};
};

using GameVersionTest = Testing::WidgetsFixture<VersionScene>;

TEST_F(GameVersionTest, OffersTheDownloadOnlyWhenThePortalNamesAnotherVersion) {
    // Spaces are ignored in the comparison but case counts, and a failed request offers nothing.
    // For googleplay the reply is compared with 3.0, although the label shows 1.0.0. On windows
    // the dialog appears, but its button opens no address.
    const struct {
        GameVersion::GamePlatform Platform;
        const char* Field;
        const char* Label;
        const char* Reply; // Null for a failure.
        bool IsOffered;
        QStringList Opened;
    } cases[] = {
        {android, "android", "VERSION 2.0 a", " 2. 0a", false},
        {android, "android", "VERSION 2.0 a", nullptr, false},
        {android, "android", "VERSION 2.0 a", "2.0 A", true, {"https://portal.test/download/Nimbra.apk"}},
        {googleplay, "googleplay", "VERSION 1.0.0", "3.0", false},
        {googleplay, "googleplay", "VERSION 1.0.0", "1.0.0", true, {"market://details?id=app.nimbra.client"}},
        {windows, "", "", "1", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        VersionScene::BuiltFor = expected.Platform;
        Open();
        const auto request = App.Http.Last("CheckGameVersion");
        EXPECT_EQ(request.Field("platform"), expected.Field);
        EXPECT_EQ(App.Text("versionText"), expected.Label);

        expected.Reply ? request.Reply(expected.Reply) : request.Fail();
        ASSERT_EQ(App.IsShown("dialogBoxGameVersion"), expected.IsOffered);
        if (expected.IsOffered)
            App.Tap("downloadButton");
        // Takes the list and leaves it empty, so that one case's address cannot show up in the
        // next.
        EXPECT_EQ(std::exchange(App.Device.OpenedUrls, {}), expected.Opened);
    }
}

} // namespace
} // namespace Nimbra
