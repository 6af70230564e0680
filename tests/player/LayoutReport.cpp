/*
 * Collects the layout faults of one table and writes them out as text and pictures. An inspection
 * shows the app at each screen size, drops the excepted findings, merges equal ones into one line
 * and adds to the lines and the counts by rule. The summary is made from those two, and saving
 * writes it as this table's part before joining the parts on disk into one file. Inspect and note
 * first, then save, since what is added later is not in the file.
 */
#include "player/LayoutReport.h"

#include "engine/scene/Stage.h"

#include <QDir>
#include <QLockFile>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>

namespace Nimbra::Testing {
namespace {

/// Words that a table's own rules give as they stand in every language: the Baccarat board's win counters.
const std::map<GameType, QStringList> FixedWords = {{GameType::Baccarat, {"PLAYER", "BANKER", "TIE"}},
                                                    {GameType::BaccaratDealer, {"PLAYER", "BANKER", "TIE"}}};

// Looks at the item itself and then up through its parents. An empty name matches even a null
// item, while any other name fails on null.
bool IsWithinNamed(const QQuickItem* item, const char* name) {
    if (*name == 0)
        return true;
    for (; item; item = item->parentItem()) {
        if (item->objectName() == QLatin1String(name))
            return true;
    }
    return false;
}

} // namespace

// A finding without a cover can match only an exception whose `By` is empty; one with a cover is
// matched by an empty `By` as well.
bool IsExcepted(const LayoutFinding& finding, std::span<const Excepted> exceptions) {
    return std::ranges::any_of(exceptions, [&finding](const Excepted& excepted) {
        return finding.Kind == excepted.Kind && IsWithinNamed(finding.Item, excepted.Within) &&
               (finding.Cover || *excepted.By == 0) && IsWithinNamed(finding.Cover, excepted.By);
    });
}

QString NameOf(QSize screen) {
    return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
}

QStringList SitesOwnAtTheTable(AppDriver& app) {
    const StandIn::RoomInfo& room = app.ServerTable().Info();
    QStringList sitesOwn = {room.Name};
    // Most games have no entry in the table of fixed words and get the room's name alone.
    if (const auto fixed = FixedWords.find(room.Type); fixed != FixedWords.end())
        sitesOwn += fixed->second;
    return sitesOwn;
}

LayoutReport::LayoutReport(QString table, QString folder) : _table(std::move(table)), _folder(std::move(folder)) {}

void LayoutReport::Inspect(AppDriver& app, Language language, const QString& moment) {
    Inspect(app, language, moment, SitesOwnAtTheTable(app));
}

void LayoutReport::Inspect(Driver& app, Language language, const QString& moment, const QStringList& sitesOwn,
                           std::span<const Excepted> exceptions) {
    const QString where = QStringLiteral("%1 %2 %3").arg(_table, LanguageCode(language), moment);
    // The same fault at several sizes is one line.
    std::map<QString, QStringList> sizesOf;
    QStringList lines;
    for (const QSize screen : LayoutScreens) {
        ShowAt(app, screen);
        std::vector<LayoutFinding> findings =
            InspectLayout(app, language == Language::CN || language == Language::TH, sitesOwn);
        std::erase_if(findings, [exceptions](const LayoutFinding& found) { return IsExcepted(found, exceptions); });
        for (const LayoutFinding& finding : findings) {
            // The size is left out of the text, since this line is the key by which findings at
            // different sizes are merged.
            const QString line = NameOf(finding.Kind) + ": " + finding.Line;
            // The map sorts its keys, so this list keeps the order in which the findings were
            // first met.
            if (!sizesOf.contains(line))
                lines.append(line);
            sizesOf[line].append(NameOf(screen));
            // Counts a line only when it is first met: one seen at two sizes adds 1 to its rule,
            // not 2, which keeps the counts in step with `Lines`.
            if (sizesOf[line].size() == 1)
                ++_counts[NameOf(finding.Kind)];
        }
        if (screen != LayoutScreens[2])
            SavePicture(app, findings, QString("%1.%2.%3").arg(LanguageCode(language), moment, NameOf(screen)));
    }
    for (const QString& line : lines) {
        const QStringList& sizes = sizesOf[line];
        // Given all three strings at once, `arg` fills the places in a single pass, so a percent
        // sign within a finding's text is not taken for a place.
        Lines.append(QStringLiteral("%1 %2: %3").arg(where, sizes.size() == 3 ? "all sizes" : sizes.join(','), line));
    }
}

// Unlike an inspection, this merges nothing: the same line noted twice is listed and counted
// twice.
void LayoutReport::Note(LayoutFinding::Rule kind, const QString& line) {
    Lines.append(line);
    ++_counts[NameOf(kind)];
}

QString LayoutReport::SavePicture(Driver& app, const std::vector<LayoutFinding>& findings, const QString& name) const {
    QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
    QImage shot = canvas.window()->grabWindow();
    QPainter painter(&shot);
    painter.setBrush(Qt::NoBrush);
    for (const LayoutFinding& finding : findings) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawRect(canvas.mapRectToScene(finding.Where));
        if (!finding.Other.isEmpty()) {
            painter.setPen(QPen(Qt::yellow, 2, Qt::DashLine));
            painter.drawRect(canvas.mapRectToScene(finding.Other));
        }
    }
    // The painter must let go of the image before it is saved.
    painter.end();
    QDir().mkpath(Folder() + '/' + _table);
    const QString path = QStringLiteral("%1/%2/%3.png").arg(Folder(), _table, name);
    EXPECT_TRUE(shot.save(path));
    return path;
}

void LayoutReport::Save() const {
    QDir().mkpath(Folder() + "/tables");
    QFile part(QStringLiteral("%1/tables/%2.txt").arg(Folder(), _table));
    EXPECT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
    part.write(Summary().toUtf8());
    // Closing flushes the part, which the loop below reads back from disk along with the others.
    part.close();

    // Tests may run in several processes, so the joint file is rewritten by one at a time. Each
    // writes its own part before it takes the lock, so the last to hold it finds the parts of
    // those before it complete. `all` is declared after the lock and so is closed before the lock
    // is released.
    QLockFile lock(Folder() + "/findings.lock");
    lock.lock();
    QFile all(Folder() + "/findings.txt");
    EXPECT_TRUE(all.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Takes whatever parts lie in the folder, sorted by name, including those that an earlier run
    // left there.
    for (const QFileInfo& table : QDir(Folder() + "/tables").entryInfoList({"*.txt"}, QDir::Files, QDir::Name)) {
        QFile file(table.filePath());
        if (file.open(QIODevice::ReadOnly))
            all.write(file.readAll());
    }
}

QString LayoutReport::Summary() const {
    QStringList counts;
    for (const auto& [rule, count] : _counts)
        counts.append(QStringLiteral("%1 %2").arg(count).arg(rule));
    // With two findings of rule A and one of rule B at a table T, the heading reads "== T: 3
    // findings (2 A, 1 B)"; with none, the brackets are left out.
    QString summary = QStringLiteral("== %1: %2 findings%3\n")
                          .arg(_table)
                          .arg(Lines.size())
                          .arg(counts.isEmpty() ? QString() : " (" + counts.join(", ") + ")");
    for (const QString& line : Lines)
        summary += line + u'\n';
    return summary;
}

QString LayoutReport::Folder() const {
    return ScreenshotFolder() + '/' + _folder;
}

} // namespace Nimbra::Testing
