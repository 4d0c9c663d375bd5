// The action-bar layout file: the designed and a customised arrangement written and read back, every
// field through the file, missing and damaged files, the start-up and close handlers, failed saves,
// and resetting a bar to its design.
#include "actions/ActnBars.h"
#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/FileReplace.h"
#include "actions/LayoutFile.h"
#include "mainwindow/ActionBarViews.h"
#include "mainwindow/FVEXAMain.h"
#include "actions/FileName.h"
#include "LayoutHost.h"
#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>
#include <memory>

namespace {

// The six bars in the order the design lists them. designRoundTrip compares the file's order with
// this list, so index 0 is the menu bar and index 5 is Standard, the indexes the damaged-file
// table uses.
const QStringList kBarNames{
    QStringLiteral("MenuBarTest"),           QStringLiteral("ActionToolBarSweep"),
    QStringLiteral("ActionToolBarCurves"),   QStringLiteral("ActionToolBarMarker"),
    QStringLiteral("ActionToolBarSetLevelAndFrequency"), QStringLiteral("ActionToolBarStandard"),
};

// The exact question the manager asks about an unreadable file. The tests compare the recorded
// questions with it word for word.
QString Question(const QString &path)
{
    return QStringLiteral("Error loading previously saved settings file: %1\nWould you like to delete it?").arg(path);
}

// The one message a failed save shows. Tests expect it exactly once for each failed save.
const QString kUnableToSave = QStringLiteral("Unable to save settings");

//! A real main window whose main manager prompts a fake host.
struct MainWindow
{
    FakeHost host;  // outlives the form
    std::unique_ptr<TFormVEXAMain> form = std::make_unique<TFormVEXAMain>();

    // Sends the main manager's questions and messages to the fake host, which records them in
    // host.questions and host.messages and answers with host.answerYes.
    MainWindow() { form->ActionManagerTest->SetHost(&host); }
    TActionManager &manager() const { return *form->ActionManagerTest; }
    TActionBars &bars() const { return manager().ActionBars(); }
    // The name lookup handed to both WriteLayout and ReadLayout, so written references to actions
    // and bars can be resolved again when read.
    TLayoutNames names() const { return LayoutNamesOf(manager()); }
    TCustomAction *action(const char *name) const { return manager().FindAction(QString::fromLatin1(name)); }
    // Looks the bar's control up by object name; returns null when the form has none.
    QWidget *barControl(const QString &name) const { return form->findChild<QWidget *>(name); }
};

// Returns a new collection, owned by the caller, given the contents of bars through Assign. Tests
// change or compare the copy.
std::unique_ptr<TActionBars> Copy(const TActionBars &bars)
{
    auto copy = std::make_unique<TActionBars>();
    copy->Assign(bars);
    return copy;
}

// ---------------------------------------------------------------- comparing bars field by field

template <class T>
QString Show(const T &value)
{
    // Formats any value that has a QDebug output operator. nospace keeps QDebug from adding
    // spaces, so the text in a difference message matches the value.
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

// Entries without an action all show as "(none)", so two such entries compare equal on this field.
QString ActionName(const TActionClientItem &item)
{
    return item.Action ? item.Action->Name() : QStringLiteral("(none)");
}

// Returns from the enclosing Diff at the first field that differs. #field turns the field name
// into text, and show formats both values; for example, a differing Caption at "bar 0
// (…).Items[0]" yields "bar 0 (…).Items[0].Caption: …" with both captions.
#define DIFF_FIELD(a, b, where, field, show)                                                                   \
    if ((a).field != (b).field)                                                                                \
        return QStringLiteral("%1.%2: %3 != %4").arg(where, QLatin1String(#field), show((a).field), show((b).field));

// Declared ahead because the pointer overload and the entry overload call it before it is defined;
// the three overloads recurse into each other.
QString Diff(const TActionClients &a, const TActionClients &b, const QString &where);

// Context lists may be missing. Two missing lists count as equal, and a list present on one side
// only is a difference.
QString Diff(const TActionClients *a, const TActionClients *b, const QString &where)
{
    if (!a || !b)
        return bool(a) == bool(b) ? QString() : QStringLiteral("%1: present in one only").arg(where);
    return Diff(*a, *b, where);
}

// Compares the action by name first, then every scalar field, then recurses into sub-items and
// context items. The place label grows as it goes, for example "bar 5 (…).Items[2].Items[0]".
QString Diff(const TActionClientItem &a, const TActionClientItem &b, const QString &where)
{
    if (ActionName(a) != ActionName(b))
        return QStringLiteral("%1.Action: %2 != %3").arg(where, ActionName(a), ActionName(b));
    DIFF_FIELD(a, b, where, Caption, Show)
    DIFF_FIELD(a, b, where, ImageIndex, Show)
    DIFF_FIELD(a, b, where, ShortCut, Show)
    DIFF_FIELD(a, b, where, ShowCaption, Show)
    DIFF_FIELD(a, b, where, ShowGlyph, Show)
    DIFF_FIELD(a, b, where, ShowShortCut, Show)
    DIFF_FIELD(a, b, where, UsageCount, Show)
    DIFF_FIELD(a, b, where, LastSession, Show)
    DIFF_FIELD(a, b, where, Visible, Show)
    DIFF_FIELD(a, b, where, HelpContext, Show)
    DIFF_FIELD(a, b, where, MergeIndex, Show)
    DIFF_FIELD(a, b, where, ChangesAllowed, Show)
    DIFF_FIELD(a, b, where, Color, Show)
    DIFF_FIELD(a, b, where, Tag, Show)
    if (QString d = Diff(a.Items(), b.Items(), where + QStringLiteral(".Items")); !d.isEmpty())
        return d;
    return Diff(a.ContextItems(), b.ContextItems(), where + QStringLiteral(".ContextItems"));
}

QString Diff(const TActionClients &a, const TActionClients &b, const QString &where)
{
    // CaptionOptions is shown as its number.
    const auto option = [](TCaptionOptions o) { return QString::number(int(o)); };
    DIFF_FIELD(a, b, where, CaptionOptions, option)
    DIFF_FIELD(a, b, where, AutoHotKeys, Show)
    DIFF_FIELD(a, b, where, HideUnused, Show)
    DIFF_FIELD(a, b, where, SmallIcons, Show)
    DIFF_FIELD(a, b, where, Customizable, Show)
    if (a.Count() != b.Count())
        return QStringLiteral("%1: %2 entries != %3").arg(where).arg(a.Count()).arg(b.Count());
    // Entries are compared by position, so a reordering shows up as a difference at the first
    // moved index.
    for (int i = 0; i < a.Count(); ++i)
        if (QString d = Diff(a[i], b[i], QStringLiteral("%1[%2]").arg(where).arg(i)); !d.isEmpty())
            return d;
    return {};
}

//! Empty when equal, else the first difference with where it is.
QString Diff(const TActionBars &a, const TActionBars &b)
{
    const QString where = QStringLiteral("bars");
    DIFF_FIELD(a, b, where, SessionCount, Show)
    DIFF_FIELD(a, b, where, ShowHints, Show)
    DIFF_FIELD(a, b, where, HintShortCuts, Show)
    DIFF_FIELD(a, b, where, Customizable, Show)
    if (a.Count() != b.Count())
        return QStringLiteral("%1 bar entries != %2").arg(a.Count()).arg(b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        // The label carries the bar's index and a's bar name, so a message names the bar even when
        // the ActionBar field itself differs.
        const QString bar = QStringLiteral("bar %1 (%2)").arg(i).arg(a[i].ActionBar);
        DIFF_FIELD(a[i], b[i], bar, ActionBar, Show)
        DIFF_FIELD(a[i], b[i], bar, ChangesAllowed, Show)
        DIFF_FIELD(a[i], b[i], bar, Visible, Show)
        DIFF_FIELD(a[i], b[i], bar, AutoSize, Show)
        DIFF_FIELD(a[i], b[i], bar, Color, Show)
        if (QString d = Diff(a[i].Items(), b[i].Items(), bar + QStringLiteral(".Items")); !d.isEmpty())
            return d;
        if (QString d = Diff(a[i].ContextItems(), b[i].ContextItems(), bar + QStringLiteral(".ContextItems"));
            !d.isEmpty())
            return d;
    }
    return {};
}

#undef DIFF_FIELD

// ---------------------------------------------------------------- finding entries

//! The first entry (depth first) of a bar that points to the named action.
TActionClientItem *Find(TActionClients &list, const QString &action)
{
    for (int i = 0; i < list.Count(); ++i) {
        if (list[i].Action && list[i].Action->Name() == action)
            return &list[i];
        if (TActionClientItem *inner = Find(list[i].Items(), action))
            return inner;
    }
    return nullptr;
}

// qFatal stops the whole test program, not just the row: a design without the named bar or entry
// cannot be tested at all.
TActionClientItem &Entry(TActionBars &bars, const char *bar, const char *action)
{
    TActionBarItem *entry = bars.FindBar(QString::fromLatin1(bar));
    TActionClientItem *item = entry ? Find(entry->Items(), QString::fromLatin1(action)) : nullptr;
    if (!item)
        qFatal("no entry for %s on %s", action, bar);
    return *item;
}

TActionClients &BarItems(TActionBars &bars, const char *bar)
{
    TActionBarItem *entry = bars.FindBar(QString::fromLatin1(bar));
    if (!entry)
        qFatal("no bar entry %s", bar);
    // Gives the bar's own item list, which callers change in place.
    return entry->Items();
}

//! What a bar's entries show, a separator as "-".
QStringList ItemTexts(const TActionClients &items)
{
    QStringList texts;
    for (int i = 0; i < items.Count(); ++i)
        texts << (items[i].IsSeparator() ? QStringLiteral("-") : items[i].DisplayCaption());
    return texts;
}

//! What a bar control shows, a separator as "-".
QStringList RowTexts(const QWidget *control)
{
    QStringList texts;
    for (const QAction *row : control->actions())
        texts << (row->isSeparator() ? QStringLiteral("-") : row->text());
    return texts;
}

//! Empty when every bar control shows its bar entry's items.
QString ViewsDiffer(const MainWindow &w)
{
    for (const QString &name : kBarNames) {
        const TActionBarItem *bar = w.bars().FindBar(name);
        const QWidget *control = w.barControl(name);
        if (!bar || !control)
            return name + QStringLiteral(": missing");
        if (RowTexts(control) != ItemTexts(bar->Items()))
            return QStringLiteral("%1 shows %2, entries are %3")
                .arg(name, RowTexts(control).join(u'|'), ItemTexts(bar->Items()).join(u'|'));
    }
    return {};
}

// ---------------------------------------------------------------- files

bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Returns an empty array when the file cannot be opened, which cannot be told apart from an empty
// file.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Includes hidden and system entries, so dot-named files that a save leaves behind are seen.
// Sorting by name makes lists comparable with QCOMPARE.
QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

//! Sets or clears the immutable attribute, as chattr +i / -i do.
bool SetImmutable(const QByteArray &path, bool on)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

//! A file or directory made immutable for the guard's lifetime; even root cannot change it then.
class Immutable
{
public:
    // m_set records whether the attribute was set, so the destructor clears only what this guard
    // set.
    explicit Immutable(const QByteArray &path) : m_path(path), m_set(SetImmutable(path, true)) {}
    // Converts the name to the bytes the system uses before setting the attribute.
    explicit Immutable(const QString &path) : Immutable(EncodeFileName(path)) {}
    ~Immutable()
    {
        if (m_set)
            SetImmutable(m_path, false);
    }
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;
    bool isSet() const { return m_set; }

private:
    QByteArray m_path;
    bool m_set;
};

//! Replaces the calls by which a layout file reaches the disk, and puts the real ones back.
class CallsReplaced
{
public:
    // Keeps the calls in place at construction and restores exactly those in the destructor, so
    // guards must be destroyed in reverse order of creation.
    explicit CallsReplaced(const TFileReplaceCalls &calls) : m_saved(FileReplaceCalls) { FileReplaceCalls = calls; }
    ~CallsReplaced() { FileReplaceCalls = m_saved; }
    CallsReplaced(const CallsReplaced &) = delete;
    CallsReplaced &operator=(const CallsReplaced &) = delete;

private:
    TFileReplaceCalls m_saved;
};

// Stand-ins that fail as a disk or a file system would.
qsizetype g_diskSpace = 0;  // what WriteUntilFull still takes

// Writes no more than the remaining space and then fails with ENOSPC. With 100 bytes left, a
// 300-byte write writes 100 and returns 100; the next write returns -1.
ssize_t WriteUntilFull(int fd, const void *data, size_t size)
{
    if (g_diskSpace <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = ::write(fd, data, std::min(size, size_t(g_diskSpace)));
    if (written > 0)
        g_diskSpace -= written;
    return written;
}

// The copy keeps every call but Write. A space of 0 makes the first write fail.
TFileReplaceCalls WriteFillsDisk(qsizetype space)
{
    g_diskSpace = space;
    TFileReplaceCalls calls = FileReplaceCalls;
    calls.Write = WriteUntilFull;
    return calls;
}

// Everything else works; only the flush to disk fails, with EIO.
TFileReplaceCalls SyncFails()
{
    TFileReplaceCalls calls = FileReplaceCalls;
    calls.Sync = [](int) {
        errno = EIO;
        return -1;
    };
    return calls;
}

// Replaces the call that puts the finished new file in place under the name; it fails with EIO
// after everything was written and flushed.
TFileReplaceCalls CommitFails()
{
    TFileReplaceCalls calls = FileReplaceCalls;
    calls.Commit = [](int, const char *, const char *) {
        errno = EIO;
        return -1;
    };
    return calls;
}

//! A regular file's bytes by a name as the system spells it; QFile cannot open every such name.
QByteArray ReadNative(const QByteArray &path)
{
    QByteArray content;
    // Not through a link, and nothing but a regular file: a device may never end.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return content;
    }
    // Reads in 64 KiB blocks until end of file or an error.
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, n);
    ::close(fd);
    return content;
}

// The file is created with mode 0644 before the umask. Returns true only when every byte was
// written and close succeeded.
bool WriteNative(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && written;
}

//! The names in a folder, both as the system spells them.
QList<QByteArray> NativeEntries(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir))
            if (qstrcmp(entry->d_name, ".") && qstrcmp(entry->d_name, ".."))
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The program's directory as the main window sees it: a temporary one, so no test touches the build tree.
QString g_programDir;
// Assigned to TFormVEXAMain::ProgramPath in initTestCase, so LayoutFilePath resolves inside the
// temporary directory.
QString TestProgramDir()
{
    return g_programDir;
}

//! "VEXA.act" in the program's directory, where the form reads and writes it: absent before and after.
class ProgramDirLayoutFile
{
public:
    ProgramDirLayoutFile() { QFile::remove(path()); }
    ~ProgramDirLayoutFile() { QFile::remove(path()); }
    ProgramDirLayoutFile(const ProgramDirLayoutFile &) = delete;
    ProgramDirLayoutFile &operator=(const ProgramDirLayoutFile &) = delete;
    // initTestCase checks that this is g_programDir followed by "VEXA.act".
    static QString path() { return TFormVEXAMain::LayoutFilePath(); }
};

// ---------------------------------------------------------------- editing a layout's JSON

QJsonObject ParseObject(const QByteArray &content)
{
    return QJsonDocument::fromJson(content).object();
}

// Compact output: the edited files differ from the design only where the edit changed something,
// apart from white space.
QByteArray ToBytes(const QJsonObject &root)
{
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

using TEdit = std::function<void(QJsonObject &)>;

// QJsonObject hands out copies, so the part is copied out, edited and stored back. root is taken
// by value, so the caller's object stays as it was.
QJsonObject EditActionBars(QJsonObject root, const TEdit &edit)
{
    QJsonObject bars = root.value(QLatin1String("ActionBars")).toObject();
    edit(bars);
    root[QLatin1String("ActionBars")] = bars;
    return root;
}

// Edits entry number bar of the "Items" array under "ActionBars".
QJsonObject EditBar(const QJsonObject &root, int bar, const TEdit &edit)
{
    return EditActionBars(root, [&](QJsonObject &bars) {
        QJsonArray entries = bars.value(QLatin1String("Items")).toArray();
        QJsonObject entry = entries.at(bar).toObject();
        edit(entry);
        entries[bar] = entry;
        bars[QLatin1String("Items")] = entries;
    });
}

//! Edits the item list that `key` of `o` holds.
void EditList(QJsonObject &o, const TEdit &edit, const char *key = "Items")
{
    QJsonObject list = o.value(QLatin1String(key)).toObject();
    edit(list);
    o[QLatin1String(key)] = list;
}

//! Edits entry `item` of bar `bar` (a negative index counts from the end).
QJsonObject EditItem(const QJsonObject &root, int bar, int item, const TEdit &edit)
{
    return EditBar(root, bar, [&](QJsonObject &entry) {
        EditList(entry, [&](QJsonObject &list) {
            QJsonArray items = list.value(QLatin1String("Items")).toArray();
            const int index = item < 0 ? int(items.size()) + item : item;
            QJsonObject o = items.at(index).toObject();
            edit(o);
            items[index] = o;
            list[QLatin1String("Items")] = items;
        });
    });
}

//! An entry with every field a reader requires.
QJsonObject PlainEntry(const QString &caption)
{
    return QJsonObject{{QStringLiteral("Caption"), caption},
                       {QStringLiteral("ImageIndex"), -1},
                       {QStringLiteral("ShortCut"), 0},
                       {QStringLiteral("UsageCount"), 0},
                       {QStringLiteral("LastSession"), 0},
                       {QStringLiteral("Visible"), true},
                       {QStringLiteral("ChangesAllowed"), QJsonArray{QStringLiteral("caModify")}}};
}

//! `levels` item lists, each the only sub-list of the one before.
QJsonObject NestedList(int levels)
{
    QJsonObject list{{QStringLiteral("Items"), QJsonArray{PlainEntry(QStringLiteral("innermost"))}}};
    for (int i = 1; i < levels; ++i) {
        QJsonObject entry = PlainEntry(QStringLiteral("level %1").arg(levels - i));
        entry[QStringLiteral("Items")] = list;
        list = QJsonObject{{QStringLiteral("Items"), QJsonArray{entry}}};
    }
    return list;
}

// ---------------------------------------------------------------- large arrangements

//! How many entries a list holds, sub-entries and context entries included.
int CountEntries(const TActionClients *list)
{
    int count = 0;
    for (int i = 0; list && i < list->Count(); ++i)
        count += 1 + CountEntries(&(*list)[i].Items()) + CountEntries((*list)[i].ContextItems());
    return count;
}

// The bar entries themselves are not counted, only their item and context lists.
int CountEntries(const TActionBars &bars)
{
    int count = 0;
    for (int i = 0; i < bars.Count(); ++i)
        count += CountEntries(&bars[i].Items()) + CountEntries(bars[i].ContextItems());
    return count;
}

//! `levels` lists one in another, the first below `list`; the innermost (`list` itself for 0).
TActionClients &NestedLists(TActionClients &list, int levels)
{
    TActionClients *inner = &list;
    for (int level = 1; level <= levels; ++level) {
        TActionClientItem &owner = inner->Add();
        owner.Caption = QStringLiteral("Level %1").arg(level);
        inner = &owner.Items();
    }
    return *inner;
}

//! Entries with every field set, as many as make `bars` hold `total`.
void FillEntries(TActionBars &bars, TActionClients &list, int total, const TActionManager &manager, int captionLength = 40)
{
    TCustomAction *action = manager.FindAction(QStringLiteral("ActionCurveCopy"));
    for (int i = CountEntries(bars); i < total; ++i) {
        TActionClientItem &entry = list.Add();
        entry.Action = action;
        // leftJustified pads "Entry 5 " with 'x' up to captionLength and never shortens it.
        entry.Caption = QStringLiteral("Entry %1 ").arg(i).leftJustified(captionLength, QLatin1Char('x'));
        entry.ImageIndex = 126;
        entry.ShortCut = 0xE041;
        entry.UsageCount = 2147483647;
        entry.LastSession = 2147483647;
        entry.HelpContext = -2147483647;
        entry.Tag = 2147483647;
        entry.Color = QColor(0x12, 0x34, 0x56);
        entry.ShowGlyph = false;
    }
}

// ---------------------------------------------------------------- field changes for the round trip

using TChange = void (*)(TActionBars &bars, const TActionManager &manager);

} // namespace

Q_DECLARE_METATYPE(TChange)

class TestLayoutFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // The design and a customised arrangement through the file.
    void designRoundTrip();
    void everyFieldSurvivesTheFile_data();
    void everyFieldSurvivesTheFile();
    void customisedArrangementSurvivesButNotToolbarVisibility();
    void equivalentTextReadsAlike_data();
    void equivalentTextReadsAlike();

    // Usage counts and the limits of the file.
    void countingSaturatesAndSurvivesTheFile_data();
    void countingSaturatesAndSurvivesTheFile();
    void largestArrangementGoesThroughTheFile();
    void arrangementBeyondTheLimitsIsNotWritten_data();
    void arrangementBeyondTheLimitsIsNotWritten();
    void moveDeeperThanTheFileHoldsIsRefused_data();
    void moveDeeperThanTheFileHoldsIsRefused();

    // Reading what cannot be read.
    void unopenableFileThrowsAndChangesNothing_data();
    void unopenableFileThrowsAndChangesNothing();
    void damagedFileKeepsDesignAndOffersDelete_data();
    void damagedFileKeepsDesignAndOffersDelete();
    void deletingThroughAnAdministeredLink_data();
    void deletingThroughAnAdministeredLink();

    // The main window's start-up and close handlers.
    void formCreateWithDamagedFileAsksThenAppliesHintRule_data();
    void formCreateWithDamagedFileAsksThenAppliesHintRule();
    void formCreateWithoutFileIsSilentAndSkipsHintRule();
    void closeWritesFileThatNextStartReads();
    void closeWithReadOnlyProgramDirectoryTellsOnce();

    // Saving.
    void saveCreatesFileWithoutLeftovers();
    void saveReplacesOldFileAsAWhole();
    void failedSaveKeepsOldFileAndTellsOnce_data();
    void failedSaveKeepsOldFileAndTellsOnce();
    void saveCases_data();
    void saveCases();

    // Resetting a bar to its design.
    void resetWithoutOpenedFile_data();
    void resetWithoutOpenedFile();
    void resetGivesBackDesignOfThatBarOnly_data();
    void resetGivesBackDesignOfThatBarOnly();

private:
    //! Changes every bar of `bars` in a way the customise mode could.
    static void Customise(TActionBars &bars, const TActionManager &manager);

    // Built once in initTestCase. The rows copy its bars and change only the copies.
    std::unique_ptr<MainWindow> m_shared;  // for building table rows; never changed
    // The start-up clock as it was, restored in cleanupTestCase.
    TStartupClock m_savedClock;
    QTemporaryDir m_programDir;
    // The program path function as it was, restored in cleanupTestCase.
    QString (*m_savedProgramPath)() = nullptr;
    // The bytes WriteLayout gives for the design. It is the baseline for the damaged and
    // equivalent files and the content a save is expected to write.
    QByteArray m_designFile;               // the design as the writer stores it
};

void TestLayoutFile::initTestCase()
{
    // The start-up wait reads a clock that leaps a second a reading: no test sits out the splash time.
    m_savedClock = TFormVEXAMain::StartupClock;
    // The reading lives in a static, so each call returns 1000 more than the last.
    TFormVEXAMain::StartupClock.Tick = [] {
        static std::uint32_t now = 0;
        return now += 1000;
    };
    // Pause does nothing, so no wait actually sleeps.
    TFormVEXAMain::StartupClock.Pause = [] {};
    QVERIFY(m_programDir.isValid());
    g_programDir = m_programDir.path() + QLatin1Char('/');
    m_savedProgramPath = TFormVEXAMain::ProgramPath;
    TFormVEXAMain::ProgramPath = TestProgramDir;
    QCOMPARE(TFormVEXAMain::LayoutFilePath(), g_programDir + QStringLiteral("VEXA.act"));
    // Built only after ProgramPath points into the temporary directory.
    m_shared = std::make_unique<MainWindow>();
    m_designFile = WriteLayout(m_shared->bars(), m_shared->names());
    // A non-empty object shows the design was written as a JSON object.
    QVERIFY(!ParseObject(m_designFile).isEmpty());
}

// The window is destroyed before the clock and the program path are restored.
void TestLayoutFile::cleanupTestCase()
{
    m_shared.reset();
    TFormVEXAMain::StartupClock = m_savedClock;
    if (m_savedProgramPath)
        TFormVEXAMain::ProgramPath = m_savedProgramPath;
}

// Changes every bar in kBarNames, which resetGivesBackDesignOfThatBarOnly relies on when it checks
// that the bar it resets was customised.
void TestLayoutFile::Customise(TActionBars &bars, const TActionManager &manager)
{
    // Menu bar: a top-level caption changed, the Stop entry counted twice.
    BarItems(bars, "MenuBarTest")[0].Caption = QStringLiteral("&Datei");
    TActionClientItem &stop = Entry(bars, "MenuBarTest", "ActionSweepStop");
    // Counted twice, so after the file is read the spot check expects a UsageCount of 2 on Stop
    // and on its Sweep menu.
    bars.CountUse(stop);
    bars.CountUse(stop);
    // Sweep: a button removed, one given its own caption.
    BarItems(bars, "ActionToolBarSweep").Take(1);
    BarItems(bars, "ActionToolBarSweep")[0].Caption = QStringLiteral("Power");
    // Curves: Stop added at the end, as dragging it from the command list does.
    TActionClientItem &added = BarItems(bars, "ActionToolBarCurves").Add();
    added.Action = manager.FindAction(QStringLiteral("ActionSweepStop"));
    added.ImageIndex = added.Action->ImageIndex();
    added.ShortCut = added.Action->ShortCut();
    // Marker: the third button removed, a separator moved to the front.
    TActionClients &marker = BarItems(bars, "ActionToolBarMarker");
    // After Take(2) the entries shift down, so Take(5) removes the entry that was at index 6 of
    // the design.
    marker.Take(2);
    marker.Insert(0, marker.Take(5));
    // Level and frequency: the last button moved to the front.
    TActionClients &levels = BarItems(bars, "ActionToolBarSetLevelAndFrequency");
    levels.Insert(0, levels.Take(levels.Count() - 1));
    // Standard: the first button moved to the fourth place, one hidden.
    TActionClients &standard = BarItems(bars, "ActionToolBarStandard");
    // After Take(0), the former entries 1 to 3 move down one place, so inserting at 3 puts the
    // first button fourth; the spot check expects ActionFileOpenSetup at index 3.
    standard.Insert(3, standard.Take(0));
    // Index 1 refers to the list after the move, which is the design's third button.
    standard[1].Visible = false;
}

// ---------------------------------------------------------------- the design and a customised arrangement

void TestLayoutFile::designRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    MainWindow first;
    first.manager().SaveLayoutToFile(path);
    QVERIFY(first.host.messages.isEmpty());

    // What the file holds.
    const QJsonObject root = ParseObject(ReadFile(path));
    QCOMPARE(root.value(QLatin1String("Object")).toString(), QStringLiteral("ActionManagerTest"));
    QCOMPARE(root.value(QLatin1String("Images")).toString(), QStringLiteral("FrameImageList1.ImageListAll"));
    QCOMPARE(root.value(QLatin1String("StyleName")).toString(), QStringLiteral("XP Style"));
    QCOMPARE(root.value(QLatin1String("Left")).toInt(), 592);
    QCOMPARE(root.value(QLatin1String("Top")).toInt(), 360);
    const QJsonObject actionBars = root.value(QLatin1String("ActionBars")).toObject();
    // The default of -1 makes a missing key fail instead of reading as 0.
    QCOMPARE(actionBars.value(QLatin1String("SessionCount")).toInt(-1), 1);
    QStringList barNames;
    for (const QJsonValue &bar : actionBars.value(QLatin1String("Items")).toArray())
        barNames << bar[QLatin1String("ActionBar")].toString();
    QStringList qualified;
    for (const QString &name : kBarNames)
        qualified << QStringLiteral("FormVEXAMain.") + name;
    // Bar references in the file carry the form's name as a prefix, in kBarNames order.
    QCOMPARE(barNames, qualified);
    // Bar 5 is Standard; its "Items" key is the item-list object, whose "Items" array holds the
    // entries.
    const QJsonObject standardFirst = actionBars[QLatin1String("Items")][5][QLatin1String("Items")]
                                                [QLatin1String("Items")][0].toObject();
    QCOMPARE(standardFirst.value(QLatin1String("Action")).toString(), QStringLiteral("FormVEXAMain.ActionFileOpenSetup"));

    // Read back, by itself and by a fresh main window: the same bars, item for item.
    TActionBars read;
    QString error;
    // error carries the reader's reason when it refuses the file.
    QVERIFY2(ReadLayout(ReadFile(path), first.names(), read, &error), qPrintable(error));
    QCOMPARE(Diff(read, first.bars()), QString());

    MainWindow second;
    second.manager().LoadLayoutFromFile(path);
    QVERIFY(second.host.questions.isEmpty());
    QCOMPARE(Diff(second.bars(), first.bars()), QString());
    // The second window's bar controls must show what its read entries hold.
    QCOMPARE(ViewsDiffer(second), QString());
    // The comparison reaches the Sweep bar's (empty) context list and the menu bar's settings.
    const TActionBarItem *sweep = second.bars().FindBar(QStringLiteral("ActionToolBarSweep"));
    QVERIFY(sweep && sweep->ContextItems());
    QCOMPARE(sweep->ContextItems()->CaptionOptions, TCaptionOptions::coNone);
    const TActionBarItem *menu = second.bars().FindBar(QStringLiteral("MenuBarTest"));
    QCOMPARE(menu->ChangesAllowed, TChangesAllowed(caModify | caMove));
    QCOMPARE(menu->Items().CaptionOptions, TCaptionOptions::coAll);
}

// Each row changes one field, or one structure, of a copy of the design.
void TestLayoutFile::everyFieldSurvivesTheFile_data()
{
    QTest::addColumn<TChange>("change");
    auto add = [](const char *name, TChange change) { QTest::newRow(name) << change; };
    using B = TActionBars;
    using M = TActionManager;
    // Entries, on a toolbar and deep in the menu bar.
    add("caption", [](B &b, const M &) { Entry(b, "ActionToolBarStandard", "ActionFileOpenSetup").Caption = QStringLiteral("Ö \"x\" \\ |\n&"); });
    add("separator |", [](B &b, const M &) { BarItems(b, "ActionToolBarSweep").Add().Caption = QStringLiteral("|"); });
    add("no action", [](B &b, const M &) { Entry(b, "MenuBarTest", "ActionToolbarsSweep").Action = nullptr; });
    add("other action", [](B &b, const M &m) { Entry(b, "MenuBarTest", "ActionToolbarsSweep").Action = m.FindAction(QStringLiteral("ActionExitVEXA")); });
    add("image index", [](B &b, const M &) { Entry(b, "ActionToolBarStandard", "ActionPrint").ImageIndex = 126; });
    add("no image", [](B &b, const M &) { Entry(b, "ActionToolBarStandard", "ActionPrint").ImageIndex = -1; });
    add("shortcut", [](B &b, const M &) { Entry(b, "MenuBarTest", "ActionSweepStop").ShortCut = 0xFFFF; });
    add("ShowCaption", [](B &b, const M &) { Entry(b, "ActionToolBarSweep", "ActionSweepStop").ShowCaption = false; });
    add("ShowGlyph", [](B &b, const M &) { Entry(b, "ActionToolBarSweep", "ActionSweepStop").ShowGlyph = false; });
    add("ShowShortCut", [](B &b, const M &) { Entry(b, "ActionToolBarSweep", "ActionSweepStop").ShowShortCut = false; });
    add("usage count", [](B &b, const M &) { Entry(b, "MenuBarTest", "ActionToolbarsSweep").UsageCount = 2147483647; });
    add("never counted", [](B &b, const M &) { Entry(b, "MenuBarTest", "ActionToolbarsSweep").UsageCount = -1; });
    add("last session", [](B &b, const M &) { Entry(b, "MenuBarTest", "ActionToolbarsSweep").LastSession = 17; });
    add("entry hidden", [](B &b, const M &) { Entry(b, "ActionToolBarMarker", "ActionMarkerT").Visible = false; });
    add("help context", [](B &b, const M &) { Entry(b, "ActionToolBarMarker", "ActionMarkerT").HelpContext = -5; });
    add("merge index", [](B &b, const M &) { Entry(b, "ActionToolBarMarker", "ActionMarkerT").MergeIndex = 3; });
    // Written as -2147483647 - 1 because 2147483648 does not fit in an int.
    add("tag", [](B &b, const M &) { Entry(b, "ActionToolBarMarker", "ActionMarkerT").Tag = -2147483647 - 1; });
    add("colour", [](B &b, const M &) { Entry(b, "ActionToolBarMarker", "ActionMarkerT").Color = QColor(0x12, 0x34, 0x56); });
    add("changes none", [](B &b, const M &) { Entry(b, "MenuBarTest", "ActionSweepStop").ChangesAllowed = 0; });
    add("changes move", [](B &b, const M &) { Entry(b, "MenuBarTest", "ActionSweepStop").ChangesAllowed = caMove; });
    add("entry context list", [](B &b, const M &m) {
        TActionClients &context = Entry(b, "ActionToolBarCurves", "ActionCurveMath").EnsureContextItems();
        context.CaptionOptions = TCaptionOptions::coAll;
        context.Add().Action = m.FindAction(QStringLiteral("ActionCurveCopy"));
    });
    add("new submenu on a button", [](B &b, const M &m) {
        TActionClientItem &sub = Entry(b, "ActionToolBarCurves", "ActionCurveMath").Items().Add();
        sub.Action = m.FindAction(QStringLiteral("ActionCurveDelete"));
        sub.Caption = QStringLiteral("Delete");
    });
    add("entry removed", [](B &b, const M &) { BarItems(b, "ActionToolBarMarker").Take(0); });
    add("entries emptied", [](B &b, const M &) { BarItems(b, "ActionToolBarMarker").Clear(); });
    // Item list settings, of a bar's list and of a submenu's.
    add("caption options", [](B &b, const M &) { BarItems(b, "ActionToolBarSweep").CaptionOptions = TCaptionOptions::coSelective; });
    add("AutoHotKeys", [](B &b, const M &) { BarItems(b, "MenuBarTest")[0].Items().AutoHotKeys = false; });
    add("HideUnused", [](B &b, const M &) { BarItems(b, "MenuBarTest")[0].Items().HideUnused = false; });
    add("SmallIcons", [](B &b, const M &) { BarItems(b, "ActionToolBarCurves").SmallIcons = false; });
    add("list not customizable", [](B &b, const M &) { BarItems(b, "ActionToolBarCurves").Customizable = false; });
    // Bar entries.
    add("bar unbound", [](B &b, const M &) { b.FindBar(QStringLiteral("ActionToolBarMarker"))->ActionBar.clear(); });
    add("bar changes", [](B &b, const M &) { b.FindBar(QStringLiteral("ActionToolBarMarker"))->ChangesAllowed = caDelete; });
    add("bar hidden", [](B &b, const M &) { b.FindBar(QStringLiteral("ActionToolBarStandard"))->Visible = false; });
    add("bar AutoSize", [](B &b, const M &) { b.FindBar(QStringLiteral("ActionToolBarStandard"))->AutoSize = false; });
    add("bar colour", [](B &b, const M &) { b.FindBar(QStringLiteral("ActionToolBarStandard"))->Color = QColor(Qt::red); });
    add("bar context list", [](B &b, const M &) { b.FindBar(QStringLiteral("ActionToolBarCurves"))->EnsureContextItems().Add().Caption = QStringLiteral("-"); });
    add("bar added", [](B &b, const M &) { b.Add().Items().Add().Caption = QStringLiteral("alone"); });
    add("no bars", [](B &b, const M &) { b.Clear(); });
    // The collection's own settings.
    add("session count", [](B &b, const M &) { b.SessionCount = 0; });
    add("ShowHints", [](B &b, const M &) { b.ShowHints = false; });
    add("HintShortCuts", [](B &b, const M &) { b.HintShortCuts = false; });
    add("collection not customizable", [](B &b, const M &) { b.Customizable = false; });
}

// The changed copy is written, read back and compared, then written again.
void TestLayoutFile::everyFieldSurvivesTheFile()
{
    QFETCH(TChange, change);
    const TActionManager &manager = m_shared->manager();
    const std::unique_ptr<TActionBars> changed = Copy(m_shared->bars());
    change(*changed, manager);
    // A change that Diff cannot see would make the row pass without testing the field.
    QVERIFY2(!Diff(*changed, m_shared->bars()).isEmpty(), "the change is not seen");

    const QByteArray content = WriteLayout(*changed, m_shared->names());
    TActionBars read;
    QString error;
    QVERIFY2(ReadLayout(content, m_shared->names(), read, &error), qPrintable(error));
    QCOMPARE(Diff(read, *changed), QString());
    // Written again, nothing moves.
    QCOMPARE(WriteLayout(read, m_shared->names()), content);
}

// The same layout in other valid JSON spellings: a hand-edited file that means the same reads the same.
void TestLayoutFile::equivalentTextReadsAlike_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("firstCaption");  // of the menu bar's first entry

    const QByteArray design = m_designFile;
    // Returns an empty array when the text is not found. The test rejects empty content, so a
    // design without the searched text fails the row instead of passing it.
    auto replaceFirst = [&design](const QByteArray &from, const QByteArray &to) {
        QByteArray edited = design;
        const qsizetype at = edited.indexOf(from);
        return at < 0 ? QByteArray() : edited.replace(at, from.size(), to);
    };
    const QString file = QStringLiteral("&File");
    QTest::newRow("as written") << design << file;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + design << file;
    // Works on the indented form WriteLayout gives, turning each four spaces into a tab.
    QTest::newRow("CR LF and tabs") << QByteArray(design).replace("\n", "\r\n").replace("    ", "\t") << file;
    QTest::newRow("no white space") << QJsonDocument::fromJson(design).toJson(QJsonDocument::Compact) << file;
    QTest::newRow("escaped key") << replaceFirst("\"Caption\"", "\"Capt\\u0069on\"") << file;
    QTest::newRow("escaped text") << replaceFirst("\"&File\"", "\"\\u0026F\\/i\\\"le\\n\"")
                                  << QStringLiteral("&F/i\"le\n");
    QTest::newRow("UTF-8 text") << replaceFirst("\"&File\"", "\"&Datei \xC3\xA4\xE2\x82\xAC\xF0\x9F\x93\x81\"")
                                << QStringLiteral("&Datei \u00E4\u20AC\U0001F4C1");
    QTest::newRow("surrogate pair") << replaceFirst("\"&File\"", "\"\\ud83d\\uDCC1\"") << QStringLiteral("\U0001F4C1");
    // The same number written as a float with an exponent.
    QTest::newRow("number spellings") << replaceFirst("\"Version\": 1", "\"Version\": 1.0e0") << file;
}

void TestLayoutFile::equivalentTextReadsAlike()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, firstCaption);
    QVERIFY(!content.isEmpty());
    TActionBars read;
    QString error;
    QVERIFY2(ReadLayout(content, m_shared->names(), read, &error), qPrintable(error));
    const std::unique_ptr<TActionBars> expected = Copy(m_shared->bars());
    (*expected)[0].Items()[0].Caption = firstCaption;
    QCOMPARE(Diff(read, *expected), QString());
}

// The customised arrangement must come back entry for entry, but toolbar visibility read from the
// file must not reach the controls.
void TestLayoutFile::customisedArrangementSurvivesButNotToolbarVisibility()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    MainWindow first;
    Customise(first.bars(), first.manager());
    // The customise dialog's list of toolbars hides Standard and shows Curves.
    first.bars().FindBar(QStringLiteral("ActionToolBarStandard"))->Visible = false;
    first.bars().NotifyChanged();
    first.manager().SaveLayoutToFile(path);
    QVERIFY(first.host.messages.isEmpty());

    MainWindow second;
    second.manager().LoadLayoutFromFile(path);
    QVERIFY(second.host.questions.isEmpty());
    QCOMPARE(Diff(second.bars(), first.bars()), QString());
    QCOMPARE(ViewsDiffer(second), QString());

    // Spot checks that the arrangement really is the customised one.
    TActionBars &bars = second.bars();
    QCOMPARE(BarItems(bars, "MenuBarTest")[0].Caption, QStringLiteral("&Datei"));
    QCOMPARE(RowTexts(second.form->MenuBarTest).value(0), QStringLiteral("&Datei"));
    const TActionClientItem &stop = Entry(bars, "MenuBarTest", "ActionSweepStop");
    // Two uses counted in Customise give 2. LastSession is 1, the design's SessionCount at the
    // time of counting.
    QCOMPARE(stop.UsageCount, 2);
    QCOMPARE(stop.LastSession, 1);
    // The entry's list belongs to the Sweep menu, which was counted with it.
    QCOMPARE(stop.ParentList()->OwnerItem()->Caption, QStringLiteral("&Sweep"));
    QCOMPARE(stop.ParentList()->OwnerItem()->UsageCount, 2);
    QCOMPARE(ActionName(BarItems(bars, "ActionToolBarStandard")[3]), QStringLiteral("ActionFileOpenSetup"));
    QCOMPARE(ActionName(BarItems(bars, "ActionToolBarCurves")[BarItems(bars, "ActionToolBarCurves").Count() - 1]),
             QStringLiteral("ActionSweepStop"));
    QVERIFY(!BarItems(bars, "ActionToolBarStandard")[1].Visible);

    // The stored Visible stays in the entry but never reaches the control: the toolbars stand as designed.
    QVERIFY(!bars.FindBar(QStringLiteral("ActionToolBarStandard"))->Visible);
    // Standard, Sweep and the menu bar are shown and the other three are hidden, as designed,
    // whatever Visible the file held.
    QVERIFY(!second.form->ActionToolBarStandard->isHidden());
    QVERIFY(!second.form->ActionToolBarSweep->isHidden());
    QVERIFY(second.form->ActionToolBarCurves->isHidden());
    QVERIFY(second.form->ActionToolBarMarker->isHidden());
    QVERIFY(second.form->ActionToolBarSetLevelAndFrequency->isHidden());
    QVERIFY(!second.form->MenuBarTest->isHidden());
}

// ---------------------------------------------------------------- usage counts and the limits of the file

void TestLayoutFile::countingSaturatesAndSurvivesTheFile_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("menu");  // the top-level entry above it
    QTest::addColumn<int>("entryAfter");
    QTest::addColumn<int>("menuAfter");
    constexpr int largest = INT_MAX;
    QTest::newRow("counted") << 0 << 4 << 1 << 5;
    QTest::newRow("entry never counted") << -1 << 4 << -1 << 5;
    QTest::newRow("menu never counted") << 7 << -1 << 8 << -1;
    QTest::newRow("one below the largest") << largest - 1 << largest - 1 << largest << largest;
    QTest::newRow("at the largest") << largest << largest << largest << largest;
}

void TestLayoutFile::countingSaturatesAndSurvivesTheFile()
{
    QFETCH(int, entry);
    QFETCH(int, menu);
    QFETCH(int, entryAfter);
    QFETCH(int, menuAfter);
    const std::unique_ptr<TActionBars> bars = Copy(m_shared->bars());
    // SessionCount 9 makes the use stamp 9 as LastSession on both the entry and its menu.
    bars->SessionCount = 9;
    TActionClientItem &stop = Entry(*bars, "MenuBarTest", "ActionSweepStop");
    TActionClientItem &sweep = *stop.ParentList()->OwnerItem();
    stop.UsageCount = entry;
    sweep.UsageCount = menu;

    bars->CountUse(stop);
    QCOMPARE(stop.UsageCount, entryAfter);
    QCOMPARE(sweep.UsageCount, menuAfter);
    QCOMPARE(stop.LastSession, 9);
    QCOMPARE(sweep.LastSession, 9);
    // What was counted, the next start reads.
    TActionBars read;
    QString error;
    QVERIFY2(ReadLayout(WriteLayout(*bars, m_shared->names()), m_shared->names(), read, &error), qPrintable(error));
    QCOMPARE(Diff(read, *bars), QString());
}

void TestLayoutFile::largestArrangementGoesThroughTheFile()
{
    // As many entries as a file may hold, most of them as deep as a file may nest them.
    const std::unique_ptr<TActionBars> bars = Copy(m_shared->bars());
    // The MaxNesting "Level" entries added here count towards the 20000, since FillEntries starts
    // from the current count.
    TActionClients &deepest = NestedLists(BarItems(*bars, "ActionToolBarMarker"), TActionBars::MaxNesting);
    FillEntries(*bars, deepest, 20000, m_shared->manager());
    QCOMPARE(CountEntries(*bars), 20000);

    const QByteArray content = WriteLayout(*bars, m_shared->names());
    // 8 MiB is the largest file the reader takes; the "larger than 8 MiB" damaged row is refused.
    QVERIFY(content.size() <= 8 * 1024 * 1024);
    QVERIFY2(!content.contains('\n'), "indented text would have fitted: the case shows nothing");
    TActionBars read;
    QString error;
    QVERIFY2(ReadLayout(content, m_shared->names(), read, &error), qPrintable(error));
    QCOMPARE(Diff(read, *bars), QString());

    // And through the manager's save and load.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    MainWindow first;
    first.bars().Assign(*bars);
    first.manager().SaveLayoutToFile(path);
    QVERIFY(first.host.messages.isEmpty());
    MainWindow second;
    second.manager().LoadLayoutFromFile(path);
    QVERIFY(second.host.questions.isEmpty());
    QCOMPARE(Diff(second.bars(), *bars), QString());
}

// Each row passes one limit by a little: one entry over 20000, one list deeper than MaxNesting, or
// 300 captions of 30000 characters, at least 9,000,000 bytes against 8,388,608.
void TestLayoutFile::arrangementBeyondTheLimitsIsNotWritten_data()
{
    QTest::addColumn<TChange>("change");
    QTest::newRow("one entry too many") << TChange([](TActionBars &b, const TActionManager &m) {
        FillEntries(b, BarItems(b, "ActionToolBarMarker"), 20001, m);
    });
    QTest::newRow("lists nested one too deep") << TChange([](TActionBars &b, const TActionManager &) {
        NestedLists(BarItems(b, "ActionToolBarMarker"), TActionBars::MaxNesting + 1).Add().Caption = QStringLiteral("innermost");
    });
    QTest::newRow("larger than a file may be") << TChange([](TActionBars &b, const TActionManager &m) {
        FillEntries(b, BarItems(b, "ActionToolBarMarker"), CountEntries(b) + 300, m, 30000);
    });
}

// The design file is already on disk, so a save that wrote the refused arrangement would be seen
// as a changed file.
void TestLayoutFile::arrangementBeyondTheLimitsIsNotWritten()
{
    QFETCH(TChange, change);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    QVERIFY(WriteFile(path, m_designFile));
    MainWindow w;
    change(w.bars(), w.manager());

    // Written, it would be refused at the next start, and the file there now would be lost with it.
    w.manager().SaveLayoutToFile(path);
    QCOMPARE(w.host.messages, QStringList{kUnableToSave});
    QCOMPARE(ReadFile(path), m_designFile);
    // No half-written new file is left beside the old one.
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("VEXA.act")});
}

// The rows show that a move succeeds exactly when depth plus height is at most MaxNesting: 0 +
// most and most/2 + (most − most/2) fit, and one level more fails.
void TestLayoutFile::moveDeeperThanTheFileHoldsIsRefused_data()
{
    QTest::addColumn<int>("depth");   // of the list the entry goes into
    QTest::addColumn<int>("height");  // of the lists below the entry
    QTest::addColumn<bool>("moves");
    constexpr int most = TActionBars::MaxNesting;
    QTest::newRow("deepest submenu onto a bar") << 0 << most << true;
    QTest::newRow("deepest submenu one level down") << 1 << most << false;
    QTest::newRow("halves that fit") << most / 2 << most - most / 2 << true;
    QTest::newRow("halves one too deep") << most / 2 << most - most / 2 + 1 << false;
    QTest::newRow("plain entry into the deepest list") << most << 0 << true;
}

void TestLayoutFile::moveDeeperThanTheFileHoldsIsRefused()
{
    QFETCH(int, depth);
    QFETCH(int, height);
    QFETCH(bool, moves);
    const std::unique_ptr<TActionBars> bars = Copy(m_shared->bars());
    TActionClients &target = NestedLists(BarItems(*bars, "ActionToolBarMarker"), depth);
    TActionClients &curves = BarItems(*bars, "ActionToolBarCurves");
    TActionClientItem &moved = curves.Add();
    moved.Caption = QStringLiteral("moved");
    // For height 1, NestedLists returns moved's own list and "innermost" goes there, one list
    // below the entry. In general height−1 levels plus that list make height levels.
    if (height > 0)
        NestedLists(moved.Items(), height - 1).Add().Caption = QStringLiteral("innermost");
    const int before = curves.Count();

    // The last entry of Curves is moved to the front of the target list. Curves loses the entry
    // only when MoveItem reports a move.
    QCOMPARE(bars->MoveItem(curves, before - 1, target, 0), moves);
    QCOMPARE(curves.Count(), moves ? before - 1 : before);
    // Whatever the moves made, the file holds.
    TActionBars read;
    QString error;
    // Whether or not the move happened, the bars must still write to a file that reads back.
    QVERIFY2(ReadLayout(WriteLayout(*bars, m_shared->names()), m_shared->names(), read, &error), qPrintable(error));
}

// ---------------------------------------------------------------- reading what cannot be read

void TestLayoutFile::unopenableFileThrowsAndChangesNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("missing directory") << QStringLiteral("missing directory");
    QTest::newRow("a directory") << QStringLiteral("directory");
    QTest::newRow("dangling link") << QStringLiteral("link");
    // Opening a named pipe for reading waits for a writer, so the reader must refuse it rather
    // than block.
    QTest::newRow("a named pipe (would block)") << QStringLiteral("fifo");
}

void TestLayoutFile::unopenableFileThrowsAndChangesNothing()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("VEXA.act"));
    if (what == QLatin1String("missing directory"))
        path = dir.filePath(QStringLiteral("gone/VEXA.act"));
    else if (what == QLatin1String("directory"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("VEXA.act")));
    else if (what == QLatin1String("link"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
    else if (what == QLatin1String("fifo"))
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path}), 0);
    const QStringList before = Entries(dir.path());

    MainWindow w;
    const std::unique_ptr<TActionBars> design = Copy(w.bars());
    // An unopenable file throws ELayoutOpenError and never reaches the question: nothing is asked,
    // shown or deleted, and the design stays in place.
    QVERIFY_THROWS_EXCEPTION(ELayoutOpenError, w.manager().LoadLayoutFromFile(path));
    QVERIFY(w.host.questions.isEmpty());
    QVERIFY(w.host.messages.isEmpty());
    QCOMPARE(Diff(w.bars(), *design), QString());
    QCOMPARE(ViewsDiffer(w), QString());
    // DefaultBars stays unset; resetWithoutOpenedFile shows that reset then has nothing to go back
    // to.
    QVERIFY(!w.manager().DefaultBars());
    QCOMPARE(Entries(dir.path()), before);
}

void TestLayoutFile::damagedFileKeepsDesignAndOffersDelete_data()
{
    QTest::addColumn<QByteArray>("content");
    // A size above 0 extends the file with zero bytes, without writing them.
    QTest::addColumn<qint64>("sparseSize");  // > 0: the file is extended to this size with a hole
    QTest::addColumn<bool>("answerYes");

    const QJsonObject design = ParseObject(m_designFile);
    // Every damaged content runs twice, once answered yes and once no.
    auto add = [](const char *name, const QByteArray &content, qint64 sparseSize = 0) {
        QTest::addRow("%s, yes", name) << content << sparseSize << true;
        QTest::addRow("%s, no", name) << content << sparseSize << false;
    };
    auto edited = [&design](const TEdit &edit) {
        QJsonObject root = design;
        edit(root);
        return ToBytes(root);
    };
    auto itemEdited = [&design](int bar, int item, const TEdit &edit) { return ToBytes(EditItem(design, bar, item, edit)); };
    auto set = [](const char *key, const QJsonValue &value) {
        return [key, value](QJsonObject &o) { o[QLatin1String(key)] = value; };
    };
    // Indexes into the file's bar list in kBarNames order; -1 picks the last entry through
    // EditItem.
    constexpr int menu = 0, standard = 5, last = -1;

    // Not JSON.
    add("empty", QByteArray());
    add("truncated", m_designFile.left(m_designFile.size() / 2));
    // trimmed drops the trailing newline, so the cut ends one byte before the final brace.
    add("one byte short", m_designFile.left(m_designFile.trimmed().size() - 1));
    add("trailing garbage", m_designFile + "x");
    add("second document", m_designFile + m_designFile);
    add("comment", "// layout\n" + m_designFile);
    // Unlike replaceFirst in the equivalent-text table, a missing search text stops the program,
    // so no row silently tests the unchanged design.
    auto raw = [this](const QByteArray &from, const QByteArray &to) {
        QByteArray edited = m_designFile;
        const qsizetype at = edited.indexOf(from);
        if (at < 0)
            qFatal("no \"%s\" in the design file", from.constData());
        return edited.replace(at, from.size(), to);
    };
    add("key twice", raw("\"Format\": ", "\"Format\": \"x\", \"Format\": "));
    add("key not a text", raw("\"Format\": ", "Format: "));
    add("single quotes", raw("\"&File\"", "'&File'"));
    add("trailing comma", raw("\"Version\": 1", "\"Version\": 1,"));
    add("lone high surrogate", raw("\"&File\"", "\"\\ud800x\""));
    add("lone low surrogate", raw("\"&File\"", "\"\\udc00\""));
    add("unknown escape", raw("\"&File\"", "\"\\q\""));
    add("short \\u escape", raw("\"&File\"", "\"\\u12\""));
    add("not UTF-8", raw("\"&File\"", "\"\xC3(\""));
    add("overlong UTF-8", raw("\"&File\"", "\"\xC0\xAF\""));
    add("encoded surrogate", raw("\"&File\"", "\"\xED\xA0\x80\""));
    add("UTF-8 above U+10FFFF", raw("\"&File\"", "\"\xF4\x90\x80\x80\""));
    add("UTF-8 overlong in 3 bytes", raw("\"&File\"", "\"\xE0\x80\xAF\""));
    add("UTF-8 lead byte F5", raw("\"&File\"", "\"\xF5\x80\x80\x80\""));
    add("raw tab in a text", raw("\"&File\"", "\"&\tFile\""));
    add("unfinished text", m_designFile.left(m_designFile.indexOf("&File") + 2));
    add("leading zero", raw("\"Version\": 1", "\"Version\": 01"));
    add("plus sign", raw("\"Version\": 1", "\"Version\": +1"));
    add("bare point", raw("\"Version\": 1", "\"Version\": 1."));
    add("number beyond double", raw("\"Left\": 592", "\"Left\": 1e999"));
    add("true misspelt", raw("\"Visible\": true", "\"Visible\": True"));
    add("null", raw("\"Visible\": true", "\"Visible\": null"));
    QByteArray random(4096, Qt::Uninitialized);
    // A fixed seed gives the same bytes in every run.
    QRandomGenerator generator(20240613);
    for (char &c : random)
        c = char(generator.bounded(256));
    add("random bytes", random);
    add("zero bytes", QByteArray(64, '\0'));
    // JSON of the wrong shape.
    add("array root", "[" + m_designFile + "]");
    add("text root", "\"FormVEXAMain\"");
    add("empty object", "{}");
    add("wrong format", edited(set("Format", QStringLiteral("something else"))));
    add("wrong version", edited(set("Version", 2)));
    add("version as text", edited(set("Version", QStringLiteral("1"))));
    add("wrong object", edited(set("Object", QStringLiteral("ActionManagerChecklist"))));
    add("wrong class", edited(set("Class", QStringLiteral("TActionList"))));
    add("no action bars", edited([](QJsonObject &o) { o.remove(QLatin1String("ActionBars")); }));
    add("bar list not a list", ToBytes(EditActionBars(design, set("Items", QJsonObject()))));
    add("negative session count", ToBytes(EditActionBars(design, set("SessionCount", -1))));
    add("unknown key in the file", edited(set("Extra", 1)));
    add("unknown key in a bar", ToBytes(EditBar(design, standard, set("Caption", QStringLiteral("x")))));
    add("unknown key in an entry", itemEdited(standard, last, set("Enabled", true)));
    // Wrong types and values.
    add("image index as text", itemEdited(standard, 0, set("ImageIndex", QStringLiteral("5"))));
    add("image index fraction", itemEdited(standard, 0, set("ImageIndex", 1.5)));
    add("image index 127", itemEdited(standard, 0, set("ImageIndex", 127)));
    add("image index -2", itemEdited(standard, 0, set("ImageIndex", -2)));
    add("visible as number", itemEdited(standard, 0, set("Visible", 1)));
    add("caption as null", itemEdited(standard, 0, set("Caption", QJsonValue::Null)));
    // Every key a reader requires, each missing once: none has a default to fall back on.
    auto without = [](const char *key) { return [key](QJsonObject &o) { o.remove(QLatin1String(key)); }; };
    // Each key in turn is removed from Standard's first entry.
    for (const char *key : {"Caption", "ImageIndex", "ShortCut", "UsageCount", "LastSession", "Visible", "ChangesAllowed"})
        add(qPrintable(QStringLiteral("entry without %1").arg(QLatin1String(key))), itemEdited(standard, 0, without(key)));
    // Removes ChangesAllowed from the first entry of the list under the menu bar's first entry, so
    // the rule is checked in a submenu too.
    add("submenu entry without ChangesAllowed", ToBytes(EditItem(design, menu, 0, [&](QJsonObject &file) {
            EditList(file, [&](QJsonObject &list) {
                QJsonArray items = list.value(QLatin1String("Items")).toArray();
                QJsonObject first = items.at(0).toObject();
                without("ChangesAllowed")(first);
                items[0] = first;
                list[QLatin1String("Items")] = items;
            });
        })));
    add("bar without Items", ToBytes(EditBar(design, standard, without("Items"))));
    add("item list without Items", ToBytes(EditBar(design, standard, [&](QJsonObject &bar) { EditList(bar, without("Items")); })));
    for (const char *key : {"SessionCount", "Items"})
        add(qPrintable(QStringLiteral("\"ActionBars\" without %1").arg(QLatin1String(key))), ToBytes(EditActionBars(design, without(key))));
    for (const char *key : {"Format", "Version", "Object", "Class"})
        add(qPrintable(QStringLiteral("file without %1").arg(QLatin1String(key))), edited(without(key)));
    add("shortcut 65536", itemEdited(standard, 0, set("ShortCut", 65536)));
    add("usage count -2", itemEdited(standard, 0, set("UsageCount", -2)));
    // 2^32, beyond any 32-bit count.
    add("usage count too large", itemEdited(standard, 0, set("UsageCount", 4294967296.0)));
    add("negative last session", itemEdited(standard, 0, set("LastSession", -1)));
    add("changes as text", itemEdited(standard, 0, set("ChangesAllowed", QStringLiteral("caModify"))));
    add("changes twice", itemEdited(standard, 0, set("ChangesAllowed", QJsonArray{QStringLiteral("caMove"), QStringLiteral("caMove")})));
    add("changes unknown", itemEdited(standard, 0, set("ChangesAllowed", QJsonArray{QStringLiteral("caHide")})));
    add("bad colour", itemEdited(standard, 0, set("Color", QStringLiteral("no colour"))));
    add("bad caption options", ToBytes(EditBar(design, standard, [](QJsonObject &bar) {
            EditList(bar, [](QJsonObject &list) { list[QLatin1String("CaptionOptions")] = QStringLiteral("coSome"); });
        })));
    add("entry not an object", ToBytes(EditBar(design, standard, [](QJsonObject &bar) {
            EditList(bar, [](QJsonObject &list) {
                QJsonArray items = list.value(QLatin1String("Items")).toArray();
                items.append(42);
                list[QLatin1String("Items")] = items;
            });
        })));
    // Names that do not resolve.
    add("unknown action", itemEdited(standard, last, set("Action", QStringLiteral("FormVEXAMain.ActionNoSuchThing"))));
    add("unqualified action", itemEdited(standard, 0, set("Action", QStringLiteral("ActionFileOpenSetup"))));
    add("action of another form", itemEdited(standard, 0, set("Action", QStringLiteral("FormOther.ActionFileOpenSetup"))));
    add("component that is no action", itemEdited(standard, 0, set("Action", QStringLiteral("FormVEXAMain.StatusBar"))));
    add("form name only", itemEdited(standard, 0, set("Action", QStringLiteral("FormVEXAMain."))));
    add("unknown bar", ToBytes(EditBar(design, standard, set("ActionBar", QStringLiteral("FormVEXAMain.ActionToolBarNone")))));
    add("unqualified bar", ToBytes(EditBar(design, menu, set("ActionBar", QStringLiteral("MenuBarTest")))));
    add("control that is no bar", ToBytes(EditBar(design, menu, set("ActionBar", QStringLiteral("FormVEXAMain.StatusBar")))));
    // Past the limits.
    add("deep nesting", itemEdited(menu, 0, set("Items", NestedList(12))));
    QJsonArray many;
    // 20001 entries in one list, one more than a file may hold.
    for (int i = 0; i < 20001; ++i)
        many.append(PlainEntry(QStringLiteral("-")));
    add("too many entries", ToBytes(EditBar(design, standard, [&many](QJsonObject &bar) {
            EditList(bar, [&many](QJsonObject &list) { list[QLatin1String("Items")] = many; });
        })));
    // The design followed by a hole up to 9 MiB, over the 8 MiB limit.
    add("larger than 8 MiB", m_designFile, 9 * 1024 * 1024);
}

void TestLayoutFile::deletingThroughAnAdministeredLink_data()
{
    QTest::addColumn<bool>("administered");
    QTest::newRow("administrator's link: the file it names goes, the link stays") << true;
    QTest::newRow("another user's link: the link goes, the file it names stays") << false;
}

// The layout name is a link to a damaged file in "kept". Answering yes must delete the file the
// link names when the link belongs to the saver, and delete the link itself when it belongs to
// another user.
void TestLayoutFile::deletingThroughAnAdministeredLink()
{
    QFETCH(bool, administered);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("kept/VEXA.act"));
    const QString link = dir.filePath(QStringLiteral("VEXA.act"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    QVERIFY(WriteFile(target, "damaged"));
    QVERIFY(QFile::link(target, link));
    if (!administered)
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    MainWindow w;
    w.host.answerYes = true;
    w.manager().LoadLayoutFromFile(link);
    QCOMPARE(w.host.questions.size(), 1);
    QCOMPARE(QFileInfo(link).isSymLink(), administered);
    QCOMPARE(QFile::exists(target), !administered);
}

void TestLayoutFile::damagedFileKeepsDesignAndOffersDelete()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    QFETCH(bool, answerYes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    QVERIFY(WriteFile(path, content));
    if (sparseSize > 0)
        QVERIFY(QFile::resize(path, sparseSize));
    // Read back from disk, so a sparse row's bytes include the hole.
    const QByteArray stored = ReadFile(path);

    // The reader by itself refuses it and leaves what it was given alone.
    MainWindow w;
    // A sentinel collection: a refused read must leave every field of it as it was.
    TActionBars untouched;
    untouched.SessionCount = 42;
    untouched.Add().ActionBar = QStringLiteral("sentinel");
    QString error;
    QVERIFY(!ReadLayout(stored, w.names(), untouched, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(untouched.SessionCount, 42);
    QCOMPARE(untouched.Count(), 1);
    QCOMPARE(untouched[0].ActionBar, QStringLiteral("sentinel"));

    // The manager keeps the design, asks once and returns normally.
    w.host.answerYes = answerYes;
    const std::unique_ptr<TActionBars> design = Copy(w.bars());
    // Any exception fails the row: the manager must handle a damaged file without throwing.
    try {
        w.manager().LoadLayoutFromFile(path);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    // Exactly one question, naming the file's path.
    QCOMPARE(w.host.questions, QStringList{Question(path)});
    QVERIFY(w.host.messages.isEmpty());
    QCOMPARE(Diff(w.bars(), *design), QString());
    QCOMPARE(ViewsDiffer(w), QString());
    QCOMPARE(QFile::exists(path), !answerYes);
    if (!answerYes)
        QVERIFY(ReadFile(path) == stored);
}

// ---------------------------------------------------------------- start-up and close

void TestLayoutFile::formCreateWithDamagedFileAsksThenAppliesHintRule_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("yes deletes") << true;
    QTest::newRow("no keeps") << false;
}

// FormCreate reads the damaged file, asks once, keeps the design, and then applies the hint rule.
void TestLayoutFile::formCreateWithDamagedFileAsksThenAppliesHintRule()
{
    QFETCH(bool, answerYes);
    ProgramDirLayoutFile file;
    QVERIFY(WriteFile(file.path(), "not a layout"));
    MainWindow w;
    w.host.answerYes = answerYes;
    const std::unique_ptr<TActionBars> design = Copy(w.bars());

    w.form->FormCreate(w.form.get());
    QCOMPARE(w.host.questions, QStringList{Question(file.path())});
    QCOMPARE(QFile::exists(file.path()), !answerYes);
    QCOMPARE(Diff(w.bars(), *design), QString());
    QCOMPARE(ViewsDiffer(w), QString());
    // The hint rule ran after the question.
    QCOMPARE(w.action("ActionCurveEUT1")->Hint(), QStringLiteral("Curve for test: &1|Curve for test: &1"));
    QCOMPARE(w.action("ActionWindowCascade")->Hint(), QStringLiteral("Cascade windows|Cascade windows"));
    QCOMPARE(w.action("ActionFileOpenSetup")->Hint(), QStringLiteral("Open|Opens an existing file"));
    QCOMPARE(w.action("ActionExitVEXA")->Hint(), QStringLiteral("Exit|Quits the application"));
}

// Without a file FormCreate asks nothing, writes nothing, leaves the design in place and does not
// apply the hint rule.
void TestLayoutFile::formCreateWithoutFileIsSilentAndSkipsHintRule()
{
    ProgramDirLayoutFile file;
    MainWindow w;
    const std::unique_ptr<TActionBars> design = Copy(w.bars());
    w.form->FormCreate(w.form.get());
    QVERIFY(w.host.questions.isEmpty());
    QVERIFY(w.host.messages.isEmpty());
    QVERIFY(!QFile::exists(file.path()));
    QCOMPARE(Diff(w.bars(), *design), QString());
    QCOMPARE(w.action("ActionCurveEUT1")->Hint(), QString());
    QCOMPARE(w.action("ActionWindowCascade")->Hint(), QStringLiteral("Cascade"));
    QCOMPARE(w.action("ActionFileOpenSetup")->Hint(), QStringLiteral("Open|Opens an existing file"));
    QVERIFY(!w.manager().DefaultBars());
}

// FormCloseQuery writes the customised bars, and the next window's FormCreate reads them back and
// applies the hint rule.
void TestLayoutFile::closeWritesFileThatNextStartReads()
{
    ProgramDirLayoutFile file;
    MainWindow first;
    first.form->FormCreate(first.form.get());
    Customise(first.bars(), first.manager());
    first.bars().NotifyChanged();
    bool canClose = true;
    first.form->FormCloseQuery(first.form.get(), canClose);
    QVERIFY(canClose);
    QVERIFY(first.host.messages.isEmpty());
    QVERIFY(QFile::exists(file.path()));

    MainWindow second;
    second.form->FormCreate(second.form.get());
    QVERIFY(second.host.questions.isEmpty());
    QCOMPARE(Diff(second.bars(), first.bars()), QString());
    QCOMPARE(ViewsDiffer(second), QString());
    QCOMPARE(second.action("ActionCurveEUT1")->Hint(), QStringLiteral("Curve for test: &1|Curve for test: &1"));
}

// With the program directory immutable, closing must still be allowed, show the save message once
// and leave no file behind.
void TestLayoutFile::closeWithReadOnlyProgramDirectoryTellsOnce()
{
    ProgramDirLayoutFile file;
    MainWindow w;
    w.form->FormCreate(w.form.get());
    QVERIFY(w.host.questions.isEmpty());
    {
        // Closing the inner scope clears the attribute before the checks and before the directory
        // is removed. QSKIP returns from inside the scope, so the guard is destroyed on that path
        // too.
        Immutable readOnly(m_programDir.path());
        if (!readOnly.isSet())
            QSKIP("cannot set the immutable attribute here (needs root and a file system that has it)");
        bool canClose = true;
        w.form->FormCloseQuery(w.form.get(), canClose);
        QVERIFY(canClose);
    }
    QCOMPARE(w.host.messages, QStringList{kUnableToSave});
    QVERIFY(!QFile::exists(file.path()));
    QCOMPARE(Entries(m_programDir.path()), QStringList());
}

// ---------------------------------------------------------------- saving

void TestLayoutFile::saveCreatesFileWithoutLeftovers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    MainWindow w;
    w.manager().SaveLayoutToFile(path);
    QVERIFY(w.host.messages.isEmpty());
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("VEXA.act")});
    QCOMPARE(ReadFile(path), WriteLayout(w.bars(), w.names()));
    // The manager is back in its normal state after the save.
    QCOMPARE(w.manager().State, TActionListState::asNormal);
}

// The old file stays open during the save. Reading the old handle afterwards still gives the old
// bytes, which shows the name now belongs to a new file and the old one was not written over.
void TestLayoutFile::saveReplacesOldFileAsAWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    const QByteArray old = "the old layout, longer than nothing";
    QVERIFY(WriteFile(path, old));
    // The old file held open: a save that wrote into it would change what this reads.
    QFile oldFile(path);
    QVERIFY(oldFile.open(QIODevice::ReadOnly));

    MainWindow w;
    // The manager is suspended before the save; the save leaves it in the normal state anyway.
    w.manager().State = TActionListState::asSuspended;
    w.manager().SaveLayoutToFile(path);
    QVERIFY(w.host.messages.isEmpty());
    QCOMPARE(ReadFile(path), WriteLayout(w.bars(), w.names()));
    QCOMPARE(oldFile.readAll(), old);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("VEXA.act")});
    QCOMPARE(w.manager().State, TActionListState::asNormal);
}

namespace {
enum class SaveFailure { ImmutableFile, ImmutableDirectory, WriteFails, DiskFillsMidway, SyncFails, CommitFails };
}
Q_DECLARE_METATYPE(SaveFailure)

void TestLayoutFile::failedSaveKeepsOldFileAndTellsOnce_data()
{
    QTest::addColumn<SaveFailure>("failure");
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("read-only file") << SaveFailure::ImmutableFile << true;
    QTest::newRow("read-only directory, no file") << SaveFailure::ImmutableDirectory << false;
    QTest::newRow("write fails, old file") << SaveFailure::WriteFails << true;
    QTest::newRow("write fails, no file") << SaveFailure::WriteFails << false;
    QTest::newRow("disk fills midway, old file") << SaveFailure::DiskFillsMidway << true;
    QTest::newRow("flush to the disk fails, old file") << SaveFailure::SyncFails << true;
    // Everything written and flushed; only the rename that puts the new file in place fails.
    QTest::newRow("write succeeds, commit fails, old file") << SaveFailure::CommitFails << true;
    QTest::newRow("write succeeds, commit fails, no file") << SaveFailure::CommitFails << false;
}

// Each row puts one obstacle in the save's way and expects one message, no leftover, and the old
// file (or no file) as it was. The same save must then succeed once the obstacle is lifted.
void TestLayoutFile::failedSaveKeepsOldFileAndTellsOnce()
{
    QFETCH(SaveFailure, failure);
    QFETCH(bool, oldFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A subfolder, so Entries sees only what the save leaves in it.
    const QString program = dir.filePath(QStringLiteral("program"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("program")));
    const QString path = program + QStringLiteral("/VEXA.act");
    const QByteArray old = "{\"the old layout\": true}";
    if (oldFile)
        QVERIFY(WriteFile(path, old));
    const QStringList before = Entries(program);

    // Declared after the directory: the attribute is cleared before the directory goes, whatever happens.
    std::unique_ptr<Immutable> immutable;
    std::unique_ptr<CallsReplaced> calls;
    switch (failure) {
    case SaveFailure::ImmutableFile:
    case SaveFailure::ImmutableDirectory:
        immutable = std::make_unique<Immutable>(failure == SaveFailure::ImmutableFile ? path : program);
        if (!immutable->isSet())
            QSKIP("cannot set the immutable attribute here (needs root and a file system that has it)");
        break;
    case SaveFailure::WriteFails:
        // No space at all: the first write fails.
        calls = std::make_unique<CallsReplaced>(WriteFillsDisk(0));
        break;
    case SaveFailure::DiskFillsMidway:
        // Half of the design fits, so the write fails partway through.
        calls = std::make_unique<CallsReplaced>(WriteFillsDisk(m_designFile.size() / 2));
        break;
    case SaveFailure::SyncFails:
        calls = std::make_unique<CallsReplaced>(SyncFails());
        break;
    case SaveFailure::CommitFails:
        calls = std::make_unique<CallsReplaced>(CommitFails());
        break;
    }

    MainWindow w;
    try {
        w.manager().SaveLayoutToFile(path);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QCOMPARE(w.host.messages, QStringList{kUnableToSave});
    QVERIFY(w.host.questions.isEmpty());
    // The obstacles are lifted before the directory is read, and so that the second save can
    // succeed.
    immutable.reset();
    calls.reset();
    // No new file left behind beside the old one.
    QCOMPARE(Entries(program), before);
    QCOMPARE(QFile::exists(path), oldFile);
    if (oldFile)
        QCOMPARE(ReadFile(path), old);

    // With the obstacle gone the same call succeeds.
    w.manager().SaveLayoutToFile(path);
    // Still one message in total: the successful save added none.
    QCOMPARE(w.host.messages.size(), 1);
    QCOMPARE(ReadFile(path), WriteLayout(w.bars(), w.names()));
}

// ---------------------------------------------------------------- the save cases: what is on disk afterwards

namespace {

//! Where a save case happens and what it looks at afterwards. Names are bytes, as the system spells them.
struct SaveScene
{
    QByteArray root;    // the case's own folder: the program folder and what lies outside it
    QByteArray folder;  // the program folder
    QByteArray file;    // its "VEXA.act"
    QByteArray outside; // a file outside the program folder, with kOutside in it
    QByteArray keep;    // a new file of another save, still being written: it stays
    QList<std::function<void()>> undo;  // lifts what the case put in the way, last first
};

// The old content written by the save cases' preparations.
const QByteArray kOld = "{\"the old layout\": true}";
const QByteArray kOutside = "a file of someone else's";
// The prefix of the names a save gives its new files; saveCases allows none of them to remain
// except scene.keep.
const QByteArray kTempPrefix = ".VEXA.act.save-";

// Self saves in this process; Nobody saves in a separate program run as user and group 65534.
enum class Saver { Self, Nobody };  // Nobody: uid and gid 65534, no other groups
enum class Outcome {
    NewFile,   // a regular file with the new content took the name
    InPlace,   // the old file itself holds the new content
    Kept,      // what had the name is there as it was
    Absent,    // nothing has the name
    Damaged,   // the old file itself holds neither the old nor the new content
    ThroughLink, // the name is still the link it was, and the file it names holds the new content
};

//! A link put in the program folder by another user (one who may write it): never followed.
QString NeighboursLink(const SaveScene &s, const QByteArray &target)
{
    if (::symlink(target.constData(), s.file.constData()) != 0)
        return QStringLiteral("no symlink");
    return ::lchown(s.file.constData(), 65534, 65534) == 0 ? QString() : QStringLiteral("cannot give the link away");
}

using TPrepare = QString (*)(SaveScene &);  // a reason to skip, or empty
using TLook = QString (*)(const SaveScene &, const struct stat &after);  // what is wrong, or empty

// lstat describes a link itself, not the file it names. The result is zeroed when nothing has the
// name.
struct stat StatOf(const QByteArray &path, bool *exists = nullptr)
{
    struct stat info{};
    const bool there = ::lstat(path.constData(), &info) == 0;
    if (exists)
        *exists = there;
    return info;
}

QString NoSkip()
{
    return QString();
}

QString WithOld(SaveScene &scene)
{
    return WriteNative(scene.file, kOld) ? NoSkip() : QStringLiteral("cannot write the old file");
}

// The guard is held by a shared_ptr so that the undo function, which must be copyable, can keep
// it. Running the undo clears the attribute.
QString MakeImmutable(SaveScene &scene, const QByteArray &path)
{
    auto guard = std::make_shared<Immutable>(path);
    if (!guard->isSet())
        return QStringLiteral("cannot set the immutable attribute here (needs root and a file system that has it)");
    scene.undo << [guard]() mutable { guard.reset(); };
    return NoSkip();
}

//! A program folder that is a tmpfs of its own, filled up but for the old file.
QString FullDisk(SaveScene &scene)
{
    if (::mount("tmpfs", scene.folder.constData(), "tmpfs", 0, "size=256k") != 0)
        return QStringLiteral("cannot mount a small tmpfs here (needs root): %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    const QByteArray folder = scene.folder;
    scene.undo << [folder] { ::umount2(folder.constData(), MNT_DETACH); };
    if (!WriteNative(scene.file, kOld))
        return QStringLiteral("cannot write the old file");
    const int fd = ::open((scene.folder + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const QByteArray block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    ::close(fd);
    return NoSkip();
}

// The folder goes to root and group 65534 with mode 02775, group-writable with the group bit set.
// The old file gets the owner, group and mode the row asks for.
QString SharedGroupFolder(SaveScene &scene, uid_t fileOwner, gid_t fileGroup, mode_t fileMode)
{
    if (::chown(scene.folder.constData(), 0, 65534) != 0 || ::chmod(scene.folder.constData(), 02775) != 0)
        return QStringLiteral("cannot give the folder to group 65534");
    if (!WriteNative(scene.file, kOld) || ::chown(scene.file.constData(), fileOwner, fileGroup) != 0
        || ::chmod(scene.file.constData(), fileMode) != 0)
        return QStringLiteral("cannot give the old file away");
    return NoSkip();
}

// Compares the permission bits together with setuid, setgid and sticky. The message shows the
// modes in octal.
QString LookOwner(const struct stat &after, uid_t owner, gid_t group, mode_t mode)
{
    if (after.st_uid != owner || after.st_gid != group || (after.st_mode & 07777) != mode)
        return QStringLiteral("owner %1, group %2, mode %3; expected %4, %5, %6")
            .arg(after.st_uid).arg(after.st_gid).arg(after.st_mode & 07777, 0, 8).arg(owner).arg(group).arg(mode, 0, 8);
    return QString();
}

// The file outside the program folder must still hold kOutside after the save.
QString LookOutsideUntouched(const SaveScene &scene, const struct stat &)
{
    return ReadNative(scene.outside) == kOutside ? QString() : QStringLiteral("the link's target was written");
}

//! The saver's messages, each as it would have been shown; `error` says why the save could not be run.
QStringList SaveAsNobody(const QByteArray &file, QString *error)
{
    QProcess saver;
    saver.setProcessChannelMode(QProcess::SeparateChannels);
    saver.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), QStringLiteral(VEXA_LAYOUT_SAVER),
                                            QString::fromUtf8(file)});
    if (!saver.waitForFinished(60000) || saver.exitStatus() != QProcess::NormalExit || saver.exitCode() != 0) {
        *error = QStringLiteral("the saver did not run as user 65534: %1").arg(QString::fromLocal8Bit(saver.readAllStandardError()));
        return {};
    }
    QStringList messages;
    for (const QByteArray &line : saver.readAllStandardOutput().split('\n'))
        if (line.startsWith("message: "))
            messages << QString::fromUtf8(line.mid(9));
    return messages;
}

} // namespace

Q_DECLARE_METATYPE(TPrepare)
Q_DECLARE_METATYPE(TLook)
Q_DECLARE_METATYPE(Saver)
Q_DECLARE_METATYPE(Outcome)

void TestLayoutFile::saveCases_data()
{
    QTest::addColumn<TPrepare>("prepare");
    QTest::addColumn<Saver>("saver");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("message");
    QTest::addColumn<TLook>("look");
    auto row = [](const char *name, TPrepare prepare, Saver saver, Outcome outcome, bool message, TLook look = nullptr) {
        QTest::newRow(name) << prepare << saver << outcome << message << look;
    };
    using S = SaveScene;
    using St = struct stat;
    constexpr Saver self = Saver::Self, nobody = Saver::Nobody;

    // umask can only be read by setting it, so it is set to 0 and put back at once. With a umask
    // of 022 the new file's mode must be 0644.
    row("no file", [](S &) { return NoSkip(); }, self, Outcome::NewFile, false, [](const S &, const St &after) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return LookOwner(after, ::geteuid(), ::getegid(), 0666 & ~mask);
    });
    // The new file must keep the old file's owner 65534, group 65534 and mode 0640.
    row("file of another user, saved by root", [](S &s) {
        const QString why = WithOld(s);
        return why.isEmpty() && (::chown(s.file.constData(), 65534, 65534) != 0 || ::chmod(s.file.constData(), 0640) != 0)
            ? QStringLiteral("cannot give the old file away") : why;
    }, self, Outcome::NewFile, false, [](const S &, const St &after) { return LookOwner(after, 65534, 65534, 0640); });
    row("another user's symlink to a file outside", [](S &s) { return NeighboursLink(s, s.outside); },
        self, Outcome::NewFile, false, LookOutsideUntouched);
    row("another user's symlink to a device", [](S &s) { return NeighboursLink(s, "/dev/full"); },
        self, Outcome::NewFile, false);
    row("another user's dangling symlink", [](S &s) { return NeighboursLink(s, s.root + "/nowhere"); },
        self, Outcome::NewFile, false, [](const S &s, const St &) {
        return QFileInfo::exists(DecodeFileName(s.root + "/nowhere")) ? QStringLiteral("the link's target was made") : QString();
    });
    // Opened for writing, a pipe without a reader would hold the save for ever.
    row("named pipe", [](S &s) {
        return ::mkfifo(s.file.constData(), 0644) == 0 ? NoSkip() : QStringLiteral("no named pipe");
    }, self, Outcome::NewFile, false);
    row("folder of that name", [](S &s) {
        return ::mkdir(s.file.constData(), 0755) == 0 ? NoSkip() : QStringLiteral("no folder");
    }, self, Outcome::Kept, true);
    // Both names must show the same content afterwards, so the save wrote into the file they
    // share.
    row("second hard link", [](S &s) {
        const QString why = WithOld(s);
        return why.isEmpty() && ::link(s.file.constData(), (s.root + "/second").constData()) != 0 ? QStringLiteral("no link") : why;
    }, self, Outcome::InPlace, false, [](const S &s, const St &) {
        return ReadNative(s.root + "/second") == ReadNative(s.file) ? QString() : QStringLiteral("the second name shows other content");
    });
    // No new file can be made in an immutable folder, but the old file is still writable, so it is
    // written in place.
    row("read-only folder, writable file", [](S &s) {
        const QString why = WithOld(s);
        return why.isEmpty() ? MakeImmutable(s, s.folder) : why;
    }, self, Outcome::InPlace, false);
    row("read-only folder, another user's symlink to a file outside", [](S &s) {
        const QString why = NeighboursLink(s, s.outside);
        return why.isEmpty() ? MakeImmutable(s, s.folder) : why;
    }, self, Outcome::Kept, true, LookOutsideUntouched);
    // What a package does: a folder only root may write, its file a link to where users may write.
    row("administrator's link, saved by root", [](S &s) {
        return ::symlink(s.outside.constData(), s.file.constData()) == 0 ? NoSkip() : QStringLiteral("no symlink");
    }, self, Outcome::ThroughLink, false);
    // The link, made by the process that builds the scene, points into a group folder where user
    // 65534 may write. The file it names must keep owner 0, group 65534 and mode 0664.
    row("administrator's link into a shared group folder, saved by a member", [](S &s) {
        const QByteArray shared = s.root + "/shared";
        s.outside = shared + "/VEXA.act";
        if (::mkdir(shared.constData(), 02775) != 0 || ::chown(shared.constData(), 0, 65534) != 0
            || ::chmod(shared.constData(), 02775) != 0 || !WriteNative(s.outside, kOld)
            || ::chown(s.outside.constData(), 0, 65534) != 0 || ::chmod(s.outside.constData(), 0664) != 0)
            return QStringLiteral("cannot make the shared folder");
        return ::symlink(s.outside.constData(), s.file.constData()) == 0 ? NoSkip() : QStringLiteral("no symlink");
    }, nobody, Outcome::ThroughLink, false, [](const S &s, const St &) {
        return LookOwner(StatOf(s.outside), 0, 65534, 0664);
    });
    // The new content is ready; half of it goes over the old before the disk is full.
    row("read-only folder, disk fills midway in place", [](S &s) {
        const QString why = WithOld(s);
        if (!why.isEmpty())
            return why;
        auto calls = std::make_shared<CallsReplaced>(WriteFillsDisk(kOld.size() / 2));
        s.undo << [calls]() mutable { calls.reset(); };
        return MakeImmutable(s, s.folder);
    }, self, Outcome::Damaged, true);
    // A file owned by root in group 65534 with mode 0664 is written in place by user 65534,
    // keeping its owner, group and mode.
    row("shared group folder, file of another member", [](S &s) { return SharedGroupFolder(s, 0, 65534, 0664); },
        nobody, Outcome::InPlace, false, [](const S &, const St &after) { return LookOwner(after, 0, 65534, 0664); });
    row("shared group folder, file the saver may not write", [](S &s) { return SharedGroupFolder(s, 0, 0, 0644); },
        nobody, Outcome::Kept, true);
    row("shared group folder, no file", [](S &s) {
        return ::chown(s.folder.constData(), 0, 65534) == 0 && ::chmod(s.folder.constData(), 02775) == 0
            ? NoSkip() : QStringLiteral("cannot give the folder to group 65534");
    }, nobody, Outcome::NewFile, false, [](const S &, const St &after) {
        // A new file made by user 65534 in the group folder must belong to user and group 65534.
        return after.st_uid == 65534 && after.st_gid == 65534 ? QString() : QStringLiteral("not the saver's file");
    });
    row("disk full", FullDisk, self, Outcome::Kept, true);
    // Its space is asked for before the old content is touched.
    row("disk full, read-only folder", [](S &s) {
        const QString why = FullDisk(s);
        return why.isEmpty() ? MakeImmutable(s, s.folder) : why;
    }, self, Outcome::Kept, true);
    row("folder name not UTF-8", [](S &s) {
        const QByteArray renamed = s.root + "/prog\xFF\xFEram";
        if (::rename(s.folder.constData(), renamed.constData()) != 0)
            return QStringLiteral("cannot rename the folder");
        s.folder = renamed;
        s.file = renamed + "/VEXA.act";
        s.undo << [renamed] { RemoveTree(renamed); };
        return NoSkip();
    }, self, Outcome::NewFile, false, [](const S &s, const St &) {
        // QFile::decodeName of bytes that are not UTF-8 gives a different name; nothing may exist
        // under that name.
        return QFileInfo::exists(QFile::decodeName(s.file)) ? QStringLiteral("also written where the name lost its bytes") : QString();
    });
    // A dot-named new file with the save prefix, as a killed save would leave; saveCases requires
    // it to be gone afterwards.
    row("new file left by a killed save", [](S &s) {
        const QString why = WithOld(s);
        return why.isEmpty() && !WriteNative(s.folder + "/" + kTempPrefix + "Ab3dEf9h", kOld.left(5))
            ? QStringLiteral("cannot write the leftover") : why;
    }, self, Outcome::NewFile, false);
    // Its writer holds it locked, as a save does.
    row("new file of another save still being written", [](S &s) {
        s.keep = kTempPrefix + "InProgr5";
        // The file is held under an exclusive flock until the undo closes it; saveCases requires
        // it to stay.
        const int fd = ::open((s.folder + "/" + s.keep).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            return QStringLiteral("cannot hold a lock");
        s.undo << [fd] { ::close(fd); };
        return NoSkip();
    }, self, Outcome::NewFile, false);
    row("missing folder", [](S &s) {
        return ::rmdir(s.folder.constData()) == 0 ? NoSkip() : QStringLiteral("cannot remove the folder");
    }, self, Outcome::Absent, true);
}

void TestLayoutFile::saveCases()
{
    QFETCH(TPrepare, prepare);
    QFETCH(Saver, saver);
    QFETCH(Outcome, outcome);
    QFETCH(bool, message);
    QFETCH(TLook, look);
    // Saving as user 65534 needs root and the setpriv program.
    if (saver == Saver::Nobody && (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()))
        QSKIP("saving as another user needs root and setpriv");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SaveScene scene;
    scene.root = EncodeFileName(dir.path());
    scene.folder = scene.root + "/program";
    scene.file = scene.folder + "/VEXA.act";
    scene.outside = scene.root + "/outside";
    QCOMPARE(::mkdir(scene.folder.constData(), 0755), 0);
    QVERIFY(WriteNative(scene.outside, kOutside));
    // Another user must reach the folder.
    QCOMPARE(::chmod(scene.root.constData(), 0755), 0);
    // Whatever happens below, the obstacles go before the folder does.
    const auto undo = qScopeGuard([&scene] {
        while (!scene.undo.isEmpty())
            scene.undo.takeLast()();
    });
    if (const QString why = prepare(scene); !why.isEmpty())
        QSKIP(qPrintable(why));
    bool existed = false;
    // The state before the save, compared by inode and device to tell a written-in-place file from
    // a new one.
    const struct stat before = StatOf(scene.file, &existed);
    const QByteArray oldContent = ReadNative(scene.file);

    QStringList messages;
    if (saver == Saver::Self) {
        MainWindow w;
        // The manager gets the path as a QString decoded from the scene's bytes.
        w.manager().SaveLayoutToFile(DecodeFileName(scene.file));
        messages = w.host.messages;
    } else {
        QString error;
        messages = SaveAsNobody(scene.file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    bool exists = false;
    const struct stat after = StatOf(scene.file, &exists);
    const QByteArray content = ReadNative(scene.file);
    // The same regular file still has the name only when it existed before and after with the same
    // inode and device.
    const bool sameFile = existed && exists && before.st_ino == after.st_ino && before.st_dev == after.st_dev;
    switch (outcome) {
    case Outcome::NewFile:
        QVERIFY2(exists && S_ISREG(after.st_mode), "no regular file has the name");
        QVERIFY(content == m_designFile);
        // A regular file that already had the name must have been replaced, not written into.
        QVERIFY2(!sameFile || !S_ISREG(before.st_mode), "the old file was written in place");
        break;
    case Outcome::InPlace:
        QVERIFY2(sameFile && S_ISREG(after.st_mode), "the old file does not have the name any more");
        QVERIFY(content == m_designFile);
        break;
    case Outcome::Kept:
        // The same file, directory, link or pipe must still have the name; a regular file must
        // also keep its old content.
        QVERIFY2(sameFile && (before.st_mode & S_IFMT) == (after.st_mode & S_IFMT), "what had the name is gone");
        if (S_ISREG(after.st_mode))
            QVERIFY(content == oldContent);
        break;
    case Outcome::Absent:
        QVERIFY(!exists);
        break;
    case Outcome::Damaged:
        QVERIFY(sameFile && content != oldContent && content != m_designFile);
        break;
    case Outcome::ThroughLink:
        QVERIFY2(sameFile && S_ISLNK(after.st_mode), "the link is gone");
        QVERIFY(ReadNative(scene.outside) == m_designFile);
        break;
    }
    QCOMPARE(messages, message ? QStringList{kUnableToSave} : QStringList());
    // No new file is left behind but another save's.
    for (const QByteArray &name : NativeEntries(scene.folder))
        QVERIFY2(!name.startsWith(kTempPrefix) || name == scene.keep, name.constData());
    if (!scene.keep.isEmpty())
        QVERIFY(NativeEntries(scene.folder).contains(scene.keep));
    if (look) {
        const QString wrong = look(scene, after);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

// ---------------------------------------------------------------- resetting a bar

void TestLayoutFile::resetWithoutOpenedFile_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("resets");
    QTest::newRow("no file read") << QString() << false;
    QTest::newRow("missing file") << QStringLiteral("missing") << false;
    // The file was opened: the design was kept although its content was refused.
    QTest::newRow("damaged file") << QStringLiteral("damaged") << true;
}

void TestLayoutFile::resetWithoutOpenedFile()
{
    QFETCH(QString, before);
    QFETCH(bool, resets);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    MainWindow w;
    const std::unique_ptr<TActionBars> design = Copy(w.bars());
    if (before == QLatin1String("missing")) {
        QVERIFY_THROWS_EXCEPTION(ELayoutOpenError, w.manager().LoadLayoutFromFile(path));
    } else if (before == QLatin1String("damaged")) {
        QVERIFY(WriteFile(path, "damaged"));
        w.manager().LoadLayoutFromFile(path);
        QCOMPARE(w.host.questions.size(), 1);
    }
    Customise(w.bars(), w.manager());
    w.bars().NotifyChanged();
    const std::unique_ptr<TActionBars> customised = Copy(w.bars());

    // Returns whether the bar was reset.
    QCOMPARE(w.manager().ResetActionBar(QStringLiteral("ActionToolBarStandard")), resets);
    TActionBarItem *standard = w.bars().FindBar(QStringLiteral("ActionToolBarStandard"));
    const TActionBarItem *expected = (resets ? *design : *customised).FindBar(QStringLiteral("ActionToolBarStandard"));
    QCOMPARE(Diff(standard->Items(), expected->Items(), QStringLiteral("Standard")), QString());
    QCOMPARE(ViewsDiffer(w), QString());
    // Nothing but that bar changed.
    standard->Items().CopySettingsAndItemsFrom(customised->FindBar(QStringLiteral("ActionToolBarStandard"))->Items());
    QCOMPARE(Diff(w.bars(), *customised), QString());
}

void TestLayoutFile::resetGivesBackDesignOfThatBarOnly_data()
{
    QTest::addColumn<QString>("bar");
    for (const QString &name : kBarNames)
        QTest::newRow(qPrintable(name)) << name;
}

// Each bar in turn is customised through a saved file and then reset, which must bring back the
// design for that bar only.
void TestLayoutFile::resetGivesBackDesignOfThatBarOnly()
{
    QFETCH(QString, bar);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VEXA.act"));
    {
        MainWindow first;
        Customise(first.bars(), first.manager());
        first.manager().SaveLayoutToFile(path);
        QVERIFY(first.host.messages.isEmpty());
    }
    MainWindow w;
    const std::unique_ptr<TActionBars> design = Copy(w.bars());
    w.manager().LoadLayoutFromFile(path);
    QVERIFY(w.host.questions.isEmpty());
    const std::unique_ptr<TActionBars> loaded = Copy(w.bars());
    // The row would prove nothing if the loaded bar already equalled the design.
    QVERIFY2(!Diff(loaded->FindBar(bar)->Items(), design->FindBar(bar)->Items(), bar).isEmpty(),
             "the bar was not customised");

    QVERIFY(w.manager().ResetActionBar(bar));
    for (const QString &name : kBarNames) {
        const TActionBarItem *expected = (name == bar ? *design : *loaded).FindBar(name);
        const TActionBarItem *actual = w.bars().FindBar(name);
        QCOMPARE(Diff(actual->Items(), expected->Items(), name), QString());
        QCOMPARE(actual->ChangesAllowed, expected->ChangesAllowed);
        QCOMPARE(Diff(actual->ContextItems(), expected->ContextItems(), name), QString());
    }
    // The reset leaves the session count as read from the file.
    QCOMPARE(w.bars().SessionCount, loaded->SessionCount);
    QCOMPARE(ViewsDiffer(w), QString());
    // An unknown bar name resets nothing and returns false.
    QVERIFY(!w.manager().ResetActionBar(QStringLiteral("ActionToolBarNone")));
}

QTEST_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
