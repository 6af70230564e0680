/*
 * Holds the current language and translates keys through one shared table. The constructor loads
 * the table from the app's resources, Prepare chooses the language, and SetLanguage stores and
 * announces it. Tr and the translator installed in Qt end in the same look-up, so both follow the
 * current language.
 */
#include "engine/platform/Localization.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/StoredSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace Nimbra {
namespace {

constexpr auto StoredLanguageKey = "game_language";

/// Answers Qt's look-ups of our keys, and leaves Qt's own texts alone.
class KeyTranslator final : public QTranslator {
public:
    // A QTranslator without a loaded file counts as empty, but this one answers from the table.
    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        // A null string tells Qt that this translator has no answer.
        return IsKey(text) ? Tr(text) : QString();
    }
};

Language LanguageOfSystem(QLocale::Language language) {
    switch (language) {
    case QLocale::Indonesian: return Language::ID;
    case QLocale::Chinese: return Language::CN;
    case QLocale::Thai: return Language::TH;
    case QLocale::Vietnamese: return Language::VN;
    case QLocale::Portuguese: return Language::PT;
    default: return Language::EN;
    }
}

} // namespace

Localization::Localization() {
    // Sorted by name, so that of two files with the same key the first is kept and the later one
    // is refused whole. The error is caught per file, and the others still load.
    for (const QFileInfo& entry : QDir(":/lang").entryInfoList({"*.tsv"}, QDir::Files, QDir::Name)) {
        try {
            QFile file(entry.filePath());
            file.open(QIODevice::ReadOnly);
            _table.Add(QString::fromUtf8(file.readAll()));
        } catch (const LanguageFileError& error) {
            Log::Error(QString("The language file %1 cannot be read: %2").arg(entry.fileName(), error.what()));
        }
    }
}

Localization::~Localization() = default;

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

void Localization::Prepare(IStoredSettings& stored, IDevice& device) {
    // Set before the language is chosen, so that the choice is stored: the system's language
    // counts only while no code is stored.
    _stored = &stored;
    if (!_translator) {
        _translator = std::make_unique<KeyTranslator>();
        QCoreApplication::installTranslator(_translator.get());
    }
    if (const auto code = stored.Get(StoredLanguageKey))
        SetLanguage(*code);
    else
        SetLanguage(LanguageOfSystem(device.SystemLanguage()));
}

void Localization::Release(const IStoredSettings& stored) {
    // After Prepare with a second store, releasing the first leaves the second in use.
    if (_stored == &stored)
        _stored = nullptr;
}

void Localization::SetLanguage(Language language) {
    // Catches a number cast to Language, such as 9, for which LanguageCode would throw.
    if (std::ranges::find(Languages, language) == Languages.end()) {
        Log::Error(QString("Language %1 not recognized! Using default language.").arg(static_cast<int>(language)));
        language = Language::EN;
    }
    _language = language;
    if (_stored)
        _stored->Set(StoredLanguageKey, LanguageCode(language));
    // Raised last, so that subscribers already translate into the new language, and raised even
    // when it is the same as before.
    OnLanguageChanged.Raise(language);
}

void Localization::SetLanguage(const QString& code) {
    // An unknown code, also one read from the store, gives English and not the system's language.
    SetLanguage(LanguageOfCode(code).value_or(Language::EN));
}

QString Tr(const QString& key, const QStringList& parameters) {
    const Localization& localization = Localization::Instance();
    return localization.Table().LookUp(localization.CurrentLanguage(), key, parameters);
}

bool IsKey(const QString& text) {
    return text.startsWith('^');
}

QString TrIfKey(const QString& text) {
    return IsKey(text) ? Tr(text) : text;
}

} // namespace Nimbra
