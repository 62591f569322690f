/*
 * Reads each Access task set from a bundled JSON file into three sections of entry texts and
 * answer texts, and lays out one section over a fixed number of slots for the task window.
 * parseSet checks the "set" name and each of the three section objects. embeddedSet also rejects a
 * file whose name does not match the number it was asked for. sectionText and answerText turn a
 * chooser name into a number through setNumber and fetch the set through a Bank. They return slots
 * - 1 line breaks even when no set is found.
 */
#include "access/accesstasks.h"

#include "content/library.h"

namespace accesstasks {

namespace {

// Index s of this array is the key of sections[s], so its order must follow the Section enum:
// Basic, Simple, Comprehensive.
const char* const kSectionKeys[] = {"basic", "simple", "comprehensive"};

// A null error pointer means the caller wants no message, so nothing is written.
void fail(QString* error, const QString& what) {
    if (error)
        *error = what;
}

// An array of texts, each an array of lines joined with CR LF.
std::optional<QStringList> blocks(const QJsonValue& v) {
    // A missing key gives an undefined QJsonValue, which is not an array, so an absent "entries"
    // or "answer" fails here.
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& block : v.toArray()) {
        // One malformed block rejects the whole list rather than being skipped, so no entry can
        // land in another entry's slot.
        if (!content::isLines(block))
            return std::nullopt;
        out.append(content::joinLines(block.toArray()));
    }
    return out;
}

} // namespace

std::optional<SetContent> parseSet(const QByteArray& json, QString* error) {
    const auto obj = content::parseObject(json, error);
    if (!obj)
        return std::nullopt;
    SetContent set;
    const QJsonValue name = obj->value(QStringLiteral("set"));
    if (!name.isString()) {
        fail(error, QStringLiteral("no set name"));
        return std::nullopt;
    }
    set.name = name.toString();
    // A section key that is missing or not an object becomes an empty object through toObject. Its
    // lookup of "entries" then fails, and the section is reported as malformed.
    for (std::size_t s = 0; s < set.sections.size(); ++s) {
        const QString key = QLatin1String(kSectionKeys[s]);
        const QJsonObject section = obj->value(key).toObject();
        const auto entries = blocks(section.value(QStringLiteral("entries")));
        const auto parts = blocks(section.value(QStringLiteral("answer")));
        if (!entries || !parts) {
            fail(error, QStringLiteral("section %1 is malformed").arg(key));
            return std::nullopt;
        }
        set.sections[s] = {*entries, *parts};
    }
    return set;
}

// For n = 3 this gives "操作题（第3套）". There is no zero padding, unlike the file names.
QString setName(int n) { return QStringLiteral("操作题（第%1套）").arg(n); }

// Compares the name against every set name from 1 to kSets. Any variant, such as a padded "第03套"
// or a name with extra spaces, gives 0.
int setNumber(const QString& name) {
    for (int n = 1; n <= kSets; ++n) {
        if (name == setName(n))
            return n;
    }
    return 0;
}

const SetContent* embeddedSet(int n) {
    if (n < 1 || n > kSets)
        return nullptr;
    // The file name is padded to two digits: set 3 reads "access/set03.json". The lambda is the
    // parser used for that file.
    return content::cachedFile<SetContent>(
        QStringLiteral("access/set%1.json").arg(n, 2, 10, QLatin1Char('0')),
        [n](const QByteArray& bytes, QString* error) -> std::optional<SetContent> {
            auto parsed = parseSet(bytes, error);
            // A file whose "set" field names another set is refused, so one set's tasks cannot
            // appear under another set's number.
            if (parsed && parsed->name != setName(n)) {
                if (error)
                    *error = QStringLiteral("\"set\" is \"%1\", not \"%2\"").arg(parsed->name, setName(n));
                return std::nullopt;
            }
            return parsed;
        });
}

// Example: items {"a","b"} with slots 6 gives a CRLF b CRLF CRLF CRLF CRLF, which is five breaks
// and four empty trailing slots.
QString joinSlots(const QStringList& items, int slots) {
    QString text;
    for (int i = 0; i < slots; ++i) {
        if (i > 0)
            text += content::kLineBreak;
        if (i < items.size())
            text += items.at(i);
    }
    return text;
}

namespace {

const SectionContent* lookUp(const QString& name, Section s, const Bank& bank) {
    const int n = setNumber(name);
    // An empty Bank is tested before it is called. A name that gives 0 never reaches the bank.
    const SetContent* set = n > 0 && bank ? bank(n) : nullptr;
    return set ? &set->section(s) : nullptr;
}

} // namespace

QString sectionText(const QString& name, Section s, const Bank& bank) {
    const SectionContent* section = lookUp(name, s, bank);
    // An unknown name or a missing set still gives 24 breaks, so the box holds empty lines rather
    // than nothing.
    return joinSlots(section ? section->entries : QStringList(), kEntrySlots);
}

QString answerText(const QString& name, Section s, const Bank& bank) {
    const SectionContent* section = lookUp(name, s, bank);
    return joinSlots(section ? section->parts : QStringList(), kPartSlots);
}

QString practiceNotice() {
    return QStringLiteral("（1）上机练习要求电脑上必须安装Access2003数据库软件，如果你的电脑上没有安装此软件，"
                          "请先安装此软件或安装Office2003完整企业版！\n") +
           QStringLiteral("（2）上机题所用到的“源文件”在下载的软件安装解压包中，先将其拷贝到考生文件夹下，"
                          "做题时找到相应套数中的源文件双击打开即可。\n") +
           QStringLiteral("（3）真正考试时，是随机抽取一套题，而且试题用到的源文件会自动放到考生文件夹下，"
                          "考生只需在考生文件夹下找到对应的源文件双击打开即可。");
}

} // namespace accesstasks
