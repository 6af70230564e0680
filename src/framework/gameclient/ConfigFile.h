#pragma once

#include "framework/logging/Logger.h"

#include <map>
#include <vector>

/// Configuration files of one "[key]=[value]" a line. The app itself has none; its settings are built in.
namespace Nimbra {

struct ConfigValue {
    QString Key;
    QString Value;

    QString ToString() const { return QStringLiteral("[%1]=[%2]").arg(Key, Value); }
};

class IConfigFileName {
public:
    virtual ~IConfigFileName() = default;
    virtual QString ConfigFileName() const = 0;
};

class IConfigFilePath {
public:
    virtual ~IConfigFilePath() = default;
    virtual QString Path() const = 0;
};

/// Declares the keys and their defaults.
class IConfigSource {
public:
    virtual ~IConfigSource() = default;
    virtual std::vector<ConfigValue> ConfigValues() const = 0;
};

/// The file in the app's data folder.
class BuildConfigFilePath final : public IConfigFilePath {
public:
    explicit BuildConfigFilePath(const IConfigFileName& fileName) : _fileName(fileName) {}
    QString Path() const override;

private:
    const IConfigFileName& _fileName;
};

/// The file in the folder "Nimbra" of the developer's home.
class EditorConfigFilePath final : public IConfigFilePath {
public:
    explicit EditorConfigFilePath(const IConfigFileName& fileName) : _fileName(fileName) {}
    QString Path() const override;

private:
    const IConfigFileName& _fileName;
};

/// Writes entries, leaving no blank line in the file. Throws when the file cannot be written.
class ConfigWriter {
public:
    ConfigWriter(const IConfigFilePath& filePath, const IConfigSource& source) : _filePath(filePath), _source(source) {}

    void CreateOrOverrideConfigFileWithDefaultValue() const;
    void WriteMissingConfig(const std::vector<ConfigValue>& missingConfigs) const;

private:
    const IConfigFilePath& _filePath;
    const IConfigSource& _source;
};

/// Reads the declared keys, and completes the file with the defaults that it lacks. Throws on a file error.
class ConfigReader {
public:
    ConfigReader(const IConfigFilePath& filePath, const IConfigSource& source) : _filePath(filePath), _source(source) {}

    std::map<QString, QString> ReadConfig() const;

private:
    const IConfigFilePath& _filePath;
    const IConfigSource& _source;
    ConfigWriter _writer{_filePath, _source};
    Tarn::Logger::DebugLogger _logger{"ConfigReader"};
};

} // namespace Nimbra
