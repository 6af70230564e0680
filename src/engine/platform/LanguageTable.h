#pragma once

#include <QHash>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>

namespace Nimbra {

enum class Language { EN, ID, CN, TH, VN, PT };

inline constexpr std::array Languages{Language::EN, Language::ID, Language::CN,
                                      Language::TH, Language::VN, Language::PT};

/// "EN", "ID" and so on. The portal's addresses take it in lower case.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(const QString& code);

struct LanguageFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The translations of every key.
///
/// A language file is TAB-separated UTF-8. Its first line names the languages of the columns after the key's. Lines
/// that begin with "^" hold a key and its translations, in which \n is a line break; all other lines are comments.
class LanguageTable {
public:
    /// Merges one file. A repeated key or language, or a short line, throws LanguageFileError and adds nothing.
    void Add(const QString& file);

    bool Has(Language language, const QString& key) const;

    /// With parameters, {0} is the first of them, and {{ and }} are braces. An unknown key gives a text that says so.
    QString LookUp(Language language, const QString& key, const QStringList& parameters = {}) const;

private:
    /// By language; null where the key's file lacks the language.
    using Translations = std::array<QString, Languages.size()>;
    QHash<QString, Translations> _rows;
};

} // namespace Nimbra
