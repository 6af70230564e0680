#pragma once

#include "engine/core/Event.h"
#include "engine/platform/LanguageTable.h"

#include <QStringList>

#include <memory>

class QTranslator;

namespace Nimbra {

class IDevice;
class IStoredSettings;

/// The process's language table and current language. QML's qsTr("^key") makes the same lookup as Tr.
class Localization {
public:
    /// Reads every file of assets/lang at first use. The language is English until Prepare has run.
    static Localization& Instance();

    /// Chooses the stored language, or else the device's, and keeps every later choice in `stored` until `Release`.
    void Prepare(IStoredSettings& stored, IDevice& device);
    /// Forgets `stored`, which is going away, if it is the one that Prepare was given. A later choice is not stored.
    void Release(const IStoredSettings& stored);

    Language CurrentLanguage() const { return _language; }
    /// Stores the choice and notifies, even when it is the current language already.
    void SetLanguage(Language language);
    /// A text that is not one of the six codes chooses English.
    void SetLanguage(const QString& code);

    const LanguageTable& Table() const { return _table; }

    Event<Language> OnLanguageChanged;

private:
    Localization();
    ~Localization();

    LanguageTable _table;
    Language _language = Language::EN;
    IStoredSettings* _stored = nullptr;
    std::unique_ptr<QTranslator> _translator;
};

/// The translation of `key` ("^call") in the current language, with `parameters` in place of {0}, {1} and so on.
QString Tr(const QString& key, const QStringList& parameters = {});

/// Whether `text` has the form of a key, that is, begins with "^".
bool IsKey(const QString& text);

/// For a server's reason, which may be a key or a finished sentence: translates a key and keeps anything else.
QString TrIfKey(const QString& text);

} // namespace Nimbra
