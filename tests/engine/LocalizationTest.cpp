/*
 * Checks how translation tables are read and how the process-wide Localization uses them. The
 * LanguageTable tests feed in small tables as text. The LocalizationTest ones call Prepare with
 * fake settings and a fake device to choose a language, then change it and watch subscribers and
 * Qt's own look-up. The instance outlives each test, so the fixture puts English back at the end.
 */
#include "engine/platform/Localization.h"
#include "support/FakeDevice.h"
#include "support/FakeStoredSettings.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace Nimbra {
namespace {

TEST(LanguageTable, ReadsTheFileFormat) {
    LanguageTable table;
    // Line ends of all three kinds are mixed here. The "notes" heading is no language and takes up
    // no column in the rows, so the second text of ^two belongs to ID and the third is ignored. An
    // empty text is kept as a single space, which tells it from a missing one.
    table.Add("\r\nKey\tEN\tnotes\tID\r\n"
              "#^comment\ta\tb\n"
              "stray\ta\tb\r"
              "^two\tone\\ntwo\tsatu\tignored\n"
              "^blank\tfull\t\n");
    EXPECT_EQ(table.LookUp(Language::EN, "^two"), "one\ntwo");
    EXPECT_EQ(table.LookUp(Language::ID, "^two"), "satu");
    EXPECT_EQ(table.LookUp(Language::ID, "^blank"), " ");
    EXPECT_EQ(table.LookUp(Language::TH, "^two"), "Translation missing for ^two");
    EXPECT_EQ(table.LookUp(Language::EN, "stray"), "Translation missing for stray");
    EXPECT_EQ(table.LookUp(Language::EN, ""), "");

    // In turn: ^two is already in the table from the first Add, ^new comes twice, ^new has no text
    // for ID, and EN is named twice.
    for (const char* bad : {"K\tEN\n^new\ta\n^two\tb", "K\tEN\n^new\ta\n^new\tb", "K\tEN\tID\n^new\ta", "K\tEN\tEN"})
        EXPECT_THROW(table.Add(bad), LanguageFileError) << bad;
    // A refused file leaves nothing behind, not even the good rows before the bad one.
    EXPECT_FALSE(table.Has(Language::EN, "^new"));
}

TEST(LanguageTable, FillsParametersInOnePass) {
    LanguageTable table;
    table.Add("Key\tEN\n^key\t{1} {{{0}}} {2} {");
    // Doubled braces become single, so {{{0}}} is a brace, the first parameter and a brace.
    // Inserted text is not scanned again, so its own {0} and \n stay as they are, and so does {2},
    // which has no parameter.
    EXPECT_EQ(table.LookUp(Language::EN, "^key", {"{1}\\n", "{0}"}), "{0} {{1}\\n} {2} {");
    // Without parameters the text comes back untouched, doubled braces included.
    EXPECT_EQ(table.LookUp(Language::EN, "^key"), "{1} {{{0}}} {2} {");
}

class LocalizationTest : public testing::Test {
protected:
    ~LocalizationTest() override { _localization.SetLanguage(Language::EN); }

    // Static, since the process's localization keeps pointing at it.
    static inline Testing::FakeStoredSettings _stored;
    Testing::FakeDevice _device;
    Localization& _localization = Localization::Instance();
};

TEST_F(LocalizationTest, ChoosesTheStoredLanguageOrElseTheDevices) {
    // Codes are case-sensitive. The stored "pt" is unknown and leads to English, not to the
    // device's Thai, which counts only when nothing is stored.
    const std::tuple<QString, QLocale::Language, QString> cases[] = {{"", QLocale::Thai, "TH"},
                                                                     {"", QLocale::French, "EN"},
                                                                     {"PT", QLocale::Thai, "PT"},
                                                                     {"pt", QLocale::Thai, "EN"}};
    for (const auto& [stored, system, expected] : cases) {
        _stored.DeleteAll();
        if (!stored.isEmpty())
            _stored.Set("game_language", stored);
        _device.Locale = system;
        _localization.Prepare(_stored, _device);
        EXPECT_EQ(LanguageCode(_localization.CurrentLanguage()), expected);
        EXPECT_EQ(_stored.Get("game_language"), expected);
    }
}

TEST_F(LocalizationTest, AChangeReachesSubscribersAndQtsOwnLookUp) {
    _localization.Prepare(_stored, _device);
    Scope scope;
    QString heard;
    _localization.OnLanguageChanged.Subscribe(scope, [&] { heard = Tr("^bet_amount", {"5"}); });
    _localization.SetLanguage("PT");
    EXPECT_EQ(heard, "Aposta: 5");
    EXPECT_EQ(QCoreApplication::translate("AnyFile", "^cancel"), "Cancelar");
    // Text without a caret is no key and passes through unchanged.
    EXPECT_EQ(QCoreApplication::translate("AnyFile", "Cancel"), "Cancel");
    EXPECT_EQ(TrIfKey("Table is full"), "Table is full");
    scope.Clear();
}

} // namespace
} // namespace Nimbra
