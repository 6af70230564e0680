#pragma once

#include "engine/platform/Localization.h"
#include "player/AppDriver.h"
#include "support/LayoutCheck.h"

#include <map>
#include <span>

namespace Nimbra::Testing {

/// A finding that a screen makes on purpose, and why: of this kind, at an item within one named `Within`, covered by
/// one within one named `By`; an empty name stands for any item.
struct Excepted {
    LayoutFinding::Rule Kind;
    const char* Within;
    const char* By;
    const char* Reason;
};

bool IsExcepted(const LayoutFinding& finding, std::span<const Excepted> exceptions);

QString NameOf(QSize screen);

/// What the screen of the table that the app sits at shows that is not ours to translate: the room's name, and words
/// that the table's rules give as they stand in every language.
QStringList SitesOwnAtTheTable(AppDriver& app);

/// Every finding at one table, and a picture of each screen with its faults outlined, under
/// build/screenshots/<folder>/<table>/; `Save` puts every table's findings together in <folder>/findings.txt. A
/// table may be one seen in a language at one size, as "Poker-PT-800x360".
class LayoutReport {
public:
    explicit LayoutReport(QString table, QString folder = "layout");

    /// Reads the screen at each of the three sizes, and notes what is wrong with it `at` the moment named.
    void Inspect(AppDriver& app, Language language, const QString& moment);
    void Inspect(Driver& app, Language language, const QString& moment, const QStringList& sitesOwn,
                 std::span<const Excepted> exceptions = {});

    /// Notes one line of a finding of this kind.
    void Note(LayoutFinding::Rule kind, const QString& line);
    /// Saves the screen as it is, with these findings outlined: the item at fault in red, what covers it dashed in
    /// yellow. Returns the picture's path.
    QString SavePicture(Driver& app, const std::vector<LayoutFinding>& findings, const QString& name) const;

    /// Writes this table's part of the findings, and puts every table's part together in one file.
    void Save() const;
    [[nodiscard]] QString Summary() const;

    QStringList Lines;

private:
    [[nodiscard]] QString Folder() const;

    QString _table;
    QString _folder;
    std::map<QString, int> _counts;
};

} // namespace Nimbra::Testing
