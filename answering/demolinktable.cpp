/*
 * Reads the embedded demonstration-link table once, on first use, into a static table keyed by set
 * name, and builds page addresses from it. count looks up a set and task and returns how many
 * pages its list has; link checks k against that count, then fills the address template's "{set}",
 * "{task}" and "{number}" placeholders with the set's number, the task's name and k. Tasks map to
 * slots 0 to 2 by their enum value minus 21.
 */
#include "answering/demolinktable.h"

#include "content/library.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace demolinks {

namespace {

struct Entry {
    // The 1-based position of the set's entry in the JSON "sets" array, not a number parsed from
    // the set's name.
    int number = 0;              // the set whose pages these are
    std::array<int, 3> counts{}; // Word, Excel, PowerPoint
};

struct Table {
    QString address;
    std::array<QString, 3> taskNames;
    QHash<QString, Entry> sets;
};

const Table& table() {
    static const Table t = [] {
        Table out;
        const QJsonObject root =
            QJsonDocument::fromJson(content::embedded(QStringLiteral("exam/demolinks.json"))).object();
        out.address = root.value(QStringLiteral("address")).toString();
        const QJsonObject tasks = root.value(QStringLiteral("tasks")).toObject();
        out.taskNames = {tasks.value(QStringLiteral("word")).toString(),
                         tasks.value(QStringLiteral("excel")).toString(),
                         tasks.value(QStringLiteral("powerpoint")).toString()};
        // n counts every array element, "sameAs" ones included, so the third element gets number 3
        // whatever its predecessors are.
        int n = 0;
        for (const QJsonValue& v : root.value(QStringLiteral("sets")).toArray()) {
            ++n;
            const QJsonObject o = v.toObject();
            const QString name = o.value(QStringLiteral("set")).toString();
            const QString same = o.value(QStringLiteral("sameAs")).toString();
            // A "sameAs" entry copies the named set's Entry, number included, so both sets build
            // the same addresses; if the named set comes later in the array, value() gives a
            // default Entry and the set has no pages.
            if (!same.isEmpty()) {
                out.sets.insert(name, out.sets.value(same));
                continue;
            }
            Entry e;
            e.number = n;
            e.counts = {o.value(QStringLiteral("word")).toInt(), o.value(QStringLiteral("excel")).toInt(),
                        o.value(QStringLiteral("powerpoint")).toInt()};
            out.sets.insert(name, e);
        }
        return out;
    }();
    return t;
}

// Word 21 gives 0, Excel 22 gives 1, PowerPoint 23 gives 2; any other value falls outside 0 to 2,
// which count rejects.
int slot(Task task) { return int(task) - 21; }

} // namespace

int count(const QString& currentSet, Task task) {
    const auto it = table().sets.constFind(currentSet);
    if (it == table().sets.constEnd() || slot(task) < 0 || slot(task) > 2)
        return 0;
    return it->counts[std::size_t(slot(task))];
}

QString link(const QString& currentSet, Task task, int k) {
    // count is nonzero only for a set found in the table, so the constFind below always hits.
    if (k < 1 || k > count(currentSet, task))
        return {};
    const Table& t = table();
    const Entry& e = *t.sets.constFind(currentSet);
    QString address = t.address;
    // Both numbers are zero-padded to two digits: set number 7 and page 3 give "07" and "03".
    address.replace(QLatin1String("{set}"), QStringLiteral("%1").arg(e.number, 2, 10, QLatin1Char('0')));
    address.replace(QLatin1String("{task}"), t.taskNames[std::size_t(slot(task))]);
    address.replace(QLatin1String("{number}"), QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
    return address;
}

} // namespace demolinks
