/*
 * Opens sample scenes through the driver, works their controls, and checks that drawing stops once
 * nothing changes. AddSamples registers the scenes while the fixture builds its driver, so a test
 * can open them by name. ExpectRest comes last in a test, because it counts the frames drawn after
 * the latest change.
 */
#include "support/Driver.h"

#include <QDirIterator>
#include <QSvgRenderer>

namespace Nimbra {
namespace {

void AddSamples(SceneCatalogue& scenes) {
    scenes.Add("SampleTable", "FrameworkTests/SampleTable");
    scenes.Add("SampleControls", "FrameworkTests/SampleControls");
    scenes.Add("ArtSheet", "FrameworkTests/ArtSheet");
}

class Look : public testing::Test {
protected:
    void ExpectRest() {
        std::ignore = _driver.FramesDrawnDuring(0.2s); // What has just changed is still to be drawn.
        // A single frame here means that something still asks for redraws, such as an endless
        // animation.
        EXPECT_EQ(_driver.FramesDrawnDuring(0.7s), 0);
    }

    Testing::Driver _driver{AddSamples};
};

TEST_F(Look, EveryPictureCanBeDrawn) {
    for (QDirIterator files(":/art", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        EXPECT_TRUE(QSvgRenderer(file).isValid()) << qPrintable(file);
    }
}

TEST_F(Look, TheSharedArtLiesOnOneSheet) {
    _driver.Open("ArtSheet");
    _driver.Screenshot("look-art");
    ExpectRest();
}

TEST_F(Look, ATableDrawsNothingAtRest) {
    _driver.Open("SampleTable");
    _driver.Screenshot("look-table");
    ExpectRest();
}

TEST_F(Look, ControlsTakeInputAndThenRest) {
    _driver.Open("SampleControls");
    _driver.Tap("toggle");
    _driver.Slide("slider", 0.75);
    _driver.Type("nameField", "Ayu");

    EXPECT_TRUE(_driver.Find("toggle").Get("checked").toBool());
    // A slide need not land exactly, so 0.73 to 0.77 will do.
    EXPECT_NEAR(_driver.Find("slider").Get("value").toDouble(), 0.75, 0.02);
    EXPECT_EQ(_driver.Text("nameField"), "Ayu");
    _driver.Screenshot("look-controls");
    ExpectRest();
}

TEST_F(Look, ADialogAndTheLoadingCoverBlockTheScene) {
    _driver.Open("SampleControls");
    for (const QString overlay : {"dialog", "cover"}) {
        _driver.Find(overlay).Show();
        _driver.Screenshot("look-" + overlay);
        // The same button is tapped with the overlay shown and hidden, so a failure here comes
        // from the cover and not from the button.
        EXPECT_ANY_THROW(_driver.Tap("openButton"));

        _driver.Find(overlay).Hide();
        EXPECT_NO_THROW(_driver.Tap("openButton"));
    }
    ExpectRest();
}

} // namespace
} // namespace Nimbra
