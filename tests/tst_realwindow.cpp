// The built program in a real X window: its own Xvfb and openbox, keys through xdotool (XTEST),
// windows read back with xwininfo/xprop, the screen with ImageMagick's import, and the program's
// diagnostic traces (vexa.*) from its stderr. Links no widgets: everything goes through the X tools.
#include <QtTest>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <signal.h>

#include <functional>
#include <memory>
#include <optional>

#ifndef VEXA_PROGRAM
// Without a definition at build time the fallback is an empty path, so ProgramFile finds a program
// only through the environment variable, and initTestCase stops at its first check.
#define VEXA_PROGRAM ""
#endif

namespace {

// MainWindow matches this title exactly, and the question and message boxes are checked to carry
// it as well.
const QString kTitle = QStringLiteral("VEXA-TOLM");
// The tests look for this name in the program directory and in the working directory, to see where
// the program stores its layout.
const QString kLayoutFile = QStringLiteral("VEXA.act");
// The splash is recognised by this size alone: as the program's first window in
// splashBeforeMainWindow, and among its windows when damagedLayoutFileQuestion clicks a button.
constexpr int kSplashWidth = 379;
constexpr int kSplashHeight = 123;
// The program's trace must report that the splash wait ended no earlier than this many ms after
// the start tick. The least time on screen that the test demands is also derived from it.
constexpr quint32 kSplashMinimumMs = 3000;
// The pause between two checks in WaitFor and in the loop that waits for xev to listen.
constexpr int kPollMs = 50;

// The environment variable wins over the path given at build time, so a test run can point at
// another build without recompiling.
QString ProgramFile()
{
    const QString fromEnv = qEnvironmentVariable("VEXA_PROGRAM");
    return fromEnv.isEmpty() ? QStringLiteral(VEXA_PROGRAM) : fromEnv;
}

quint64 ParseWindowId(const QString &text)
{
    bool ok = false;
    // Base 0 takes both the "0x…" hex that xwininfo and xev print and the decimal ids that xdotool
    // prints. Text that does not parse gives 0, which every caller treats as no window.
    const quint64 id = text.trimmed().toULongLong(&ok, 0);
    return ok ? id : 0;
}

QString Hex(quint64 id)
{
    // Lower-case hex with a 0x prefix, as the X tools accept after -id: 1234 gives "0x4d2".
    return QStringLiteral("0x%1").arg(id, 0, 16);
}

// The pieces of `text` between separators, without the empty ones.
QStringList Pieces(const QString &text, const QString &separator)
{
    // Splitting "a\n\nb\n" on "\n" gives "a", "", "b", ""; removing the empty strings leaves "a"
    // and "b", so blank lines and trailing separators drop out.
    QStringList pieces = text.split(separator);
    pieces.removeAll(QString());
    return pieces;
}

// The outcome of one blocking run of an external tool, filled in by TestRealWindow::Tool.
struct ToolRun
{
    bool finished = false; // started and ended by itself within the time allowed
    // Stays -1 when the tool did not start, timed out or crashed.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // Both conditions are needed: a tool killed on timeout can still report exit code 0.
    bool ok() const { return finished && exitCode == 0; }
};

// What the X server and the window manager say about one top-level window.
struct XWindow
{
    // The X window id, as xwininfo and xprop take it after -id.
    quint64 id = 0;
    QString name;
    // The atoms of _NET_WM_WINDOW_TYPE, e.g. _NET_WM_WINDOW_TYPE_DIALOG; empty when the property
    // is not set.
    QStringList types;
    // The atoms of _NET_WM_STATE, where the maximised states are read.
    QStringList states;
    QList<int> frameExtents; // empty when the window manager did not set them
    // Set when WM_TRANSIENT_FOR is present at all; the window it names is not read.
    bool transient = false;
    // True only when xwininfo reports the map state IsViewable, i.e. the window and all its
    // ancestors are mapped.
    bool viewable = false;
    // True when the window bypasses the window manager, which then gives it neither a frame nor
    // _NET_FRAME_EXTENTS.
    bool overrideRedirect = false;
    // Coordinates relative to the root, so they can be compared with the screen size and used as
    // pixel positions in a screenshot of the root.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Only the declared type counts; a transient window without the dialog type is not a dialog
    // here.
    bool isDialog() const { return types.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")); }
    // Either kind of menu type counts, so WaitForMenu sees a menu however the toolkit types it.
    bool isMenu() const
    {
        return types.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_POPUP_MENU"))
            || types.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"));
    }
    // A one-line form for failure messages, e.g. 0x4d2 "VEXA-TOLM" 379x123+450+450 types [...]
    // states [...], with " override-redirect" appended when it applies.
    QString describe() const
    {
        return QStringLiteral("%1 \"%2\" %3x%4+%5+%6 types [%7] states [%8]%9")
            .arg(Hex(id), name)
            .arg(width)
            .arg(height)
            .arg(x)
            .arg(y)
            .arg(types.join(QLatin1Char(' ')), states.join(QLatin1Char(' ')),
                 overrideRedirect ? QStringLiteral(" override-redirect") : QString());
    }
};

// One change of the root's _NET_CLIENT_LIST, stamped with the X server's clock.
struct ClientListChange
{
    quint64 client = 0; // 0 when the change could not be put down to a window
    // True for a listing of the client, false for a delisting.
    bool added = false;
    // xev's time stamp in ms. It is a 32-bit counter that can wrap, so the test subtracts these
    // values as quint32 and the difference stays right across a wrap.
    quint32 time = 0;
};

// Reads an `xev -root -event property -event substructure` log. The window manager reparents a
// client into its frame just before listing it, and unmaps or destroys the frame (or takes the
// client back to the root) just before delisting it, so each _NET_CLIENT_LIST change belongs to
// the window last seen doing one of these.
QList<ClientListChange> ClientListChanges(const QString &log, quint64 root)
{
    // Captures the event window, the reparented client and its new parent.
    static const QRegularExpression reparent(
        QStringLiteral("event (0x[0-9a-fA-F]+), window (0x[0-9a-fA-F]+), parent (0x[0-9a-fA-F]+)"));
    // Used only on UnmapNotify and DestroyNotify blocks, where the second id is the window that
    // was unmapped or destroyed.
    static const QRegularExpression window(QStringLiteral("event (0x[0-9a-fA-F]+), window (0x[0-9a-fA-F]+)"));
    // Matches only PropertyNotify events of _NET_CLIENT_LIST and captures their server time. Other
    // root properties, such as the test's own sync property, leave the state untouched.
    static const QRegularExpression clientList(QStringLiteral("\\(_NET_CLIENT_LIST\\), time (\\d+)"));
    QList<ClientListChange> changes;
    // The frame each client was reparented into, so that an unmap or destroy of the frame can be
    // traced back to its client.
    QHash<quint64, quint64> clientOfFrame;
    // The clients taken in but not yet delisted. An unmap of any other window cannot claim the
    // next list change.
    QSet<quint64> managed;
    // The client that the next _NET_CLIENT_LIST change is put down to. It is reset after each
    // change, so a change with no reparent, unmap or destroy before it is recorded with client 0.
    quint64 lastClient = 0;
    bool lastAdded = false;
    // xev separates events with a blank line, so each block is one event. Example: ReparentNotify
    // of 0x100 into 0x200, then a _NET_CLIENT_LIST change at time 1000 gives {0x100, added, 1000};
    // a later UnmapNotify of 0x200 followed by a change at 4000 gives {0x100, removed, 4000}.
    const QStringList blocks = Pieces(log, QStringLiteral("\n\n"));
    for (const QString &block : blocks) {
        const QString event = block.trimmed();
        if (event.startsWith(QLatin1String("ReparentNotify"))) {
            const QRegularExpressionMatch m = reparent.match(event);
            if (!m.hasMatch())
                continue;
            const quint64 client = ParseWindowId(m.captured(2));
            const quint64 parent = ParseWindowId(m.captured(3));
            lastClient = client;
            // A parent other than the root is a frame, so the window manager has taken the client
            // in. A reparent back to the root hands the client out again.
            lastAdded = parent != root;
            if (lastAdded) {
                clientOfFrame.insert(parent, client);
                managed.insert(client);
            } else {
                managed.remove(client);
            }
        } else if (event.startsWith(QLatin1String("UnmapNotify")) || event.startsWith(QLatin1String("DestroyNotify"))) {
            const QRegularExpressionMatch m = window.match(event);
            if (!m.hasMatch())
                continue;
            const quint64 id = ParseWindowId(m.captured(2));
            // The id may be the client itself or its frame. A window that is neither gives 0 and
            // is skipped.
            const quint64 client = managed.contains(id) ? id : clientOfFrame.value(id);
            if (client && managed.contains(client)) {
                lastClient = client;
                lastAdded = false;
            }
        } else if (event.startsWith(QLatin1String("PropertyNotify"))) {
            const QRegularExpressionMatch m = clientList.match(event);
            if (m.hasMatch()) {
                // Every list change is recorded, even when no window can be put down to it, so the
                // index after a change is always the next change in time.
                changes.append({lastClient, lastAdded, m.captured(1).toUInt()});
                // The delisted client leaves the managed set now, so a later destroy of its frame
                // is not put down to it a second time.
                if (lastClient && !lastAdded)
                    managed.remove(lastClient);
                lastClient = 0;
            }
        }
    }
    return changes;
}

// Distinct colours and the share of the commonest one inside a rectangle of a binary PPM (P6).
struct AreaColours
{
    // False when the data is not a complete P6 image or the rectangle does not lie wholly inside
    // it; distinct and dominantShare then keep their defaults.
    bool read = false;
    int distinct = 0;
    // The fraction from 0 to 1 of the rectangle's pixels that have the commonest colour.
    double dominantShare = 1.0;
};

// The rectangle is given in image pixels, left and top included, and it is counted pixel by pixel
// against the raw samples.
AreaColours ColoursInArea(const QByteArray &ppm, int left, int top, int width, int height)
{
    AreaColours result;
    // Header: "P6" width height maxval, separated by white space, comments allowed.
    QList<QByteArray> fields;
    // After the loop this points just past the fourth header field, or at the end of the data.
    qsizetype pos = 0;
    // The loop stops after four fields, so the samples are never scanned as header text.
    while (fields.size() < 4 && pos < ppm.size()) {
        const char c = ppm.at(pos);
        // A comment runs to the end of its line. The newline left after it is consumed as white
        // space on the next turn.
        if (c == '#') {
            while (pos < ppm.size() && ppm.at(pos) != '\n')
                ++pos;
        } else if (QChar::isSpace(uchar(c))) {
            ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < ppm.size() && !QChar::isSpace(uchar(ppm.at(pos))))
                ++pos;
            fields.append(ppm.mid(start, pos - start));
        }
    }
    // Only binary colour PPM is read. A short or other header returns the unread result.
    if (fields.size() < 4 || fields.at(0) != "P6")
        return result;
    // The PPM format puts exactly one white-space byte between maxval and the samples. Skipping
    // more would misread samples whose bytes happen to be white space.
    ++pos; // the single white space before the samples
    const int imageWidth = fields.at(1).toInt();
    const int imageHeight = fields.at(2).toInt();
    // A maxval above 255 means two bytes per sample. The screenshot is taken with -depth 8, which
    // gives maxval 255 and so 3 bytes per pixel.
    const int bytesPerSample = fields.at(3).toInt() > 255 ? 2 : 1;
    const int bytesPerPixel = 3 * bytesPerSample;
    // The whole rectangle must be inside the image; a window partly off screen is not read.
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > imageWidth || top + height > imageHeight)
        return result;
    // Checked against the full image, so every offset computed below lies inside the data.
    if (ppm.size() < pos + qsizetype(imageWidth) * imageHeight * bytesPerPixel)
        return result;
    // The key is a pixel's raw bytes, so two pixels count together only when all their samples are
    // equal.
    QHash<QByteArray, int> counts;
    for (int row = top; row < top + height; ++row) {
        for (int column = left; column < left + width; ++column) {
            // Row-major: for row 2, column 3 of a 1280-pixel-wide 8-bit image the pixel starts at
            // pos + (2 × 1280 + 3) × 3 = pos + 7689.
            const qsizetype at = pos + (qsizetype(row) * imageWidth + column) * bytesPerPixel;
            ++counts[ppm.mid(at, bytesPerPixel)];
        }
    }
    int commonest = 0;
    for (int n : std::as_const(counts))
        commonest = qMax(commonest, n);
    result.read = true;
    result.distinct = int(counts.size());
    // For a 379 × 123 area, 46617 pixels, a commonest colour on 46000 of them gives about 0.987.
    result.dominantShare = double(commonest) / (double(width) * height);
    return result;
}

} // namespace

// Runs each test against a fresh copy of the program. initTestCase starts one Xvfb and one openbox
// for all tests. init makes the per-test directories and the copy, and cleanup kills what a test
// left running. The program is observed only through X tools and its stderr traces, which Failure
// appends to every failure message.
class TestRealWindow : public QObject
{
    Q_OBJECT
private slots:
    // Fails when there is no program and skips when a needed X tool is missing or Xvfb cannot
    // start.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // Measures the splash's size, place, frame, paint and time on screen against the window
    // manager's list changes.
    void splashBeforeMainWindow();
    void mainWindowMaximisedAndClosedWithAltF4();
    // One row per way of answering; the key column holds an xdotool key name or "click" followed
    // by a button's name.
    void damagedLayoutFileQuestion_data();
    void damagedLayoutFileQuestion();
    void readOnlyProgramDirectory();
    void germanKeyboardShortcutsBeforeEditor();
    void fileDialogOwnsTheKeyboard();
    void signalWhileADialogIsOpen();
    void layoutStoredWhenTheDisplayGoesAway();

private:
    // The X tools, run against the test's own display.
    ToolRun Tool(const QString &program, const QStringList &arguments, int timeoutMs = 5000);
    // Windows found by the program's pid, in xdotool's order. Empty when the program is not
    // running.
    QList<quint64> VisibleWindowsOfProgram();
    // Geometry and state from xwininfo, properties from xprop. No value when the window is gone.
    std::optional<XWindow> Window(quint64 id);
    std::optional<XWindow> MainWindow();
    std::optional<XWindow> DialogWindow();
    // With a non-zero `activate` that window is activated first; with 0 the keys go wherever the
    // focus already is, e.g. to an open menu.
    bool Keys(quint64 activate, const QStringList &keys);
    quint64 RootWindow();

    // Waits for `condition`, polling; the event loop runs between polls so the program's stderr is read.
    bool WaitFor(const std::function<bool()> &condition, int timeoutMs);
    // `from` is an offset into the decoded trace text, so lines before it are ignored.
    bool TraceAppears(const QString &text, int timeoutMs, qsizetype from = 0);

    // The program under test, copied into a fresh directory.
    bool PrepareProgramDirectory(const QString &base, QString *error);
    //! Starts the program on the test's display, or on `display`.
    bool StartProgram(const QString &display = QString());
    //! Starts an Xvfb that picks a free display itself; its name in `display`, else why not in `why`.
    bool StartXvfb(QProcess *xvfb, QString *display, QString *why);
    // Fails early when the program ends while it waits.
    bool WaitForMainWindow(XWindow *window, int timeoutMs = 20000);
    bool WaitForDialogWindow(XWindow *window, int timeoutMs = 10000);
    //! A menu of the program shows: the key of one of its entries may go out.
    bool WaitForMenu();
    // Sends Alt+F4 to the activated main window and needs a normal exit with code 0 within 10 s.
    bool CloseAndExpectExitZero(quint64 mainWindow);
    //! Window > New window... from the keyboard; the menu must be open before its entry's key goes out.
    void OpenNewWindowFromTheKeyboard(quint64 mainWindow);
    // All of the program's stderr so far, including data not yet announced by a signal.
    QString Trace();
    // `what`, the program's state and its whole stderr, for a QVERIFY2 message.
    QString Failure(const QString &what);
    // The layout file is expected beside the program copy, not in the working directory.
    QString LayoutFileInProgramDirectory() const { return m_programDir + QLatin1Char('/') + kLayoutFile; }

    // The built program. It is never run directly: each test runs a copy in m_programDir.
    QString m_programFile;
    // The shared Xvfb's display, e.g. ":1"; empty until StartXvfb succeeds.
    QString m_display;
    QProcess *m_xvfb = nullptr;
    QProcess *m_windowManager = nullptr;
    // The system environment with DISPLAY set to the test's display. Tool uses it for every tool,
    // and openbox runs with it.
    QProcessEnvironment m_toolEnvironment;
    // The root window's id, which ClientListChanges needs to tell a reparent into a frame from one
    // back to the root.
    quint64 m_root = 0;

    // Holds the program copy. Resetting it removes the directory, so the immutable attribute must
    // be lifted before that.
    std::unique_ptr<QTemporaryDir> m_programTemp;
    std::unique_ptr<QTemporaryDir> m_workTemp;
    QString m_programDir; // canonical path, as the program reports it
    // The program's working directory, canonical like m_programDir, so trace paths compare equal.
    QString m_workDir;
    // Made by StartProgram for each test; killed if needed and deleted in cleanup.
    QProcess *m_program = nullptr;
    // The program's stderr as it arrives. init clears it, so traces from an earlier test never
    // match.
    QByteArray m_stderr;
    // Non-empty only while the program directory carries the immutable attribute; cleanup then
    // runs chattr -i on it.
    QString m_immutableDir;
    // Set once the keyboard layout may have changed, so cleanup puts the US layout back on the
    // shared display.
    bool m_layoutChanged = false;
    // The root event listener, used only by splashBeforeMainWindow.
    QProcess *m_xev = nullptr;
    QByteArray m_xevLog;
};

// Blocks until the tool ends. The timeout applies to starting and to finishing separately, so a
// run can take up to twice timeoutMs, plus 2 s after a kill.
ToolRun TestRealWindow::Tool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ToolRun run;
    QProcess process;
    process.setProcessEnvironment(m_toolEnvironment);
    process.start(program, arguments);
    // A tool that cannot start yields finished false, exit code -1 and no output.
    if (!process.waitForStarted(timeoutMs))
        return run;
    if (!process.waitForFinished(timeoutMs)) {
        // On timeout the tool is killed. Only its stderr is kept, for diagnostics; its stdout is
        // dropped.
        process.kill();
        process.waitForFinished(2000);
        run.err = process.readAllStandardError();
        return run;
    }
    // A crash counts as not finished, so ok() is false whatever exit code is reported.
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

quint64 TestRealWindow::RootWindow()
{
    // xwininfo -root prints a "Window id:" line. No match gives 0, which initTestCase rejects.
    const ToolRun run = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    static const QRegularExpression id(QStringLiteral("Window id: (0x[0-9a-fA-F]+)"));
    const QRegularExpressionMatch m = id.match(QString::fromLocal8Bit(run.out));
    return m.hasMatch() ? ParseWindowId(m.captured(1)) : 0;
}

QList<quint64> TestRealWindow::VisibleWindowsOfProgram()
{
    QList<quint64> ids;
    if (!m_program || m_program->state() != QProcess::Running)
        return ids;
    // Exit code 1 means no match; a window that vanishes during the search can also end it early.
    const ToolRun run = Tool(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                              QString::number(m_program->processId())});
    const QStringList lines = Pieces(QString::fromLocal8Bit(run.out), QStringLiteral("\n"));
    for (const QString &line : lines) {
        // Lines that do not parse as an id give 0 and are skipped.
        if (const quint64 id = ParseWindowId(line))
            ids.append(id);
    }
    return ids;
}

std::optional<XWindow> TestRealWindow::Window(quint64 id)
{
    // A failed xwininfo is taken to mean the window no longer exists.
    const ToolRun info = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(id)});
    if (!info.ok())
        return std::nullopt; // gone
    XWindow w;
    w.id = id;
    const QString infoText = QString::fromLocal8Bit(info.out);
    auto number = [&infoText](const QString &label) {
        // The label, a colon and a possibly negative integer. A missing label captures nothing,
        // and toInt then gives 0.
        const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(infoText).captured(1).toInt();
    };
    w.x = number(QStringLiteral("Absolute upper-left X"));
    w.y = number(QStringLiteral("Absolute upper-left Y"));
    w.width = number(QStringLiteral("Width"));
    w.height = number(QStringLiteral("Height"));
    w.viewable = infoText.contains(QLatin1String("Map State: IsViewable"));
    w.overrideRedirect = infoText.contains(QLatin1String("Override Redirect State: yes"));

    const ToolRun props = Tool(QStringLiteral("xprop"),
                               {QStringLiteral("-id"), Hex(id), QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_NAME"),
                                QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("_NET_WM_STATE"),
                                QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("WM_TRANSIENT_FOR")});
    // Only a finished run is needed. Properties the window lacks leave their fields at the
    // defaults, since their lines match none of the branches below.
    if (!props.finished)
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(props.out).split(QLatin1Char('\n'));
    // The text after the first '=' split on commas and trimmed: "_NET_WM_STATE(ATOM) = A, B" gives
    // "A" and "B", and a frame extents line gives its four numbers.
    auto atoms = [](const QString &line) {
        QStringList list = Pieces(line.section(QLatin1Char('='), 1), QStringLiteral(","));
        for (QString &atom : list)
            atom = atom.trimmed();
        return list;
    };
    for (const QString &line : lines) {
        // _NET_WM_NAME always sets the name. WM_NAME only fills a name that is still empty, so the
        // result is the same in either order xprop prints them.
        if (line.startsWith(QLatin1String("_NET_WM_NAME(")) || (line.startsWith(QLatin1String("WM_NAME(")) && w.name.isEmpty())) {
            const QString value = line.section(QLatin1Char('='), 1).trimmed();
            // Only a quoted value is taken, without its quotes; anything else leaves the name
            // unchanged.
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                w.name = value.mid(1, value.size() - 2);
        } else if (line.startsWith(QLatin1String("_NET_WM_WINDOW_TYPE("))) {
            w.types = atoms(line);
        } else if (line.startsWith(QLatin1String("_NET_WM_STATE("))) {
            w.states = atoms(line);
        } else if (line.startsWith(QLatin1String("_NET_FRAME_EXTENTS("))) {
            for (const QString &n : atoms(line))
                w.frameExtents.append(n.toInt());
        } else if (line.startsWith(QLatin1String("WM_TRANSIENT_FOR("))) {
            w.transient = true;
        }
    }
    return w;
}

std::optional<XWindow> TestRealWindow::MainWindow()
{
    for (quint64 id : VisibleWindowsOfProgram()) {
        const std::optional<XWindow> w = Window(id);
        // The exact title excludes untitled windows. The dialog, transient and override-redirect
        // checks keep message boxes titled kTitle and unmanaged windows out.
        if (w && w->viewable && w->name == kTitle && !w->isDialog() && !w->transient && !w->overrideRedirect)
            return w;
    }
    return std::nullopt;
}

std::optional<XWindow> TestRealWindow::DialogWindow()
{
    for (quint64 id : VisibleWindowsOfProgram()) {
        const std::optional<XWindow> w = Window(id);
        // The first viewable dialog in xdotool's order. The title is not checked here; callers
        // compare it.
        if (w && w->viewable && w->isDialog())
            return w;
    }
    return std::nullopt;
}

bool TestRealWindow::Keys(quint64 activate, const QStringList &keys)
{
    if (activate) {
        // --sync waits until the window manager reports the window active, so the keys that follow
        // reach it.
        const ToolRun focus = Tool(QStringLiteral("xdotool"),
                                   {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(activate)});
        if (!focus.ok())
            return false;
    }
    const ToolRun typed = Tool(QStringLiteral("xdotool"),
                               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
    return typed.ok();
}

bool TestRealWindow::WaitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // A timeout of 0 still checks the condition once.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Runs queued events before each check, so the stderr and xev signals are delivered and
        // the condition sees fresh data.
        QCoreApplication::processEvents();
        if (condition())
            return true;
        // The deadline is tested after the check, so a condition that is met just at the deadline
        // still counts.
        if (deadline.hasExpired())
            return false;
        // qWait also runs the event loop while it waits.
        QTest::qWait(kPollMs);
    }
}

QString TestRealWindow::Trace()
{
    // Reads pending stderr directly, so a trace is seen before its readyRead signal is delivered.
    // The text is kept after the program ends.
    if (m_program)
        m_stderr += m_program->readAllStandardError();
    return QString::fromLocal8Bit(m_stderr);
}

bool TestRealWindow::TraceAppears(const QString &text, int timeoutMs, qsizetype from)
{
    // Searches the whole trace again on each poll, starting at `from`.
    return WaitFor([&] { return Trace().indexOf(text, from) >= 0; }, timeoutMs);
}

QString TestRealWindow::Failure(const QString &what)
{
    QString state = QStringLiteral("not started");
    if (m_program) {
        // The state tells whether a trace is missing because the program is still busy, never
        // started, or ended or crashed first.
        if (m_program->state() == QProcess::Running)
            state = QStringLiteral("running, pid %1").arg(m_program->processId());
        else if (m_program->error() == QProcess::FailedToStart)
            state = QStringLiteral("failed to start: %1").arg(m_program->errorString());
        else
            state = QStringLiteral("ended, %1, exit code %2")
                        .arg(m_program->exitStatus() == QProcess::NormalExit ? QStringLiteral("normally") : QStringLiteral("crashed"))
                        .arg(m_program->exitCode());
    }
    return QStringLiteral("%1\n--- program (%2) stderr ---\n%3--- end of stderr ---").arg(what, state, Trace());
}

bool TestRealWindow::PrepareProgramDirectory(const QString &base, QString *error)
{
    // Replacing the pointer deletes the previous temporary directory, if any, before the new one
    // is made.
    m_programTemp = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tst_realwindow-program-XXXXXX"));
    if (!m_programTemp->isValid()) {
        *error = QStringLiteral("cannot make a program directory under %1: %2").arg(base, m_programTemp->errorString());
        return false;
    }
    // Canonical, because the program reports its directory that way and the tests compare the
    // traced paths with it.
    m_programDir = QFileInfo(m_programTemp->path()).canonicalFilePath();
    const QString target = m_programDir + QLatin1Char('/') + QFileInfo(m_programFile).fileName();
    // The program may be relinked while this runs: copy it only when it has been left alone for a
    // while, and again if it changed under the copy.
    for (int attempt = 0; attempt < 30; ++attempt) {
        const QFileInfo before(m_programFile);
        // The program is copied only once it exists and has not been modified for 2 s. With up to
        // 30 attempts of at least 500 ms, the wait is roughly 15 s before giving up.
        if (!before.exists() || before.lastModified().msecsTo(QDateTime::currentDateTime()) < 2000) {
            QTest::qWait(500);
            continue;
        }
        // QFile::copy does not overwrite an existing file, so a half copy from an earlier attempt
        // is removed first.
        QFile::remove(target);
        const bool copied = QFile::copy(m_programFile, target);
        const QFileInfo after(m_programFile);
        // The copy counts only if the source's size and modification time did not change during
        // the copy and the copy has the full size.
        if (copied && before.size() == after.size() && before.lastModified() == after.lastModified()
            && QFileInfo(target).size() == after.size()) {
            // Owner read, write and execute; group and others read and execute, so the copy can
            // run whatever mode the copy got.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            return true;
        }
        QTest::qWait(500);
    }
    *error = QStringLiteral("cannot copy %1 to %2").arg(m_programFile, target);
    return false;
}

bool TestRealWindow::StartXvfb(QProcess *xvfb, QString *display, QString *why)
{
    // Xvfb writes the display's number to the descriptor given (its stdout here).
    xvfb->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // Xvfb writes its display number followed by a newline, so output is gathered until a newline
    // arrives or Xvfb ends.
    QByteArray displayNumber;
    const bool displayKnown = WaitFor(
        [&] {
            displayNumber += xvfb->readAllStandardOutput();
            return displayNumber.contains('\n') || xvfb->state() == QProcess::NotRunning;
        },
        15000);
    // Xvfb's stderr explains most failures; without it, the timeout is reported.
    if (!displayKnown || xvfb->state() != QProcess::Running || displayNumber.trimmed().isEmpty()) {
        *why = QString::fromLocal8Bit(xvfb->readAllStandardError()).trimmed();
        if (why->isEmpty())
            *why = QStringLiteral("no display number within 15 s");
        return false;
    }
    *display = QLatin1Char(':') + QString::fromLatin1(displayNumber.trimmed());
    return true;
}

bool TestRealWindow::StartProgram(const QString &display)
{
    // A new process for each call, owned by the test object. cleanup kills and deletes it.
    m_program = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // CTest's offscreen setting must not reach it
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), display.isEmpty() ? m_display : display);
    // The xcb platform is set explicitly, so the program connects to the X display in DISPLAY.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Turns on the program's vexa.* debug categories. The message pattern makes each trace line
    // "category: message", the form every trace string in these tests is written in, e.g.
    // "vexa.startup: splash painted".
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vexa.*.debug=true"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
    m_program->setProcessEnvironment(environment);
    m_program->setWorkingDirectory(m_workDir);
    m_program->setProcessChannelMode(QProcess::SeparateChannels);
    // Stdout is thrown away; only stderr is traced.
    m_program->setStandardOutputFile(QProcess::nullDevice());
    // Stderr is gathered as it arrives, so it is not lost when the process ends.
    connect(m_program, &QProcess::readyReadStandardError, this, [this] { m_stderr += m_program->readAllStandardError(); });
    // Runs the copy in m_programDir, not m_programFile, with the working directory set to
    // m_workDir.
    m_program->start(m_programDir + QLatin1Char('/') + QFileInfo(m_programFile).fileName(), {});
    return m_program->waitForStarted(10000);
}

bool TestRealWindow::WaitForDialogWindow(XWindow *window, int timeoutMs)
{
    return WaitFor(
        [&] {
            const std::optional<XWindow> w = DialogWindow();
            // The window found is copied out for the caller, whose variable outlives the lambda.
            if (w)
                *window = *w;
            return w.has_value();
        },
        timeoutMs);
}

bool TestRealWindow::WaitForMenu()
{
    return WaitFor(
        [this] {
            for (quint64 id : VisibleWindowsOfProgram()) {
                // Any menu of the program is enough; it is not tied to the window that opened it.
                if (const std::optional<XWindow> w = Window(id); w && w->isMenu())
                    return true;
            }
            return false;
        },
        5000);
}

bool TestRealWindow::WaitForMainWindow(XWindow *window, int timeoutMs)
{
    return WaitFor(
        [&] {
            // Ending the wait on a program that stopped avoids waiting out the full timeout; the
            // state check after WaitFor then makes the result false.
            if (m_program->state() != QProcess::Running)
                return true; // reported by the caller
            const std::optional<XWindow> w = MainWindow();
            if (w)
                *window = *w;
            return w.has_value();
        },
        timeoutMs)
        && m_program->state() == QProcess::Running;
}

bool TestRealWindow::CloseAndExpectExitZero(quint64 mainWindow)
{
    if (!Keys(mainWindow, {QStringLiteral("alt+F4")}))
        return false;
    // A crash or a non-zero exit code fails even when the program ended in time.
    return WaitFor([this] { return m_program->state() == QProcess::NotRunning; }, 10000)
        && m_program->exitStatus() == QProcess::NormalExit && m_program->exitCode() == 0;
}

void TestRealWindow::OpenNewWindowFromTheKeyboard(quint64 mainWindow)
{
    // The menu must be open before N goes out, or N would reach the window and not the menu entry.
    QVERIFY2(Keys(mainWindow, {QStringLiteral("alt+w")}), "xdotool could not send Alt+W");
    QVERIFY2(WaitForMenu(), qPrintable(Failure(QStringLiteral("Alt+W opened no menu"))));
    QVERIFY2(Keys(0, {QStringLiteral("n")}), "xdotool could not send N");
    // The action's trace is what shows the entry was chosen.
    QVERIFY2(TraceAppears(QStringLiteral("vexa.actions: executed ActionWindowNew"), 5000),
             qPrintable(Failure(QStringLiteral("\"New window...\" was not executed"))));
}

void TestRealWindow::initTestCase()
{
    m_programFile = ProgramFile();
    // Setup stops here without a program, so no test runs.
    QVERIFY2(!m_programFile.isEmpty(), "no program: build with VEXA_PROGRAM defined or set the VEXA_PROGRAM environment variable");
    QVERIFY2(QFileInfo(m_programFile).isExecutable(), qPrintable(QStringLiteral("program not found: %1").arg(m_programFile)));

    QStringList missing;
    for (const QString &tool : {QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
                                QStringLiteral("xprop"), QStringLiteral("xwininfo")}) {
        // A missing tool skips the whole run rather than failing it.
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing.append(tool);
    }
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: %1 (tools/deps.sh installs them)").arg(missing.join(QStringLiteral(", ")))));

    m_xvfb = new QProcess(this);
    QString why;
    // The shared display for all tests; a failure here skips the run.
    if (!StartXvfb(m_xvfb, &m_display, &why))
        QSKIP(qPrintable(QStringLiteral("Xvfb could not start: %1").arg(why)));
    m_toolEnvironment = QProcessEnvironment::systemEnvironment();
    m_toolEnvironment.insert(QStringLiteral("DISPLAY"), m_display);

    m_windowManager = new QProcess(this);
    m_windowManager->setProcessEnvironment(m_toolEnvironment);
    m_windowManager->start(QStringLiteral("openbox"), {});
    // openbox is ready once the root carries _NET_SUPPORTING_WM_CHECK, for which xprop prints a
    // window id. The wait also ends if openbox exits, and the check below then fails.
    const bool managed = WaitFor(
        [this] {
            if (m_windowManager->state() == QProcess::NotRunning)
                return true;
            const ToolRun check = Tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            return check.ok() && check.out.contains("window id");
        },
        15000);
    QVERIFY2(managed && m_windowManager->state() == QProcess::Running,
             qPrintable(QStringLiteral("openbox did not come up on %1: %2")
                            .arg(m_display, QString::fromLocal8Bit(m_windowManager->readAllStandardError()))));
    // Read only after openbox is running, and used by ClientListChanges in the splash test.
    m_root = RootWindow();
    QVERIFY2(m_root != 0, "cannot read the root window");
}

void TestRealWindow::cleanupTestCase()
{
    // The window manager goes before its display. A process that ignores terminate for 5 s is
    // killed.
    for (QProcess *process : {m_windowManager, m_xvfb}) {
        if (!process || process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
}

void TestRealWindow::init()
{
    m_stderr.clear();
    m_xevLog.clear();
    // A fresh working directory for each test, so layout files from other tests cannot be found.
    m_workTemp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tst_realwindow-work-XXXXXX"));
    QVERIFY2(m_workTemp->isValid(), qPrintable(m_workTemp->errorString()));
    m_workDir = QFileInfo(m_workTemp->path()).canonicalFilePath();
    QString error;
    // A fresh program copy under the temporary directory. readOnlyProgramDirectory makes its own
    // in other places.
    QVERIFY2(PrepareProgramDirectory(QDir::tempPath(), &error), qPrintable(error));
}

void TestRealWindow::cleanup()
{
    // On failure the screen is saved as tst_realwindow-<test>[-<data tag>].png in the temporary
    // directory, and its path is printed.
    if (QTest::currentTestFailed() && !m_display.isEmpty()) {
        const QString shot = QDir::tempPath() + QStringLiteral("/tst_realwindow-%1%2.png")
                                                    .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                         QTest::currentDataTag() ? QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag()) : QString());
        if (Tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}, 10000).ok())
            qInfo("screen at the failure: %s", qPrintable(shot));
    }
    if (m_program) {
        if (m_program->state() != QProcess::NotRunning) {
            // A program still running after a test is killed, not closed, so it cannot write a
            // layout file afterwards.
            m_program->kill();
            m_program->waitForFinished(5000);
        }
        delete m_program;
        m_program = nullptr;
    }
    if (m_xev) {
        m_xev->kill();
        m_xev->waitForFinished(2000);
        delete m_xev;
        m_xev = nullptr;
    }
    if (!m_immutableDir.isEmpty()) {
        // The attribute is lifted before m_programTemp is reset; otherwise the directory could not
        // be removed.
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_immutableDir});
        m_immutableDir.clear();
    }
    if (m_layoutChanged) {
        // Puts the US layout back on the shared display for the tests that follow.
        Tool(QStringLiteral("setxkbmap"), {QStringLiteral("-display"), m_display, QStringLiteral("us")});
        m_layoutChanged = false;
    }
    // Removes the program copy and the working directory with everything the program wrote.
    m_programTemp.reset();
    m_workTemp.reset();
}

void TestRealWindow::splashBeforeMainWindow()
{
    // Needs xev for the server times and import for the screenshot, on top of the tools checked at
    // setup.
    for (const QString &tool : {QStringLiteral("xev"), QStringLiteral("import")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: %1").arg(tool)));
    }
    // The window manager lists and delists windows on the root; xev stamps each change with the
    // server's clock, so the splash's time on screen is measured there, not by how fast this polls.
    m_xev = new QProcess(this);
    m_xev->setProcessEnvironment(m_toolEnvironment);
    // xev's output is gathered as it arrives and parsed later, when the test needs it.
    connect(m_xev, &QProcess::readyReadStandardOutput, this, [this] { m_xevLog += m_xev->readAllStandardOutput(); });
    m_xev->start(QStringLiteral("xev"), {QStringLiteral("-root"), QStringLiteral("-event"), QStringLiteral("property"),
                                          QStringLiteral("-event"), QStringLiteral("substructure")});
    QVERIFY2(m_xev->waitForStarted(5000), "xev did not start");
    // A property change of our own shows when xev listens.
    const bool listening = WaitFor(
        [this] {
            // Sets a property of the test's own on the root, over and over, until xev reports it.
            // This proves xev is listening before the program starts, so the splash's listing
            // cannot be missed.
            Tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_TST_REALWINDOW_SYNC"),
                                           QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_TST_REALWINDOW_SYNC"),
                                           QStringLiteral("1")});
            QTest::qWait(kPollMs);
            return m_xevLog.contains("_TST_REALWINDOW_SYNC");
        },
        10000);
    QVERIFY2(listening, "xev does not report root property changes");
    // Cleared so the log holds only events from the program's start onwards.
    m_xevLog.clear();

    QVERIFY2(StartProgram(), qPrintable(Failure(QStringLiteral("the program did not start"))));

    // The splash: the program's first visible window.
    XWindow splash;
    QVERIFY2(WaitFor(
                 [&] {
                     // A program that ended stops the wait; splash.id stays 0 and the check fails
                     // with its stderr.
                     if (m_program->state() != QProcess::Running)
                         return true;
                     for (quint64 id : VisibleWindowsOfProgram()) {
                         // The first viewable window of the program is taken as the splash; its
                         // size is checked next.
                         if (const std::optional<XWindow> w = Window(id); w && w->viewable) {
                             splash = *w;
                             return true;
                         }
                     }
                     return false;
                 },
                 15000)
                 && splash.id != 0,
             qPrintable(Failure(QStringLiteral("no splash window appeared"))));
    QVERIFY2(splash.width == kSplashWidth && splash.height == kSplashHeight,
             qPrintable(Failure(QStringLiteral("the first window is not the %1x%2 splash: %3")
                                    .arg(kSplashWidth)
                                    .arg(kSplashHeight)
                                    .arg(splash.describe()))));

    const std::optional<XWindow> screen = Window(m_root);
    QVERIFY(screen);
    // Centred within 1 pixel. On the 1280 × 1024 screen a 379 × 123 splash belongs at (1280 − 379)
    // / 2 = 450 and (1024 − 123) / 2 = 450, with integer division.
    QVERIFY2(qAbs(splash.x - (screen->width - splash.width) / 2) <= 1 && qAbs(splash.y - (screen->height - splash.height) / 2) <= 1,
             qPrintable(QStringLiteral("splash not centred on the %1x%2 screen: %3").arg(screen->width).arg(screen->height).arg(splash.describe())));
    // Borderless: either the window manager leaves it alone, or it puts no frame round it.
    const bool frameless = splash.overrideRedirect
        || (splash.frameExtents.size() == 4 && splash.frameExtents == QList<int>({0, 0, 0, 0}));
    QStringList extents;
    for (int extent : std::as_const(splash.frameExtents))
        extents.append(QString::number(extent));
    QVERIFY2(frameless, qPrintable(QStringLiteral("the splash has a window frame: _NET_FRAME_EXTENTS [%1], %2")
                                       .arg(extents.join(QLatin1Char(',')), splash.describe())));

    // Painted while it waits (the program handles no events then): the screen shows it.
    QVERIFY2(TraceAppears(QStringLiteral("vexa.startup: splash painted"), 10000), qPrintable(Failure(QStringLiteral("no \"splash painted\" trace"))));
    const QString shotFile = m_workDir + QStringLiteral("/splash.ppm");
    // -depth 8 gives a PPM with 3 bytes per pixel, as ColoursInArea reads it.
    const ToolRun shot = Tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
                                                         QStringLiteral("8"), QStringLiteral("ppm:") + shotFile},
                              10000);
    QVERIFY2(shot.ok(), qPrintable(QStringLiteral("import failed: %1").arg(QString::fromLocal8Bit(shot.err))));
    const std::optional<XWindow> splashAfterShot = Window(splash.id);
    // The shot shows the splash only if it is still viewable and no main window has come;
    // otherwise the colour check would measure something else.
    QVERIFY2(splashAfterShot && splashAfterShot->viewable && !MainWindow(),
             qPrintable(Failure(QStringLiteral("the splash had gone before the screenshot ended; the machine is too slow for this check"))));
    QFile shotData(shotFile);
    QVERIFY(shotData.open(QIODevice::ReadOnly));
    const AreaColours colours = ColoursInArea(shotData.readAll(), splash.x, splash.y, splash.width, splash.height);
    QVERIFY2(colours.read, "cannot read the screenshot");
    // At least 4 colours, and none on more than 98 % of the area, so a blank or single-colour fill
    // fails.
    QVERIFY2(colours.distinct >= 4 && colours.dominantShare <= 0.98,
             qPrintable(QStringLiteral("the splash area is not painted: %1 colours, the commonest covers %2%")
                            .arg(colours.distinct)
                            .arg(colours.dominantShare * 100, 0, 'f', 1)));

    XWindow main;
    QVERIFY2(WaitForMainWindow(&main), qPrintable(Failure(QStringLiteral("the main window did not appear"))));
    const std::optional<XWindow> splashAfter = Window(splash.id);
    // The splash may be destroyed (no window) or only unmapped; either passes.
    QVERIFY2(!splashAfter || !splashAfter->viewable, qPrintable(Failure(QStringLiteral("the splash is still shown next to the main window"))));
    QVERIFY2(Trace().contains(QStringLiteral("vexa.startup: splash freed")), qPrintable(Failure(QStringLiteral("no \"splash freed\" trace"))));

    // The window list as the window manager changed it, in server time.
    QList<ClientListChange> changes;
    // The index of the first change from `from` on for that client and direction, or -1.
    auto find = [&changes](quint64 client, bool added, qsizetype from = 0) -> qsizetype {
        for (qsizetype i = from; i < changes.size(); ++i) {
            if (changes.at(i).client == client && changes.at(i).added == added)
                return i;
        }
        return -1;
    };
    QVERIFY2(WaitFor(
                 [&] {
                     // The whole log is parsed again on each poll, since xev's output keeps
                     // arriving.
                     changes = ClientListChanges(QString::fromLocal8Bit(m_xevLog), m_root);
                     return find(splash.id, true) >= 0 && find(main.id, true) >= 0;
                 },
                 5000),
             qPrintable(QStringLiteral("the window manager's list changes for splash %1 and main window %2 are not in the xev log:\n%3")
                            .arg(Hex(splash.id), Hex(main.id), QString::fromLocal8Bit(m_xevLog))));
    const qsizetype shown = find(splash.id, true);
    // A change after the splash's listing is needed to measure its time alone on screen.
    QVERIFY2(shown + 1 < changes.size(), "no window list change after the splash came");
    const quint32 splashShown = changes.at(shown).time;
    const quint32 mainShown = changes.at(find(main.id, true)).time;
    // Whatever changes the window list first after the splash came ends its time alone on screen.
    const quint32 firstChange = changes.at(shown + 1).time;
    // Looked for only after the listing. It serves the report; the checks do not depend on it.
    const qsizetype gone = find(splash.id, false, shown + 1);
    // The quint32 difference stays right if the server clock wrapped in between.
    const QString splashGone = gone >= 0 ? QStringLiteral("%1 ms").arg(quint32(changes.at(gone).time - splashShown)) : QStringLiteral("unknown");

    QVERIFY2(CloseAndExpectExitZero(main.id), qPrintable(Failure(QStringLiteral("Alt+F4 did not end the program with exit code 0"))));

    // The wait counts from the start tick, read before the splash is made: the splash stands until
    // 3000 ms after that tick, so on screen for 3000 ms less the time it took to appear, which the
    // program reports. Server time and the program's tick run on the same clock, to the millisecond.
    const QRegularExpressionMatch painted =
        QRegularExpression(QStringLiteral("splash painted (\\d+) ms after the start tick")).match(Trace());
    QVERIFY2(painted.hasMatch(), qPrintable(Failure(QStringLiteral("no \"splash painted\" trace with its time"))));
    const QRegularExpressionMatch ended =
        QRegularExpression(QStringLiteral("splash wait ended (\\d+) ms after the start tick")).match(Trace());
    QVERIFY2(ended.hasMatch(), qPrintable(Failure(QStringLiteral("no \"splash wait ended\" trace with its time"))));
    QVERIFY2(ended.captured(1).toUInt() >= kSplashMinimumMs,
             qPrintable(QStringLiteral("the wait ended %1 ms after the start tick").arg(ended.captured(1))));
    const quint32 beforeShown = painted.captured(1).toUInt();
    constexpr quint32 kClockSlackMs = 5;
    // E.g. painted 180 ms after the tick: 3000 − (180 + 5) = 2815 ms must pass between the
    // splash's listing and the next change. std::min keeps the result at 0 instead of wrapping
    // when the paint came at 2995 ms or later.
    const quint32 least = kSplashMinimumMs - std::min(kSplashMinimumMs, beforeShown + kClockSlackMs);
    const QString timing = QStringLiteral("after the splash came: main window at %1 ms, splash gone at %2 (server time); "
                                          "the splash was painted %3 ms after the start tick, so it must stand %4 ms")
                               .arg(quint32(mainShown - splashShown))
                               .arg(splashGone)
                               .arg(beforeShown)
                               .arg(least);
    qInfo("%s", qPrintable(timing));
    // A splash that took 1 s or more to appear fails on its own, whatever the other times are.
    QVERIFY2(beforeShown < 1000, qPrintable(QStringLiteral("the splash took too long to appear: %1").arg(timing)));
    // Both times are server times from xev, so how fast this test polls does not enter the result.
    QVERIFY2(quint32(mainShown - splashShown) >= least,
             qPrintable(QStringLiteral("the main window came too soon: %1").arg(timing)));
    QVERIFY2(quint32(firstChange - splashShown) >= least,
             qPrintable(QStringLiteral("the splash did not stand until 3000 ms after the start tick: %1").arg(timing)));
}

void TestRealWindow::mainWindowMaximisedAndClosedWithAltF4()
{
    QVERIFY2(StartProgram(), qPrintable(Failure(QStringLiteral("the program did not start"))));
    XWindow main;
    QVERIFY2(WaitForMainWindow(&main), qPrintable(Failure(QStringLiteral("no visible window titled \"VEXA-TOLM\""))));
    // The title must also find the main window through xdotool's own exact-title search, not only
    // through the xprop name.
    const ToolRun byTitle = Tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                             QStringLiteral("--name"), QStringLiteral("^VEXA-TOLM$")});
    QVERIFY2(Pieces(QString::fromLocal8Bit(byTitle.out), QStringLiteral("\n")).contains(QString::number(main.id)),
             "the main window is not found by its title");
    // Polled because the window manager may apply the maximised states after the window is mapped.
    // `main` is refreshed, so a failure describes the latest state.
    const bool maximised = WaitFor(
        [&] {
            const std::optional<XWindow> w = Window(main.id);
            if (w)
                main = *w;
            return w && w->states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"))
                && w->states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
        },
        5000);
    QVERIFY2(maximised, qPrintable(Failure(QStringLiteral("the main window is not maximised: %1").arg(main.describe()))));

    // The program's icon reaches the window manager, its 32 x 32 design among the sizes offered.
    const ToolRun icon = Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(main.id), QStringLiteral("_NET_WM_ICON")});
    const QString iconText = QString::fromUtf8(icon.out);
    // Both sizes must appear in xprop's text for _NET_WM_ICON; only the first 200 characters are
    // shown on failure.
    QVERIFY2(iconText.contains(QLatin1String("Icon (32 x 32)")) && iconText.contains(QLatin1String("Icon (16 x 16)")),
             qPrintable(QStringLiteral("no 16 and 32 pixel window icon: %1").arg(iconText.left(200))));

    // Times Alt+F4 through to the exit, which must take under 5 s even though the wait inside
    // allows 10 s.
    QElapsedTimer closing;
    closing.start();
    QVERIFY2(CloseAndExpectExitZero(main.id), qPrintable(Failure(QStringLiteral("Alt+F4 did not end the program with exit code 0"))));
    QVERIFY2(closing.elapsed() < 5000, qPrintable(QStringLiteral("closing took %1 ms").arg(closing.elapsed())));
    // The program copy's directory must get a non-empty layout file; the working directory must
    // get none.
    QVERIFY2(QFileInfo(LayoutFileInProgramDirectory()).size() > 0,
             qPrintable(QStringLiteral("no layout file written in the program directory %1").arg(m_programDir)));
    QVERIFY2(!QFileInfo::exists(m_workDir + QLatin1Char('/') + kLayoutFile),
             qPrintable(QStringLiteral("a layout file was written in the working directory %1").arg(m_workDir)));
}

void TestRealWindow::damagedLayoutFileQuestion_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("deletes");
    // Return must act as Yes, the box's default button.
    QTest::newRow("Alt+Y answers Yes") << QStringLiteral("alt+y") << true;
    QTest::newRow("Return takes the default Yes") << QStringLiteral("Return") << true;
    QTest::newRow("Alt+N answers No") << QStringLiteral("alt+n") << false;
    // The splash still stands: the question must be above it, whole and clickable.
    QTest::newRow("a click on Yes answers Yes") << QStringLiteral("click Yes") << true;
}

// The layout file is damaged before the start. The test then checks the traced question, the
// answer given by key or click, the file's fate and the file written at the close.
void TestRealWindow::damagedLayoutFileQuestion()
{
    QFETCH(QString, key);
    QFETCH(bool, deletes);
    const QString layoutFile = LayoutFileInProgramDirectory();
    {
        // The file is closed at the end of the block, before the program starts and reads it.
        QFile damaged(layoutFile);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("damaged");
    }
    QVERIFY2(StartProgram(), qPrintable(Failure(QStringLiteral("the program did not start"))));

    // The question is matched with the full path of the file, as the program traces it.
    const QString question = QStringLiteral("vexa.messages: question: Error loading previously saved settings file: %1\nWould you like to delete it?")
                                 .arg(layoutFile);
    QVERIFY2(TraceAppears(question, 15000), qPrintable(Failure(QStringLiteral("no question about %1").arg(layoutFile))));
    XWindow box;
    QVERIFY2(WaitForDialogWindow(&box), qPrintable(Failure(QStringLiteral("the question is traced but no dialog window is shown"))));
    QCOMPARE(box.name, kTitle);
    // Nothing may be deleted before the answer.
    QVERIFY2(QFileInfo::exists(layoutFile), "the file went before the question was answered");

    if (key.startsWith(QLatin1String("click "))) {
        const QString button = key.mid(6);
        // The program traces the button's place and size inside the box. The click lands in its
        // middle: a box at 450,400 and a button at 200,80 sized 80 × 30 give 450 + 200 + 40 = 690
        // and 400 + 80 + 15 = 495.
        const QRegularExpression placed(QStringLiteral("vexa\\.messages: button %1 at (\\d+),(\\d+) (\\d+)x(\\d+)").arg(button));
        QVERIFY2(WaitFor([&] { return placed.match(Trace()).hasMatch(); }, 5000),
                 qPrintable(Failure(QStringLiteral("the box did not trace where its %1 button stands").arg(button))));
        const QRegularExpressionMatch m = placed.match(Trace());
        const int x = box.x + m.captured(1).toInt() + m.captured(3).toInt() / 2;
        const int y = box.y + m.captured(2).toInt() + m.captured(4).toInt() / 2;
        // The splash is recognised by its size among the program's viewable windows; the click
        // must happen while it still stands.
        bool splashStands = false;
        for (quint64 id : VisibleWindowsOfProgram())
            if (const std::optional<XWindow> w = Window(id); w && w->viewable && w->width == kSplashWidth && w->height == kSplashHeight)
                splashStands = true;
        QVERIFY2(splashStands, qPrintable(Failure(QStringLiteral("the splash had gone before the question was answered"))));
        const ToolRun click = Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                                               QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY2(click.ok(), "xdotool could not click");
    } else {
        // The box is activated first, so the key goes to it.
        QVERIFY2(Keys(box.id, {key}), "xdotool could not send the answer");
    }
    const QString answer = deletes ? QStringLiteral("vexa.messages: answer: Yes") : QStringLiteral("vexa.messages: answer: No");
    QVERIFY2(TraceAppears(answer, 10000), qPrintable(Failure(QStringLiteral("no \"%1\" trace after %2").arg(answer, key))));
    if (deletes)
        QVERIFY2(WaitFor([&] { return !QFileInfo::exists(layoutFile); }, 5000), qPrintable(Failure(QStringLiteral("Yes kept the file"))));

    XWindow main;
    QVERIFY2(WaitForMainWindow(&main), qPrintable(Failure(QStringLiteral("the start did not continue to the main window"))));
    // Exactly one question, so the program neither asks again nor asks for another file.
    QCOMPARE(Trace().count(QStringLiteral("vexa.messages: question:")), 1);
    if (deletes) {
        QVERIFY2(!QFileInfo::exists(layoutFile), "the file came back before the close");
    } else {
        QFile kept(layoutFile);
        QVERIFY2(kept.open(QIODevice::ReadOnly), "No deleted the file");
        // With No the damaged content must be left exactly as it was.
        QCOMPARE(kept.readAll(), QByteArray("damaged"));
    }

    QVERIFY2(CloseAndExpectExitZero(main.id), qPrintable(Failure(QStringLiteral("Alt+F4 did not end the program with exit code 0"))));
    QFile written(layoutFile);
    QVERIFY2(written.open(QIODevice::ReadOnly), "no layout file written at the close");
    const QByteArray content = written.readAll();
    // The close must write a new, non-empty layout in place of the damaged one.
    QVERIFY2(content.size() > 0 && content != "damaged", "the damaged file was not replaced at the close");
}

void TestRealWindow::readOnlyProgramDirectory()
{
    if (QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty())
        QSKIP("not installed: chattr (e2fsprogs)");
    // The immutable attribute needs root and a file system that has it; try a few places.
    const QStringList bases = {QDir::tempPath(), QStringLiteral("/var/tmp"), QCoreApplication::applicationDirPath()};
    QString tried;
    for (const QString &base : bases) {
        QString error;
        if (!PrepareProgramDirectory(base, &error)) {
            tried += QStringLiteral("\n  %1: %2").arg(base, error);
            continue;
        }
        // The attribute is set on the program directory, so no file can be made there.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_programDir}) == 0) {
            m_immutableDir = m_programDir;
            QFile probe(m_programDir + QStringLiteral("/probe"));
            // A probe file that cannot be opened proves the directory is read-only. The break
            // keeps m_immutableDir and the current program copy for the test.
            if (!probe.open(QIODevice::WriteOnly))
                break; // read-only indeed
            probe.close();
            // The attribute is lifted again, so the directory can be removed and the next place
            // tried.
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_programDir});
            m_immutableDir.clear();
            tried += QStringLiteral("\n  %1: files can still be made in an immutable directory (not root?)").arg(base);
        } else {
            tried += QStringLiteral("\n  %1: chattr +i failed").arg(base);
        }
        // Drops the failed directory before the next place is tried.
        m_programTemp.reset();
    }
    if (m_immutableDir.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot make a read-only program directory:%1").arg(tried)));

    // The program runs from the read-only directory, so it cannot store its layout there at the
    // close.
    QVERIFY2(StartProgram(), qPrintable(Failure(QStringLiteral("the program did not start"))));
    XWindow main;
    QVERIFY2(WaitForMainWindow(&main), qPrintable(Failure(QStringLiteral("the main window did not appear"))));
    QVERIFY2(Keys(main.id, {QStringLiteral("alt+F4")}), "xdotool could not send Alt+F4");

    const QString message = QStringLiteral("vexa.messages: message: Unable to save settings");
    QVERIFY2(TraceAppears(message, 10000), qPrintable(Failure(QStringLiteral("no \"Unable to save settings\" message at the close"))));
    XWindow box;
    QVERIFY2(WaitForDialogWindow(&box), qPrintable(Failure(QStringLiteral("the message is traced but no message box is shown"))));
    QCOMPARE(box.name, kTitle);
    // Return confirms the message, and the program must then end on its own.
    QVERIFY2(Keys(box.id, {QStringLiteral("Return")}), "xdotool could not send Return");
    QVERIFY2(WaitFor([this] { return m_program->state() == QProcess::NotRunning; }, 10000),
             qPrintable(Failure(QStringLiteral("the program did not end after OK"))));
    QVERIFY2(m_program->exitStatus() == QProcess::NormalExit && m_program->exitCode() == 0,
             qPrintable(Failure(QStringLiteral("the program did not end with exit code 0"))));
    // The message must come exactly once.
    QCOMPARE(Trace().count(message), 1);
    // No layout file may appear in either directory.
    QVERIFY(!QFileInfo::exists(LayoutFileInProgramDirectory()));
    QVERIFY(!QFileInfo::exists(m_workDir + QLatin1Char('/') + kLayoutFile));
}

void TestRealWindow::germanKeyboardShortcutsBeforeEditor()
{
    for (const QString &tool : {QStringLiteral("setxkbmap"), QStringLiteral("xkbcomp")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: %1 (x11-xkb-utils)").arg(tool)));
    }
    // Changes the shared display's layout. The flag is set before the check, so cleanup restores
    // the US layout even if setxkbmap failed.
    const ToolRun layout = Tool(QStringLiteral("setxkbmap"), {QStringLiteral("-display"), m_display, QStringLiteral("de")});
    m_layoutChanged = true;
    QVERIFY2(layout.ok(), qPrintable(QStringLiteral("setxkbmap de failed: %1").arg(QString::fromLocal8Bit(layout.err))));
    // On this layout the digit keys give '!' and '"' with Shift, which an editor would type.
    const ToolRun keymap = Tool(QStringLiteral("xkbcomp"), {QStringLiteral("-xkb"), m_display, QStringLiteral("-")});
    static const QRegularExpression shift1(QStringLiteral("key <AE01>\\s*\\{[^}]*\\[\\s*1,\\s*exclam\\b"));
    static const QRegularExpression shift2(QStringLiteral("key <AE02>\\s*\\{[^}]*\\[\\s*2,\\s*quotedbl\\b"));
    const QString keymapText = QString::fromLocal8Bit(keymap.out);
    QVERIFY2(shift1.match(keymapText).hasMatch() && shift2.match(keymapText).hasMatch(),
             "the German layout is not in effect: Shift+1/Shift+2 do not give '!'/'\"'");

    QVERIFY2(StartProgram(), qPrintable(Failure(QStringLiteral("the program did not start"))));
    XWindow main;
    QVERIFY2(WaitForMainWindow(&main), qPrintable(Failure(QStringLiteral("the main window did not appear"))));

    OpenNewWindowFromTheKeyboard(main.id);

    // Captures the document, the kind of change, the character count and the caret position.
    static const QRegularExpression documentLine(
        QStringLiteral("vexa\\.documents: (.+): (text changed|caret moved), (\\d+) characters, caret at (\\d+)"));
    // With no window named, the keys go to the focused new document window.
    QVERIFY2(Keys(0, {QStringLiteral("a"), QStringLiteral("b")}), "xdotool could not type");
    QVERIFY2(TraceAppears(QStringLiteral(": text changed, 2 characters, caret at 2"), 5000),
             qPrintable(Failure(QStringLiteral("typing \"ab\" into the new document window was not traced"))));
    // Trace lines before this offset belong to the typing of "ab" and are ignored from here on.
    const qsizetype afterTyping = Trace().size();

    const QList<QPair<QString, QString>> shortcuts = {{QStringLiteral("shift+1"), QStringLiteral("ActionCurveEUT1")},
                                                      {QStringLiteral("shift+2"), QStringLiteral("ActionCurveEUT2")},
                                                      {QStringLiteral("Left"), QStringLiteral("ActionFrequencyDown")}};
    for (const auto &[key, action] : shortcuts) {
        // Each shortcut's trace is looked for only after the offset taken just before its key, so
        // an earlier run of the same action does not count.
        const qsizetype from = Trace().size();
        QVERIFY2(Keys(0, {key}), qPrintable(QStringLiteral("xdotool could not send %1").arg(key)));
        QVERIFY2(TraceAppears(QStringLiteral("vexa.actions: executed ") + action, 5000, from),
                 qPrintable(Failure(QStringLiteral("%1 did not execute %2").arg(key, action))));
    }
    // One more letter shows where the editor stands: it goes in at position 2 of 2 unless a
    // shortcut key reached the editor too (a '!' or '"' added, or the caret moved left).
    QVERIFY2(Keys(0, {QStringLiteral("c")}), "xdotool could not send C");
    // Waits for a text change after the typing, i.e. for the letter c.
    QVERIFY2(TraceAppears(QStringLiteral(": text changed, "), 5000, afterTyping),
             qPrintable(Failure(QStringLiteral("typing \"c\" was not traced"))));
    QStringList unexpected;
    const QString after = Trace().mid(afterTyping);
    for (const QString &line : after.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = documentLine.match(line);
        // Only "3 characters, caret at 3" may appear. E.g. Left reaching the editor gives a line
        // like "caret moved, 2 characters, caret at 1", which is collected and reported.
        if (m.hasMatch() && !(m.captured(3) == QLatin1String("3") && m.captured(4) == QLatin1String("3")))
            unexpected.append(line);
    }
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(Failure(QStringLiteral("the editor saw a shortcut key (expected only \"3 characters, caret at 3\" after \"ab\" and the shortcuts):\n%1")
                                    .arg(unexpected.join(QLatin1Char('\n'))))));
    // The actions must run in the order their keys were sent.
    const qsizetype eut1 = after.indexOf(QStringLiteral("executed ActionCurveEUT1"));
    const qsizetype eut2 = after.indexOf(QStringLiteral("executed ActionCurveEUT2"));
    const qsizetype down = after.indexOf(QStringLiteral("executed ActionFrequencyDown"));
    QVERIFY2(eut1 >= 0 && eut1 < eut2 && eut2 < down, qPrintable(Failure(QStringLiteral("the shortcuts ran out of order"))));
    // Exactly three actions, so no key ran twice and nothing else ran.
    QCOMPARE(after.count(QStringLiteral("vexa.actions: executed ")), 3);

    QVERIFY2(CloseAndExpectExitZero(main.id), qPrintable(Failure(QStringLiteral("Alt+F4 did not end the program with exit code 0"))));
}

void TestRealWindow::fileDialogOwnsTheKeyboard()
{
    QVERIFY2(StartProgram(), qPrintable(Failure(QStringLiteral("the program did not start"))));
    XWindow main;
    QVERIFY2(WaitForMainWindow(&main), qPrintable(Failure(QStringLiteral("the main window did not appear"))));
    OpenNewWindowFromTheKeyboard(main.id);
    QVERIFY2(Keys(0, {QStringLiteral("a"), QStringLiteral("b")}), "xdotool could not type");
    QVERIFY2(TraceAppears(QStringLiteral(": text changed, 2 characters, caret at 2"), 5000),
             qPrintable(Failure(QStringLiteral("typing \"ab\" into the new document window was not traced"))));
    // Everything after this offset is checked: the dialog, the one action, the one text change.
    const qsizetype afterTyping = Trace().size();

    // Shift+S held long enough to repeat: the save dialog opens on the first press, the repeats and
    // the release go to it and must leave nothing there nor in the document.
    const ToolRun hold = Tool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("shift"), QStringLiteral("keydown"),
                                                          QStringLiteral("s"), QStringLiteral("sleep"), QStringLiteral("1"),
                                                          QStringLiteral("keyup"), QStringLiteral("s"), QStringLiteral("keyup"),
                                                          QStringLiteral("shift")});
    QVERIFY2(hold.ok(), "xdotool could not hold Shift+S");
    XWindow dialog;
    QVERIFY2(WaitForDialogWindow(&dialog), qPrintable(Failure(QStringLiteral("Shift+S opened no dialog"))));
    // The file name field takes typing and editing keys; the main window's shortcut keys do nothing
    // there, and Alt with a letter that is no access key of the dialog types nothing.
    QVERIFY2(Keys(dialog.id, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("space"), QStringLiteral("c"),
                              QStringLiteral("d"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Delete"),
                              QStringLiteral("F12"), QStringLiteral("shift+alt+p"), QStringLiteral("alt+x"),
                              QStringLiteral("shift+1"), QStringLiteral("ctrl+l"), QStringLiteral("shift+s"),
                              QStringLiteral("Return")}),
             "xdotool could not type into the dialog");
    // The name is expected in the program's working directory, followed by a newline so that no
    // longer name matches.
    const QString accepted = QStringLiteral("vexa.actions: ActionFileSaveCurveAs: file dialog accepted %1/ab !Sd\n").arg(m_workDir);
    QVERIFY2(TraceAppears(accepted, 10000, afterTyping),
             qPrintable(Failure(QStringLiteral("the dialog did not accept the file name \"ab !Sd\" typed into it"))));
    // Sent to the main window. "3 characters, caret at 3" after "ab" shows the held keys left the
    // document alone.
    QVERIFY2(Keys(main.id, {QStringLiteral("c")}), "xdotool could not send C");
    QVERIFY2(TraceAppears(QStringLiteral(": text changed, 3 characters, caret at 3"), 5000, afterTyping),
             qPrintable(Failure(QStringLiteral("\"c\" did not go in at the end of \"ab\": the document saw a key of the held Shift+S"))));
    const QString after = Trace().mid(afterTyping);
    // The repeats of Shift+S must not open the dialog again or run any other action.
    QCOMPARE(after.count(QStringLiteral("vexa.actions: executed ")), 1);
    QVERIFY(after.contains(QStringLiteral("vexa.actions: executed ActionFileSaveCurveAs")));
    // The letter c is the only text change after the typing of "ab".
    QCOMPARE(after.count(QStringLiteral(": text changed, ")), 1);

    QVERIFY2(CloseAndExpectExitZero(main.id), qPrintable(Failure(QStringLiteral("Alt+F4 did not end the program with exit code 0"))));
}

// A shutdown's SIGTERM while a parameter dialog waits in its own message loop: the program still
// ends as a close would, with exit code 0 and the layout file written.
void TestRealWindow::signalWhileADialogIsOpen()
{
    QVERIFY2(StartProgram(), qPrintable(Failure(QStringLiteral("the program did not start"))));
    XWindow main;
    QVERIFY2(WaitForMainWindow(&main), qPrintable(Failure(QStringLiteral("the main window did not appear"))));
    // Alt+T opens a menu, and F chooses its entry; the menu must show before F is sent.
    QVERIFY2(Keys(main.id, {QStringLiteral("alt+t")}), "xdotool could not send Alt+T");
    QVERIFY2(WaitForMenu(), qPrintable(Failure(QStringLiteral("Alt+T opened no menu"))));
    QVERIFY2(Keys(0, {QStringLiteral("f")}), "xdotool could not send F");
    XWindow dialog;
    QVERIFY2(WaitForDialogWindow(&dialog), qPrintable(Failure(QStringLiteral("\"Frequency...\" opened no dialog"))));
    // No layout file exists yet, so the one found after the signal was written at SIGTERM.
    QVERIFY(!QFileInfo::exists(LayoutFileInProgramDirectory()));

    ::kill(pid_t(m_program->processId()), SIGTERM);
    // The signal is sent to the program's pid while the dialog is open, and the program must then
    // end within 10 s.
    QVERIFY2(WaitFor([this] { return m_program->state() == QProcess::NotRunning; }, 10000),
             qPrintable(Failure(QStringLiteral("SIGTERM did not end the program"))));
    // A normal exit with code 0, as at a close.
    QVERIFY2(m_program->exitStatus() == QProcess::NormalExit && m_program->exitCode() == 0,
             qPrintable(Failure(QStringLiteral("the program did not end with exit code 0"))));
    QVERIFY2(QFileInfo(LayoutFileInProgramDirectory()).size() > 0,
             qPrintable(Failure(QStringLiteral("no layout file written at SIGTERM"))));
}

// Qt ends the program (exit code 1) when its display connection breaks, as when the X session
// ends under it; the layout file is written all the same.
void TestRealWindow::layoutStoredWhenTheDisplayGoesAway()
{
    // A server of its own: taking it away leaves the test's.
    QProcess xvfb;
    // A display of its own, so killing its Xvfb leaves the shared display and the window manager
    // running.
    QString display, why;
    if (!StartXvfb(&xvfb, &display, &why))
        QSKIP(qPrintable(QStringLiteral("a second Xvfb could not start: %1").arg(why)));
    // The program runs on the second display; the program directory and working directory are the
    // test's usual ones.
    QVERIFY2(StartProgram(display), qPrintable(Failure(QStringLiteral("the program did not start"))));
    // Mapped means the message loop runs.
    QProcessEnvironment environment = m_toolEnvironment;
    // Tool always uses the test's display, so xdotool is started here by hand with the second
    // display.
    environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess search;
    search.setProcessEnvironment(environment);
    // --sync makes xdotool wait until a visible window with the exact title exists, so its exit
    // marks the mapping.
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QStringLiteral("^VEXA-TOLM$")});
    // Success needs xdotool to end with code 0 within 20 s; otherwise it is killed.
    const bool mapped = WaitFor([&] { return search.state() == QProcess::NotRunning; }, 20000) && search.exitCode() == 0;
    if (!mapped)
        search.kill();
    QVERIFY2(mapped, qPrintable(Failure(QStringLiteral("the main window did not appear on the second display"))));
    QVERIFY(!QFileInfo::exists(LayoutFileInProgramDirectory()));

    // Killing the server breaks the program's X connection.
    xvfb.kill();
    xvfb.waitForFinished(5000);
    QVERIFY2(WaitFor([this] { return m_program->state() == QProcess::NotRunning; }, 10000),
             qPrintable(Failure(QStringLiteral("the program went on without its display"))));
    // The trace must show Qt's message for the broken connection, so the exit is not put down to
    // something else.
    QVERIFY2(Trace().contains(QLatin1String("The X11 connection broke")),
             qPrintable(Failure(QStringLiteral("the program did not end on the broken connection"))));
    QFile written(LayoutFileInProgramDirectory());
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(Failure(QStringLiteral("no layout file written"))));
    // The layout must be valid JSON whose "Format" field names the action bar layout.
    QJsonParseError error{};
    const QJsonDocument layout = QJsonDocument::fromJson(written.readAll(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(layout.object().value(QLatin1String("Format")).toString(), QStringLiteral("VEXA-TOLM action bar layout"));
}

// A QCoreApplication is enough: QProcess signals and QTest::qWait need only its event loop.
QTEST_GUILESS_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
