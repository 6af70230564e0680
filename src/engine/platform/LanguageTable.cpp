/*
 * Reads language files into one table and looks up texts in it. Add takes the columns from the
 * header, gathers the rows apart and merges them once the whole file has passed. LookUp picks the
 * cell of a language and fills in its parameters.
 */
#include "engine/platform/LanguageTable.h"

namespace Nimbra {
namespace {

// In the order of the Language enum, whose values index both this array and the cells of a row.
constexpr std::array<const char*, Languages.size()> Codes{"EN", "ID", "CN", "TH", "VN", "PT"};

std::size_t IndexOf(Language language) {
    return static_cast<std::size_t>(language);
}

/// The n-th code of the header owns column n, wherever it stands in the header itself.
std::vector<Language> ReadHeader(const QString& line) {
    std::vector<Language> columns;
    for (const QString& cell : line.split('\t')) {
        const auto language = LanguageOfCode(cell);
        // An unknown cell takes up no column: after a header of "key", "EN", "note", "TH", the
        // second translation of each row is TH.
        if (!language)
            continue;
        if (std::ranges::find(columns, *language) != columns.end())
            throw LanguageFileError("the header repeats " + cell.toStdString());
        columns.push_back(*language);
    }
    return columns;
}

/// One pass, so that braces inside a parameter (a player's name, say) are never taken for a placeholder.
QString Fill(QStringView text, const QStringList& parameters) {
    QString filled;
    while (!text.isEmpty()) {
        // A doubled brace gives one: "{{0}}" comes out as "{0}", whatever the parameters.
        if (text.startsWith(u"{{") || text.startsWith(u"}}")) {
            filled += text.front();
            text = text.sliced(2);
            continue;
        }
        // What is no valid index stays as written: with two parameters {1} is replaced by the
        // second, while {2} and {} are kept.
        if (const qsizetype close = text.startsWith('{') ? text.indexOf('}') : -1; close > 0) {
            bool isNumber = false;
            const qsizetype index = text.sliced(1, close - 1).toUInt(&isNumber);
            if (isNumber && index < parameters.size()) {
                filled += parameters[index];
                text = text.sliced(close + 1);
                continue;
            }
        }
        filled += text.front();
        text = text.sliced(1);
    }
    return filled;
}

} // namespace

QString LanguageCode(Language language) {
    return Codes.at(IndexOf(language));
}

std::optional<Language> LanguageOfCode(const QString& code) {
    const auto* found = std::ranges::find(Languages, code, LanguageCode);
    return found == Languages.end() ? std::nullopt : std::optional(*found);
}

void LanguageTable::Add(const QString& file) {
    // Skipping empty parts makes one break of a CR LF pair and drops blank lines, so the header is
    // the first line with content.
    const QStringList lines = QString(file).replace('\r', '\n').split('\n', Qt::SkipEmptyParts);
    const std::vector<Language> columns = ReadHeader(lines.value(0));

    QHash<QString, Translations> added;
    for (const QString& line : lines) {
        if (!line.startsWith('^'))
            continue;
        QStringList cells = line.split('\t');
        const QString key = cells.takeFirst();
        if (_rows.contains(key) || added.contains(key))
            throw LanguageFileError(key.toStdString() + " is defined twice");
        // The key is already taken off, so this counts translations alone. Surplus cells are
        // ignored.
        if (cells.size() < std::ssize(columns))
            throw LanguageFileError(key.toStdString() + " has too few cells");

        Translations& translations = added[key];
        for (const Language language : columns) {
            QString cell = cells.takeFirst();
            // A blank stands for an empty cell, so that it counts as present; a null string means
            // that the file lacks the language.
            translations[IndexOf(language)] = cell.isEmpty() ? QStringLiteral(" ") : cell.replace(u"\\n"_qs, u"\n"_qs);
        }
    }
    _rows.insert(added);
}

bool LanguageTable::Has(Language language, const QString& key) const {
    const auto row = _rows.find(key);
    return row != _rows.end() && !row->at(IndexOf(language)).isNull();
}

QString LanguageTable::LookUp(Language language, const QString& key, const QStringList& parameters) const {
    if (!Has(language, key))
        return key.isEmpty() ? QString() : "Translation missing for " + key;
    const QString& translation = _rows.find(key)->at(IndexOf(language));
    // Without parameters the text skips Fill, so doubled braces stay doubled.
    return parameters.isEmpty() ? translation : Fill(translation, parameters);
}

} // namespace Nimbra
