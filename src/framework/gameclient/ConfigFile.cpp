/*
 * Keeps a settings file in step with the defaults that its source declares. `ReadConfig` starts
 * from those defaults and lets the file's values replace them; keys that the file lacks are
 * appended through the writer, and an absent file is created whole. Both kinds of write go through
 * `WriteLines`, which rewrites the entire file but keeps the lines already there, declared or not,
 * except blank ones.
 */
#include "framework/gameclient/ConfigFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace Nimbra {
namespace {

[[noreturn]] void ThrowFileError(const QFileDevice& file) {
    throw std::runtime_error((file.fileName() + ": " + file.errorString()).toStdString());
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        ThrowFileError(file);
    return QString::fromUtf8(file.readAll()).split('\n');
}

void WriteLines(const QString& path, QStringList lines, const std::vector<ConfigValue>& appended) {
    for (const ConfigValue& entry : appended)
        lines.append(entry.ToString());
    // A file that ends in a newline splits into one extra empty line; if it were kept, each
    // rewrite would add a blank line.
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });

    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        ThrowFileError(file);
    for (const QString& line : lines)
        file.write(line.toUtf8() + '\n');
    // `QSaveFile` replaces the old file only here, so an earlier failure leaves that file as it
    // was. A failed write also shows up here.
    if (!file.commit())
        ThrowFileError(file);
}

/// Keeps the first occurrence of each key.
std::map<QString, QString> ReadEntries(const QString& path) {
    std::map<QString, QString> entries;
    for (QString line : ReadLines(path)) {
        line.remove('[').remove(']');
        // The line "[url]=[a=b]" has become "url=a=b" by now: the key is the part before the first
        // '=' and the value is the whole rest, "a=b".
        if (line.contains('='))
            entries.emplace(line.section('=', 0, 0), line.section('=', 1));
    }
    return entries;
}

} // namespace

QString BuildConfigFilePath::Path() const {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(_fileName.ConfigFileName());
}

QString EditorConfigFilePath::Path() const {
    return QDir::home().filePath("Nimbra/" + _fileName.ConfigFileName());
}

void ConfigWriter::CreateOrOverrideConfigFileWithDefaultValue() const {
    WriteLines(_filePath.Path(), {}, _source.ConfigValues());
}

void ConfigWriter::WriteMissingConfig(const std::vector<ConfigValue>& missingConfigs) const {
    WriteLines(_filePath.Path(), ReadLines(_filePath.Path()), missingConfigs);
    for (const ConfigValue& entry : missingConfigs)
        Tarn::Logger::GlobalLogger.Info("ConfigWriter - Written missing config: " + entry.ToString());
}

std::map<QString, QString> ConfigReader::ReadConfig() const {
    std::map<QString, QString> values;
    for (const ConfigValue& entry : _source.ConfigValues())
        values.emplace(entry.Key, entry.Value);

    if (!QFile::exists(_filePath.Path())) {
        _logger.Info("There is no config file; creating one and using the default values.");
        _writer.CreateOrOverrideConfigFileWithDefaultValue();
        return values;
    }

    _logger.Info("Found the config file; reading its values.");
    const auto stored = ReadEntries(_filePath.Path());
    std::vector<ConfigValue> missing;
    // Goes by the declared keys, so a stored key that the source does not declare is left out of
    // the result.
    for (const ConfigValue& entry : _source.ConfigValues()) {
        if (const auto found = stored.find(entry.Key); found != stored.end())
            values[entry.Key] = found->second;
        else
            missing.push_back(entry);
    }
    if (!missing.empty())
        _writer.WriteMissingConfig(missing);
    return values;
}

} // namespace Nimbra
