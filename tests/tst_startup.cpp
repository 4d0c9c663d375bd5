// Start-up and close of the main window: splash and its wait, the layout file, the hint rule; the About window.
#include "actions/ActnBars.h"
#include "actions/ActnMan.h"
#include "controls/Panel.h"
#include "dialogs/FVEXAFreqOpt.h"
#include "mainwindow/FVEXAMain.h"
#include "shell/Application.h"
#include "shell/FVEXAAbout.h"
#include "shell/FVEXAStartup.h"
#include "shell/StartupWarmUp.h"
#include "shell/TickCount.h"
#include "actions/FileName.h"
#include "shell/UVEXATools.h"
#include "TestUtil.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// Set by init to a fresh temporary directory ending in a slash, so the layout file's path is this
// string plus "VEXA.act".
QString g_programDir;
// Installed as TFormVEXAMain::ProgramPath, so the main window's program directory is the test's
// temporary directory.
QString ProgramDir()
{
    return g_programDir;
}

// A clock that only moves when the wait pauses (or a test moves it).
struct FakeClock
{
    // Starts at 0 and changes only in Pause or in a test's callback, so a wait spends exactly as
    // many pauses as the time needs: 3000 ms in steps of 100 takes 30.
    std::uint32_t now = 0;
    std::uint32_t step = 100;
    int pauses = 0;
    std::function<void()> onFirstPause;
    // Runs on the second call to Tick, because readings is 1 before that increment; it does not
    // run on the first call.
    std::function<void()> onFirstReading;
    int readings = 0;

    void Install()
    {
        // The lambdas capture this and act on the member m_clock, which keeps its address for the
        // whole test; init resets its fields and calls Install again before each test.
        TFormVEXAMain::StartupClock.Tick = [this] {
            if (readings++ == 1 && onFirstReading)
                onFirstReading();
            return now;
        };
        TFormVEXAMain::StartupClock.Pause = [this] {
            if (pauses++ == 0 && onFirstPause)
                onFirstPause();
            now += step;
        };
    }
};

// Sets or clears the immutable flag with chattr. QProcess::execute returns -2 when the tool cannot
// start and -1 when it crashes, so a missing tool or a refusal gives false, and callers then skip
// their test.
bool SetImmutable(const QString &path, bool on)
{
    return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void waitEndsAfterMinimum_data();
    void waitEndsAfterMinimum();
    void splashStandsPaintedDuringTheWait();
    void slowLoadEndsTheSplashAtOnce();
    void firstRunThenSecondRun();
    void damagedFileAsksToDelete_data();
    void damagedFileAsksToDelete();
    void readOnlyDirectory();
    void layoutFileFollowsProgramNotWorkingDirectory();
    void fileNamesKeepEveryByte_data();
    void fileNamesKeepEveryByte();
    void sessionCloseQueryStoresAndKeepsTheWindow_data();
    void sessionCloseQueryStoresAndKeepsTheWindow();
    void signalClosesAsACloseWould_data();
    void signalClosesAsACloseWould();
    void realProgramEndsOnSignalsAndStoresBesideItself();
    void aboutWindow_data();
    void aboutWindow();
    void warmUpNeverBlocks_data();
    void warmUpNeverBlocks();

private:
    // CreateForm sets the global FormVEXAMain, which is then returned.
    TFormVEXAMain *CreateMain()
    {
        Application->CreateForm(FormVEXAMain);
        return FormVEXAMain;
    }
    // Closing writes the layout file, as firstRunThenSecondRun checks. DestroyForms then frees all
    // forms so that the next CreateMain starts fresh.
    void CloseMain()
    {
        FormVEXAMain->close();
        Application->DestroyForms();
    }
    // The hint of the named action in the main window's action manager.
    QString Hint(const char *action) const
    {
        return FormVEXAMain->ActionManagerTest->FindAction(QString::fromLatin1(action))->Hint();
    }
    // Created in init and deleted in cleanup, once for each test function and each data row.
    QTemporaryDir *m_dir = nullptr;
    FakeClock m_clock;
};

void TestStartup::init()
{
    m_dir = new QTemporaryDir;
    g_programDir = m_dir->path() + QLatin1Char('/');
    TFormVEXAMain::ProgramPath = ProgramDir;
    // The reset clears the time, counters and callbacks that a previous test left, and Install
    // wires the main window's startup clock to this object again.
    m_clock = FakeClock{};
    m_clock.Install();
}

void TestStartup::cleanup()
{
    // The immutable flag is lifted before the directory is deleted, since nothing can be removed
    // from an immutable directory; when no flag was set, the call simply fails.
    Application->DestroyForms();
    SetImmutable(m_dir->path(), false);
    delete m_dir;
    m_dir = nullptr;
}

// Each row gives the start tick, the first reading, the step each pause adds, and the pauses
// expected for a 3000 ms minimum. From 1000 to 1000 in steps of 100 takes 30 pauses. A reading of
// 2999 plus one step of 1 is exactly 3000, so it stops after 1. From 0 a step of 2999 falls short,
// and a second pause brings 5998. 4000 minus 500 is already 3500, so no pause is needed.
void TestStartup::waitEndsAfterMinimum_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("firstReading");
    QTest::addColumn<quint32>("step");
    QTest::addColumn<int>("pauses");
    QTest::newRow("whole wait") << 1000u << 1000u << 100u << 30;
    QTest::newRow("exactly 3000 ends it") << 0u << 2999u << 1u << 1;
    QTest::newRow("2999 keeps it going") << 0u << 0u << 2999u << 2;
    QTest::newRow("already past") << 500u << 4000u << 100u << 0;
    // Started 256 ms before the counter wraps: the wait runs on across 0 for the whole 3000 ms.
    QTest::newRow("counter wraps during the wait") << 0xFFFFFF00u << 0xFFFFFF00u << 100u << 30;
    // Elapsed time is taken modulo 2^32: from 0xFFFFFF00 to 0x100 is 0x200, or 512 ms. Steps of
    // 1000 then reach 1512, 2512 and 3512, so the wait stops after 3 pauses.
    QTest::newRow("counter wrapped before the first reading") << 0xFFFFFF00u << 0x00000100u << 1000u << 3;
}

void TestStartup::waitEndsAfterMinimum()
{
    QFETCH(quint32, start);
    QFETCH(quint32, firstReading);
    QFETCH(quint32, step);
    QFETCH(int, pauses);
    std::uint32_t now = firstReading;
    int paused = 0;
    // A TStartupClock is built from a tick function and a pause function; here both act on the
    // local now, apart from FakeClock.
    TStartupClock clock{[&now] { return now; }, [&] {
                            ++paused;
                            now += step;
                        }};
    WaitUntilElapsed(clock, start, 3000);
    QCOMPARE(paused, pauses);
    // TicksBetween takes the same wrap-aware difference, so this check also holds for the rows
    // that cross 0.
    QVERIFY(TicksBetween(start, now) >= 3000);
}

void TestStartup::splashStandsPaintedDuringTheWait()
{
    bool splashShown = false, othersExist = true;
    QString version;
    QSize size;
    Qt::WindowFlags flags;
    // The first pause is where the wait begins. The splash's state is captured at that point,
    // because the splash is gone by the time CreateMain returns.
    m_clock.onFirstPause = [&] {
        splashShown = FormVEXAStartup && FormVEXAStartup->isVisible();
        // Records whether the frequency-options form exists yet; the test expects that it does not
        // during the wait.
        othersExist = FormVEXAFreqOptions != nullptr;
        if (FormVEXAStartup) {
            version = FormVEXAStartup->Product.LabelVersion->text();
            size = FormVEXAStartup->size();
            flags = FormVEXAStartup->windowFlags();
        }
    };
    CreateMain();
    QVERIFY(splashShown);
    QVERIFY(!othersExist);
    QCOMPARE(version, QStringLiteral("Version ") + ProgramVersion);
    QCOMPARE(size, QSize(379, 123));
    QVERIFY(flags & Qt::FramelessWindowHint);
    QCOMPARE(m_clock.pauses, 30);  // 3000 ms in steps of 100
    QVERIFY(!FormVEXAStartup);
    QVERIFY(FormVEXAMain->isHidden());  // the message loop shows it, not the create handler
}

void TestStartup::slowLoadEndsTheSplashAtOnce()
{
    // The load and the hint rule take longer than the minimum: no wait follows.
    m_clock.onFirstReading = [this] { m_clock.now += 3500; };
    CreateMain();
    QCOMPARE(m_clock.pauses, 0);
    QVERIFY(!FormVEXAStartup);
}

void TestStartup::firstRunThenSecondRun()
{
    const QString file = g_programDir + QStringLiteral("VEXA.act");
    bool asked = false;
    // A 0 ms timer fires each time the event loop runs during CreateMain and notes whether a modal
    // widget, such as a question, was up.
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&asked] { asked = asked || QApplication::activeModalWidget(); });
    probe.start(0);
    CreateMain();
    probe.stop();
    QVERIFY(!asked);
    // With no layout file yet, the designed hints stand as they are.
    QVERIFY(Hint("ActionCurveEUT1").isEmpty());
    QCOMPARE(Hint("ActionWindowCascade"), QStringLiteral("Cascade"));
    QCOMPARE(Hint("ActionFileOpenSetup"), QStringLiteral("Open|Opens an existing file"));
    // The file is written at close, not at creation.
    QVERIFY(!QFile::exists(file));
    CloseMain();
    QVERIFY(QFile::exists(file));

    CreateMain();
    // The second run reads the file written at the first close, and the hints now take the values
    // checked here.
    QCOMPARE(Hint("ActionCurveEUT1"), QStringLiteral("Curve for test: &1|Curve for test: &1"));
    QCOMPARE(Hint("ActionWindowCascade"), QStringLiteral("Cascade windows|Cascade windows"));
    QCOMPARE(Hint("ActionFileOpenSetup"), QStringLiteral("Open|Opens an existing file"));
    QCOMPARE(Hint("ActionExitVEXA"), QStringLiteral("Exit|Quits the application"));
    QVERIFY(Hint("ActionPrint").isEmpty());
    // The stored layout counts one session.
    QCOMPARE(FormVEXAMain->ActionManagerTest->ActionBars().SessionCount, 1);
    CloseMain();
}

void TestStartup::damagedFileAsksToDelete_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes deletes the file") << true;
    QTest::newRow("No keeps it") << false;
}

void TestStartup::damagedFileAsksToDelete()
{
    QFETCH(bool, yes);
    const QString file = g_programDir + QStringLiteral("VEXA.act");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is no layout");
    }
    QString text;
    int questions = 0;
    // The callback gets the modal widget. It counts the question, keeps its text and clicks Yes or
    // No as the row says.
    OnNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        ++questions;
        text = box->text();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    CreateMain();
    QCOMPARE(questions, 1);
    QCOMPARE(text, QStringLiteral("Error loading previously saved settings file: %1\nWould you like to delete it?").arg(file));
    QCOMPARE(QFile::exists(file), !yes);
    // The designed bars stand and the hint rule ran.
    QCOMPARE(Hint("ActionCurveEUT1"), QStringLiteral("Curve for test: &1|Curve for test: &1"));
    // The six designed bars stand despite the unreadable file.
    QCOMPARE(FormVEXAMain->ActionManagerTest->ActionBars().Count(), 6);
    CloseMain();
    // A valid file is written at close.
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("\"SessionCount\": 1"));
}

void TestStartup::readOnlyDirectory()
{
    // Without the immutable flag the directory would stay writable, and the failing save could not
    // be reached.
    if (!SetImmutable(m_dir->path(), true))
        QSKIP("chattr +i is not possible here: a read-only directory cannot be made real");
    int messages = 0;
    QString text;
    CreateMain();  // silent: nothing to read
    QVERIFY(!QApplication::activeModalWidget());
    OnNextModal([&](QWidget *modal) {
        ++messages;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            text = box->text();
    });
    // The spy exists before close(), so a Closed emitted inside close() is counted.
    QSignalSpy closed(FormVEXAMain, &TFormVEXAMain::Closed);
    FormVEXAMain->close();
    QCOMPARE(messages, 1);
    QCOMPARE(text, QStringLiteral("Unable to save settings"));
    QCOMPARE(closed.count(), 1);  // the close goes ahead
    QVERIFY(!QFile::exists(g_programDir + QStringLiteral("VEXA.act")));
    // Lifted here as well as in cleanup.
    SetImmutable(m_dir->path(), false);
}

void TestStartup::layoutFileFollowsProgramNotWorkingDirectory()
{
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // The working directory is moved elsewhere for the create and the close, then restored before
    // the checks so that a failing check does not leave it changed.
    QDir::setCurrent(elsewhere.path());
    CreateMain();
    CloseMain();
    QDir::setCurrent(before);
    QVERIFY(QFile::exists(g_programDir + QStringLiteral("VEXA.act")));
    QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("VEXA.act"))));
    // The real program path is the directory of the running program file.
    QCOMPARE(GetProgramPath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

void TestStartup::fileNamesKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("name");
    // Rows with a null text hold bytes that are not valid UTF-8.
    QTest::addColumn<QString>("text");  // null: the bytes are not UTF-8
    QTest::newRow("ASCII") << QByteArray("/opt/VEXA-TOLM/") << QStringLiteral("/opt/VEXA-TOLM/");
    QTest::newRow("UTF-8") << QByteArray("/Pr\xC3\xBC" "fplatz \xF0\x9F\x93\x81/") << QStringLiteral("/Pr\u00FCfplatz \U0001F4C1/");
    QTest::newRow("Latin-1 byte") << QByteArray("/Pr\xFC" "fplatz/") << QString();
    QTest::newRow("byte FF") << QByteArray("/prog\xFF/") << QString();
    QTest::newRow("encoded surrogate") << QByteArray("/\xED\xA0\x80/") << QString();
    QTest::newRow("escape range encoded") << QByteArray("/\xED\xB3\xBF/") << QString();
    QTest::newRow("overlong") << QByteArray("/\xC0\xAF/") << QString();
    QTest::newRow("above U+10FFFF") << QByteArray("/\xF4\x90\x80\x80/") << QString();
    QTest::newRow("sequence cut off") << QByteArray("/ab\xE2\x82") << QString();
    QTest::newRow("supplementary, then a stray byte") << QByteArray("/\xF0\x9F\x93\x81\x81/") << QString();
    // Bytes from 255 down to 0, including a zero byte, which QByteArray keeps.
    QByteArray every;
    for (int b = 255; b >= 0; --b)
        every += char(b);
    QTest::newRow("every byte") << every << QString();
}

void TestStartup::fileNamesKeepEveryByte()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    // Decoding then encoding must give back the exact bytes in every row, whether they are valid
    // UTF-8 or not.
    const QString decoded = DecodeFileName(name);
    QCOMPARE(EncodeFileName(decoded), name);
    if (!text.isNull()) {
        // A UTF-8 name reads as QFile reads it.
        QCOMPARE(decoded, text);
        QCOMPARE(decoded, QFile::decodeName(name));
    } else {
        QVERIFY(EncodeFileName(QFile::decodeName(name)) != name);  // what QFile's pair loses
    }
}

void TestStartup::sessionCloseQueryStoresAndKeepsTheWindow_data()
{
    QTest::addColumn<bool>("readOnly");
    // -1 sends SessionLost instead of a close query, so nobody is asked.
    QTest::addColumn<int>("mayTell");  // -1: no way to tell, 0: the session manager says no, 1: yes
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("messages");
    QTest::newRow("stored") << false << 1 << 0 << 0;
    QTest::newRow("not stored, may tell") << true << 1 << 1 << 1;
    QTest::newRow("not stored, may not tell") << true << 0 << 1 << 0;
    QTest::newRow("not stored, lost display") << true << -1 << 0 << 0;
}

// A log-off runs the close query before anyone knows whether the session really ends: the file is
// written and the window stays. The message needs the session manager's leave, asked only when needed.
void TestStartup::sessionCloseQueryStoresAndKeepsTheWindow()
{
    QFETCH(bool, readOnly);
    QFETCH(int, mayTell);
    QFETCH(int, asked);
    QFETCH(int, messages);
    // The window is created before the directory is made read-only, so only the write at the close
    // query fails.
    CreateMain();
    if (readOnly && !SetImmutable(m_dir->path(), true))
        QSKIP("chattr +i is not possible here: a read-only directory cannot be made real");
    QSignalSpy closed(FormVEXAMain, &TFormVEXAMain::Closed);
    int shown = 0, askedNow = 0;
    QTimer probe;  // answers every message box that shows
    connect(&probe, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++shown;
            box->reject();
        }
    });
    probe.start(0);
    if (mayTell < 0)
        FormVEXAMain->SessionLost();
    else
        Application->SessionCloseQuery([&] {
            ++askedNow;
            return mayTell == 1;
        });
    // Gives queued work and the probe 50 ms of event loop to run.
    QTest::qWait(50);
    probe.stop();
    // Lifted before the checks so that a failing check does not leave the directory immutable.
    SetImmutable(m_dir->path(), false);
    QCOMPARE(askedNow, asked);
    QCOMPARE(shown, messages);
    QCOMPARE(QFile::exists(g_programDir + QStringLiteral("VEXA.act")), !readOnly);
    // The window did not close: no Closed was emitted, and FormVEXAMain is still set.
    QCOMPARE(closed.count(), 0);
    QVERIFY(FormVEXAMain);
}

void TestStartup::signalClosesAsACloseWould_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestStartup::signalClosesAsACloseWould()
{
    QFETCH(int, signal);
    // WatchSessionEnd is set up before the signal is raised. raise() delivers the signal to this
    // process, and QTRY_COMPARE keeps the event loop running until Closed arrives.
    Application->WatchSessionEnd();
    CreateMain();
    FormVEXAMain->show();
    QSignalSpy closed(FormVEXAMain, &TFormVEXAMain::Closed);
    ::raise(signal);
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(QFile::exists(g_programDir + QStringLiteral("VEXA.act")));
}

namespace {

//! The built program, copied (or linked) into a folder of a test's choosing and run there.
struct RealRun
{
    // Labels the run in failure messages.
    const char *name;
    QByteArray folder;  // as the system spells it
    // The steps are sent in their listed order; next is the index of the step still to be sent.
    QList<std::pair<QByteArray, int>> steps;  // when this trace shows, send that signal
    bool ignoreHangUp = false;                // started as nohup starts a program
    bool readOnly = false;
    bool stored = true;
    std::unique_ptr<QProcess> process = nullptr;
    // Standard error collected so far. It is searched for the step lines and printed with a
    // failing check.
    QByteArray trace = {};
    int next = 0;
};

// Puts the program at folder/VEXA-TOLM: it makes a new folder, then tries a hard link, and copies
// if linking fails. It returns false with error text when the folder cannot be made (an existing
// folder included) or the copy fails.
bool PlaceProgram(const QByteArray &folder, QString *error)
{
    const QByteArray program = QFile::encodeName(QStringLiteral(VEXA_PROGRAM));
    const QByteArray target = folder + "/VEXA-TOLM";
    if (::mkdir(folder.constData(), 0755) != 0) {
        *error = QStringLiteral("cannot make %1").arg(DecodeFileName(folder));
        return false;
    }
    if (::link(program.constData(), target.constData()) == 0)
        return true;
    // Another file system: a copy.
    QFile from(QStringLiteral(VEXA_PROGRAM));
    // O_EXCL fails if the target exists, so an existing file is never overwritten; O_CLOEXEC keeps
    // the descriptor out of processes started later.
    const int to = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
    bool copied = from.open(QIODevice::ReadOnly) && to >= 0;
    while (copied && !from.atEnd()) {
        // Copies in blocks of 1 MiB; a short write ends the copy as a failure.
        const QByteArray block = from.read(1 << 20);
        copied = ::write(to, block.constData(), size_t(block.size())) == block.size();
    }
    if (to >= 0)
        copied = ::close(to) == 0 && copied;
    if (!copied)
        *error = QStringLiteral("cannot copy the program into %1").arg(DecodeFileName(folder));
    return copied;
}

} // namespace

// The real program, several at once so that the splash's three seconds pass once: each ends on its
// signals as a close would, and writes the layout file beside itself, whatever bytes its folder's name
// holds, and not in the working directory.
void TestStartup::realProgramEndsOnSignalsAndStoresBesideItself()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Kept as bytes so that folder names can be built by appending raw bytes, not UTF-8 text.
    const QByteArray base = EncodeFileName(root.path());
    const QByteArray work = base + "/work";
    QCOMPARE(::mkdir(work.constData(), 0755), 0);
    // The log line the program writes once its splash is painted; the first signal of every run
    // waits for it.
    const QByteArray painted = "vexa.startup: splash painted";
    RealRun runs[] = {
        {"SIGTERM, folder name not UTF-8", base + "/prog\xFF\xFEram", {{painted, SIGTERM}}},
        {"SIGHUP", base + "/hup", {{painted, SIGHUP}}},
        {"SIGINT", base + "/int", {{painted, SIGINT}}},
        {"SIGHUP ignored at start", base + "/nohup", {{painted, SIGHUP}, {"vexa.startup: splash freed", SIGTERM}}, true},
        // The message waits for the user; a second signal ends the program all the same.
        {"SIGTERM twice, read-only folder", base + "/readonly",
         {{painted, SIGTERM}, {"vexa.messages: message: Unable to save settings", SIGTERM}}, false, true, false},
    };

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Offscreen needs no display. The logging rule turns on the vexa debug categories, and the
    // pattern prefixes each line with its category so that lines match the step strings.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vexa.*.debug=true"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
    QStringList immutable;
    // Runs on every way out of the test, failed checks and QSKIP included. It lifts the immutable
    // flags and removes each run's folder.
    const auto lift = qScopeGuard([&] {
        for (const QString &path : std::as_const(immutable))
            SetImmutable(path, false);
        for (const RealRun &run : runs)
            RemoveTree(run.folder);
    });
    int number = 0;
    for (RealRun &run : runs) {
        QString error;
        QVERIFY2(PlaceProgram(run.folder, &error), qPrintable(error));
        if (run.readOnly) {
            if (!SetImmutable(DecodeFileName(run.folder), true))
                QSKIP("chattr +i is not possible here: a read-only directory cannot be made real");
            immutable << DecodeFileName(run.folder);
        }
        // Started through a link of a plain name: the kernel names the program by its own folder.
        const QByteArray link = base + "/start" + QByteArray::number(++number);
        QCOMPARE(::symlink((run.folder + "/VEXA-TOLM").constData(), link.constData()), 0);
        run.process = std::make_unique<QProcess>();
        run.process->setProcessEnvironment(environment);
        run.process->setWorkingDirectory(DecodeFileName(work));
        // Only standard error is kept, since the trace is read from there.
        run.process->setStandardOutputFile(QProcess::nullDevice());
        if (run.ignoreHangUp)
            run.process->setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
        run.process->start(DecodeFileName(link), {});
    }
    QDeadlineTimer deadline(60000);
    // Polls every 20 ms for at most 60 s. It gathers standard error and signals each process that
    // is still running once its next step's line has appeared. The loop ends when every process
    // has exited or the deadline passes.
    for (bool running = true; running && !deadline.hasExpired();) {
        QTest::qWait(20);
        running = false;
        for (RealRun &run : runs) {
            run.trace += run.process->readAllStandardError();
            if (run.process->state() == QProcess::NotRunning)
                continue;
            running = true;
            // Only the next step is checked, and at most one per poll, so the signals go out in
            // the listed order.
            if (run.next < run.steps.size() && run.trace.contains(run.steps[run.next].first))
                ::kill(pid_t(run.process->processId()), run.steps[run.next++].second);
        }
    }
    for (RealRun &run : runs) {
        // A process still running at the deadline is killed, and that kill then fails the exit
        // check below.
        if (run.process->state() != QProcess::NotRunning) {
            run.process->kill();
            run.process->waitForFinished(5000);
        }
        run.trace += run.process->readAllStandardError();
        const QByteArray context = QByteArray(run.name) + "\n" + run.trace;
        QVERIFY2(run.process->exitStatus() == QProcess::NormalExit && run.process->exitCode() == 0, context.constData());
        QVERIFY2(run.next == run.steps.size(), context.constData());
        struct stat file;
        // lstat works on the raw bytes, so a folder name that is not UTF-8 is used as it is; the
        // file must exist exactly when the run is expected to store it.
        QVERIFY2((::lstat((run.folder + "/VEXA.act").constData(), &file) == 0) == run.stored, context.constData());
        if (run.ignoreHangUp)
            QVERIFY2(!run.trace.contains("signal 1\n") && run.trace.contains("signal 15\n"), context.constData());
    }
    // No run wrote anything into the working directory.
    QCOMPARE(QDir(DecodeFileName(work)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestStartup::aboutWindow_data()
{
    QTest::addColumn<int>("how");
    // 0 closes with Enter, 1 with Esc, 2 with a click on OK.
    QTest::newRow("Enter") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("click on OK") << 2;
}

void TestStartup::aboutWindow()
{
    QFETCH(int, how);
    // The release's version text (this test program carries no version block of its own).
    const QString savedVersion = ProgramVersion;
    // Set only around CreateForm: the form reads the version text when it is created.
    ProgramVersion = QStringLiteral("3.0.0.2");
    Application->CreateForm(FormVEXAAbout);
    ProgramVersion = savedVersion;
    TFormVEXAAbout *about = FormVEXAAbout;
    const QString expected = QStringLiteral("Version 3.0.0.2 demo pre-release");
    QCOMPARE(about->windowTitle(), QStringLiteral("About VEXA-TOLM"));
    QCOMPARE(about->size(), QSize(379, 178));
    QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(about->windowFlags() & Qt::WindowSystemMenuHint));
    // Shown twice, to check that the same dialog opens again after it is closed.
    for (int round = 0; round < 2; ++round) {
        QString shown;
        // The callback runs while exec() is showing the dialog.
        OnNextModal([&](QWidget *modal) {
            shown = about->Product.LabelVersion->text();
            // Nothing is cut off: every label fits in its panel.
            for (QLabel *label : about->findChildren<QLabel *>())
                QVERIFY2(label->width() >= label->sizeHint().width() && label->geometry().right() < about->Product.Panel1->width(),
                         qPrintable(label->objectName()));
            if (how == 0)
                QTest::keyClick(modal, Qt::Key_Return);
            else if (how == 1)
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                about->BitBtn1->click();
        });
        // Every way of closing, Esc included, returns Accepted.
        QCOMPARE(about->exec(), int(QDialog::Accepted));
        QCOMPARE(shown, expected);
    }
}

// The font warm-up is a second thread the main thread waits for: whatever order the program takes
// through its steps (or leaves them out, as after a failed start), none of them may hang, and
// none may leave the thread running.
void TestStartup::warmUpNeverBlocks_data()
{
    QTest::addColumn<bool>("announce");
    QTest::addColumn<bool>("waitForFonts");
    QTest::addColumn<bool>("finish");
    QTest::newRow("full start") << true << true << true;
    QTest::newRow("fonts awaited, then the object goes") << true << true << false;
    QTest::newRow("announced, never awaited") << true << false << false;
    QTest::newRow("announced, finished at once") << true << false << true;
    QTest::newRow("fonts awaited before the announcement") << false << true << false;
    QTest::newRow("never announced, finished") << false << false << true;
    QTest::newRow("never announced, object goes") << false << false << false;
}

void TestStartup::warmUpNeverBlocks()
{
    QFETCH(bool, announce);
    QFETCH(bool, waitForFonts);
    QFETCH(bool, finish);
    {
        TStartupWarmUp warmUp;
        // Created while warmUp exists; both are destroyed at the end of the block.
        TStartupWarmUp second;  // one warm-up at a time: this one does nothing
        if (announce)
            warmUp.ApplicationReady();
        if (waitForFonts) {
            TStartupWarmUp::WaitForFonts();
            TStartupWarmUp::WaitForFonts();  // a second wait returns at once
        }
        if (finish)
            TStartupWarmUp::Finish();
    }
    // Nothing is left running: these return at once.
    TStartupWarmUp::WaitForFonts();
    TStartupWarmUp::Finish();
}

// A custom main because the tests need a TApplication. It is created before the test object, since
// the tests use Application and its forms.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("VEXA-TOLM"));
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
