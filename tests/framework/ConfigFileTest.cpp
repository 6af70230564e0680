/*
 * Lets ConfigReader create, read and complete a real file in a temporary folder. Config serves as
 * both the source of the path and the source of the default values.
 */
#include "framework/gameclient/ConfigFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Nimbra {
namespace {

struct Config : IConfigFilePath, IConfigSource {
    QTemporaryDir Folder;

    QString Path() const override { return Folder.filePath("config.txt"); }
    std::vector<ConfigValue> ConfigValues() const override { return {{"url", "none"}, {"port", "1"}}; }

    QByteArray Content() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST(ConfigFile, IsCreatedReadAndCompleted) {
    const Config config;
    const ConfigReader reader(config, config);
    EXPECT_EQ(reader.ReadConfig().at("url"), "none");
    EXPECT_EQ(config.Content(), "[url]=[none]\n[port]=[1]\n");

    QFile file(config.Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first of two equal keys wins, and a value may contain an equals sign. The unknown key
    // stays in the file but out of the result, the blank line goes, and the missing port is
    // appended with its default.
    file.write("[url]=[a=b]\n  \n[url]=[later]\n[other]=[x]");
    file.close();
    EXPECT_EQ(reader.ReadConfig(), (std::map<QString, QString>{{"url", "a=b"}, {"port", "1"}}));
    EXPECT_EQ(config.Content(), "[url]=[a=b]\n[url]=[later]\n[other]=[x]\n[port]=[1]\n");
}

} // namespace
} // namespace Nimbra
