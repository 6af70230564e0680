/*
 * Drives the picture loader with a fake HTTP client and judges it by the colour that reaches the
 * screen. Loading a profile takes two requests: a lookup that replies with an address, and a fetch
 * of the picture found there. The tests hold replies back and give them in an order of their own.
 */
#include "framework/ui/PictureLoader.h"
#include "WidgetsFixture.h"
#include "engine/scene/Stage.h"

#include <QQuickWindow>

namespace Nimbra {
namespace {

struct AvatarScene : Installer {
    using Installer::Installer;
    PictureLoader Avatar{*this, "avatar"};
};

class PictureLoaderTest : public Testing::WidgetsFixture<AvatarScene> {
protected:
    static QImage Portrait(const QColor& color) {
        QImage image(30, 10, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }

    /// The colour on the screen in the middle of the avatar.
    QColor Shown() {
        App.Step();
        return App.GetStage().GetWindow().Native().grabWindow().pixelColor(740, 80);
    }

    // The scene must be open before Default is read from the screen, and members are initialised
    // in this order.
    PictureLoader& Avatar = Open().Avatar;
    const QColor Default = Shown();
};

TEST_F(PictureLoaderTest, ALateReplyNeverLandsOnASeatThatChangedHands) {
    Avatar.LoadProfileOf(App.Http, "ann");
    const auto lookupOfAnn = App.Http.Last();
    Avatar.LoadProfileOf(App.Http, "bob");
    App.Http.Last().Reply("https://pictures.test/bob.png");
    Avatar.LoadProfileOf(App.Http, "cy");
    App.Http.Last().Reply("https://pictures.test/cy.png");

    App.Http.Last("cy.png").ReplyWithPicture(Portrait(Qt::green));
    // Bob's picture comes last, but the seat is cy's by now, so it must not replace the green one.
    App.Http.Last("bob.png").ReplyWithPicture(Portrait(Qt::red));
    EXPECT_FALSE(lookupOfAnn.IsPending());
    EXPECT_EQ(Shown(), Qt::green);

    // The same name keeps its picture even when the lookup fails. A new name brings back the
    // default at once, before any reply.
    Avatar.LoadProfileOf(App.Http, "cy");
    App.Http.Last().Fail();
    EXPECT_EQ(Shown(), Qt::green);
    Avatar.LoadProfileOf(App.Http, "dee");
    EXPECT_EQ(Shown(), Default);
}

TEST_F(PictureLoaderTest, FetchesOnlyWebAddressesAndIgnoresFailures) {
    // An empty address, a bare file name and local schemes must not lead to a request.
    for (const char* url : {"", "default.jpg", "file:///etc/passwd", "qrc:/art/avatars/0.svg"})
        Avatar.Load(App.Http, url);
    EXPECT_TRUE(App.Http.Calls.empty());

    Avatar.Load(App.Http, "https://pictures.test/a.png");
    App.Http.Last().ReplyWithPicture(Portrait(Qt::blue));
    Avatar.Replace(App.Http, "https://pictures.test/b.png");
    // The reply arrives but is no image, so the blue picture stays.
    App.Http.Last().Reply("no picture");
    EXPECT_EQ(Shown(), Qt::blue);
}

} // namespace
} // namespace Nimbra
