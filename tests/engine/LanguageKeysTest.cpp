/*
 * Reads the project's own files as text and checks its translations without running the program.
 * First each table below assets/lang is loaded and its keys are checked in every language; then
 * the sources are searched for quoted keys, which must all be in the loaded tables. The order
 * matters, as the second step relies on the complete table.
 */
#include "engine/platform/LanguageTable.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <gmock/gmock.h>

namespace Nimbra {
namespace {

/// The text of every file of the project below `folder` that matches `patterns`, by path.
std::map<std::string, QString> ReadFiles(const QString& folder, const QStringList& patterns) {
    std::map<std::string, QString> texts;
    QDirIterator paths(NIMBRA_SOURCE_DIR "/" + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (paths.hasNext()) {
        QFile file(paths.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        texts[file.fileName().toStdString()] = QString::fromUtf8(file.readAll());
    }
    return texts;
}

QSet<QString> FindAll(const QString& text, const QString& pattern) {
    QSet<QString> found;
    for (const auto& match : QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

void ExpectTranslated(const LanguageTable& table, const QString& key) {
    // Sets of numbers are compared, so a translation may reorder or repeat its parameters: "{1} of
    // {0}" matches "{0}: {1}".
    const auto placeholders = [&](Language language) { return FindAll(table.LookUp(language, key), R"(\{(\d+)\})"); };
    for (const Language language : Languages) {
        const std::string name = (key + " in " + LanguageCode(language)).toStdString();
        if (!table.Has(language, key) || table.LookUp(language, key).trimmed().isEmpty())
            ADD_FAILURE() << name << " has no translation";
        else if (placeholders(language) != placeholders(Language::EN))
            ADD_FAILURE() << name << " has other parameters than in English";
    }
}

TEST(LanguageKeys, EveryKeyInUseIsDefinedOnceAndInEveryLanguage) {
    LanguageTable table;
    for (const auto& [path, text] : ReadFiles("assets/lang", {"*.tsv"})) {
        ASSERT_NO_THROW(table.Add(text)) << path;
        // Only lines that start with a caret hold keys, which leaves out headers and comments; the
        // key ends at the first tab.
        for (const QString& key : FindAll(text, R"(^(\^[^\t\r\n]*))"))
            ExpectTranslated(table, key);
    }
    // A wrong folder yields no files and no error, so without this check the test could pass after
    // looking at nothing.
    ASSERT_TRUE(table.Has(Language::EN, "^ok")) << "the project's files were not found";

    // Keys in whole-line comments need not exist. A comment after code on the same line is still
    // searched.
    const QRegularExpression commentLine(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    for (const char* folder : {"src", "standin"}) {
        for (auto& [path, text] : ReadFiles(folder, {"*.cpp", "*.h", "*.qml"})) {
            // The quotes must enclose the key and nothing else, so a key pieced together at run
            // time is not found here.
            for (const QString& key : FindAll(text.remove(commentLine), R"re("(\^\w+)")re"))
                EXPECT_TRUE(table.Has(Language::EN, key)) << key.toStdString() << " is missing; " << path << " uses it";
        }
    }
}

} // namespace
} // namespace Nimbra
