// Document windows: decoding a file's text, loading it from the working directory, the window actions.
#include "actions/ActnMan.h"
#include "mainwindow/CHILDWIN.h"
#include "mainwindow/FVEXAMain.h"
#include "controls/MDIArrange.h"
#include "controls/Memo.h"
#include "controls/TextBuffer.h"
#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QAccessible>
#include <QClipboard>
#include <QScrollBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <thread>

namespace {

/*!
  While it lives, root loses the right to open files regardless of their
  permissions, so a file without read permission is unreadable for it too.
  For other users it does nothing.
*/
class NoPermissionOverride
{
public:
    // Lowers root's two file-permission capabilities, CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH,
    // from the effective set only. The permitted set keeps them, which is what lets the destructor
    // raise them again.
    NoPermissionOverride()
    {
        // A user other than root is already bound by file permissions, so the guard counts as
        // effective and has nothing to change or restore.
        if (geteuid() != 0) {
            m_effective = true;
            return;
        }
        // Version 3 uses two data words: capabilities 0 to 31 in the first and 32 to 63 in the
        // second. If reading them fails, both flags stay false and the caller skips.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        // Both capabilities are numbered below 32, so clearing their bits in the first word is
        // enough.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // The header is filled in afresh because capget may write into it, and capset must get the
        // version and pid 0, meaning this process.
        header = {_LINUX_CAPABILITY_VERSION_3, 0};
        // m_lowered is set only when capset succeeded, so the destructor restores the saved sets
        // only after a real change.
        m_lowered = m_effective = syscall(SYS_capset, &header, lowered) == 0;
    }
    ~NoPermissionOverride()
    {
        if (!m_lowered)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, m_saved);
    }
    bool Effective() const { return m_effective; }

private:
    // The capability sets as they were before lowering; capset writes them back when the guard
    // ends.
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
    bool m_effective = false;
};

//! Records and closes every modal window that opens while it lives.
class ModalWatch
{
public:
    ModalWatch()
    {
        // Polls every 5 ms. A timer fires only while an event loop runs, such as a modal window's
        // own loop or processEvents. A box raised inside OpenDocumentWindow is therefore caught
        // before that call returns.
        m_poll.setInterval(5);
        // Using the timer as the connection's context ties the connection's life to the timer,
        // which dies with the watch.
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            auto *box = qobject_cast<QMessageBox *>(modal);
            // A message box is recorded by its text and any other modal by its title, so an empty
            // list means no modal window appeared at all.
            m_seen << (box ? box->text() : modal->windowTitle());
            // Closing the modal ends its loop, so the code that opened it goes on instead of
            // waiting for a user.
            modal->close();
        });
        m_poll.start();
    }
    QStringList Seen() const { return m_seen; }

private:
    QTimer m_poll;
    QStringList m_seen;
};

/*!
  Ends the test program with a failure when the guarded code has not
  returned within the time: a read that blocks on a pipe or runs on
  through a device fails the test run instead of hanging it.
*/
class HangGuard
{
public:
    // The watching thread starts in the initialiser list. m_done is declared before m_thread, so
    // it is already false when the thread first reads it.
    HangGuard(const char *what, std::chrono::seconds limit) : m_thread([this, what, limit] {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // Checks every 10 ms, so a guarded call that returns in time costs at most about 10 ms
        // more when the guard ends.
        while (!m_done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!m_done) {
            std::fprintf(stderr, "FAIL: %s did not return within %lld s\n", what, qlonglong(limit.count()));
            // _Exit ends the process at once without destructors or exit handlers, since the main
            // thread is stuck and could never run them.
            std::_Exit(1);
        }
    })
    {
    }
    ~HangGuard()
    {
        // The flag lets the thread leave its loop within one sleep; join waits for that before
        // m_done is destroyed.
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

//! Types `text` through the window, as the keyboard does.
void TypeKeys(QWindow *window, const QString &text)
{
    // Each character is sent by its Latin-1 code, so the callers pass plain ASCII only.
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// On Linux ru_maxrss is the peak resident size in KiB. The peak never drops, so the difference of
// two readings bounds how much the process grew between them.
long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

//! A text from a UTF-16 literal.
QString S(const char16_t *text)
{
    // Lets expected texts with non-ASCII characters be written as UTF-16 literals, independent of
    // how narrow string literals are encoded.
    return QString::fromUtf16(text);
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written; the QFile closes as it goes out
    // of scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestDocWindows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void decoding_data();
    void decoding();
    void fileInWorkingDirectoryIsShown_data();
    void fileInWorkingDirectoryIsShown();
    void binaryFileShowsAsText();
    void sameNameElsewhereIsNotFound();
    void directoryOfThatNameShowsNothing();
    void unreadableFileIsReported();
    void tooLongFileIsRefusedUnread();
    void specialFilesAreNoDocument_data();
    void specialFilesAreNoDocument();
    void textBufferFollowsEdits_data();
    void textBufferFollowsEdits();
    void memoEditsWhereShortcutsLeaveKeys();
    void memoTypesAtTheEndOfAVeryLongLine();
    void memoReadsOutToAccessibility();
    void cascadeGeometry_data();
    void cascadeGeometry();
    void iconRow_data();
    void iconRow();
    void cascadeInStackingOrderActiveInFront();
    void cascadeAndTileLeaveTheIconRowFree();
    void tileStartsWithTheActiveWindow();
    void ctrlF6StepsThroughTheWindows_data();
    void ctrlF6StepsThroughTheWindows();
    void windowKeysDoNothingWhileAModalWindowIsOpen();
    void maximisedDocumentNamedInTheCaption();
    void arrangeIconsLinesMinimisedWindowsAlongTheBottom();
    void cascadeStepsTheWindows();
    void ctrlF4ClosesAndFreesTheActiveWindow();
    void closeAllStaysEnabledAndDoesNothing();

private:
    TCustomAction *Action(const char *name) const
    {
        // Looks the action up by its name in the main window's action manager.
        return m_main->ActionManagerTest->FindAction(QString::fromLatin1(name));
    }
    TMDIChild *ActiveChild() const
    {
        QMdiSubWindow *window = m_main->MDIClient->currentSubWindow();
        // Null when no document window is current or its widget is not a TMDIChild.
        return window ? qobject_cast<TMDIChild *>(window->widget()) : nullptr;
    }
    // Creation order, so index 0 is the first window opened, for example NONAME1 when NONAME1 to
    // NONAME4 were opened in turn.
    QList<QMdiSubWindow *> Windows() const { return m_main->MDIClient->subWindowList(QMdiArea::CreationOrder); }

    TFormVEXAMain *m_main = nullptr;
    // A fresh temporary directory per test function, made the working directory by init.
    QTemporaryDir *m_work = nullptr;
    // The working directory before init, put back by cleanup.
    QString m_previousDir;
};

void TestDocWindows::init()
{
    // Saved so cleanup can leave the temporary directory before removing it.
    m_previousDir = QDir::currentPath();
    m_work = new QTemporaryDir;
    QVERIFY(m_work->isValid());
    // OpenDocumentWindow is given bare names, which resolve against the working directory, so
    // every test starts in an empty directory of its own.
    QVERIFY(QDir::setCurrent(m_work->path()));
    m_main = new TFormVEXAMain;
    m_main->resize(1000, 700);
    m_main->show();
    // Waiting for exposure makes sure the main window is on screen before any key or focus check.
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestDocWindows::cleanup()
{
    // The main window, and with it every document window, goes first; then the old working
    // directory comes back, so the directory being deleted is no longer the current one.
    delete m_main;
    m_main = nullptr;
    QDir::setCurrent(m_previousDir);
    delete m_work;
    m_work = nullptr;
}

void TestDocWindows::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // The 32 bytes from 0x80 to 0x9F in order, the range where Windows-1252 differs from Latin-1.
    QByteArray cp1252High;
    for (int b = 0x80; b <= 0x9F; ++b)
        cp1252High.append(char(b));

    // Rows give raw file bytes and the exact text DecodeDocumentText must return for them.
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("plain ASCII") << QByteArray("Sweep 10 Hz .. 20 kHz") << QStringLiteral("Sweep 10 Hz .. 20 kHz");
    QTest::newRow("UTF-8 without mark") << QByteArray("gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80")
                                        << S(u"grüß € \U0001F600");
    // A leading UTF-8 mark is dropped when the rest is valid UTF-8.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" "abc \xC3\xA9") << S(u"abc é");
    QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << QString();
    // A byte that is not valid UTF-8 makes the text decode as Windows-1252; 0x80 is the euro sign
    // there.
    QTest::newRow("1252 euro") << QByteArray("\x80") << S(u"€");
    QTest::newRow("1252 curly quotes") << QByteArray("\x93Hi\x94") << S(u"“Hi”");
    // The five bytes with no Windows-1252 character, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, come out as
    // the C1 control characters with the same numbers.
    QTest::newRow("1252 0x80 to 0x9F") << cp1252High
                                       << S(u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    QTest::newRow("1252 upper half is Latin-1") << QByteArray("\xE9t\xE9 \xA0\xFF") << S(u"été \u00A0ÿ");
    // One bad byte sends the whole text to Windows-1252, so the valid pair C3 BC becomes the two
    // characters Ã and ¼ rather than ü.
    QTest::newRow("valid UTF-8 and one bad byte") << QByteArray("\xC3\xBC and \xFC") << S(u"Ã¼ and ü");
    // In the Windows-1252 fallback the mark is not stripped; its three bytes show as three
    // characters.
    QTest::newRow("mark and one bad byte") << QByteArray("\xEF\xBB\xBFx\x80") << S(u"ï»¿x€");
    // A multi-byte sequence cut short at the end counts as invalid UTF-8.
    QTest::newRow("sequence cut at the end") << QByteArray("abc\xE2\x82") << S(u"abcâ‚");
    // Overlong forms and encoded surrogates are rejected as UTF-8 too, so their bytes map one to
    // one.
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << S(u"À¯");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << S(u"í\u00A0€");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringLiteral("a\nb\n");
    // CR alone and CR LF each become a single LF.
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringLiteral("a\nb\n");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    // Trace: a CRLF, b CR, c LF, d LF then CR gives two line ends, e CR then CRLF gives two more,
    // f, so an empty line follows d and another follows e.
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\rc\nd\n\re\r\r\nf")
                                     << QStringLiteral("a\nb\nc\nd\n\ne\n\nf");
    // Line ends are turned into LF after the Windows-1252 decoding as well.
    QTest::newRow("line ends in 1252") << QByteArray("\x80\r\n\x80\r") << S(u"€\n€\n");
    // NUL bytes are kept as characters, not taken as an end of text.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\0", 4) << QString::fromUtf16(u"a\0b\0", 4);
}

void TestDocWindows::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeDocumentText(bytes), text);
}

void TestDocWindows::fileInWorkingDirectoryIsShown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("LF alone") << QByteArray("first\nsecond\nthird") << QStringList{"first", "second", "third"};
    // A line end at the very end leaves an empty last line, so two CR LF give three lines.
    QTest::newRow("CR LF") << QByteArray("first\r\nsecond\r\n") << QStringList{"first", "second", ""};
    QTest::newRow("CR alone") << QByteArray("first\rsecond") << QStringList{"first", "second"};
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF\xE2\x82\xAC 5") << QStringList{S(u"€ 5")};
    QTest::newRow("1252") << QByteArray("\x93quoted\x94\r\n\x80") << QStringList{S(u"“quoted”"), S(u"€")};
    // 5000 characters with no line end stay one line; the memo does not wrap.
    QTest::newRow("long line stays one line") << QByteArray(5000, 'x') << QStringList{QString(5000, u'x')};
}

void TestDocWindows::fileInWorkingDirectoryIsShown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // Written to the working directory under the bare name the window is opened with.
    QVERIFY(WriteFile(QStringLiteral("NONAME1"), bytes));
    ModalWatch watch;
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    // An empty list means the open raised no message box.
    QVERIFY(watch.Seen().isEmpty());
    TMDIChild *child = ActiveChild();
    QVERIFY(child);
    QCOMPARE(child->windowTitle(), QStringLiteral("NONAME1"));
    // The program's icon in the document window's frame.
    QMdiSubWindow *frame = m_main->MDIClient->activeSubWindow();
    QVERIFY(frame);
    // Icons cannot be compared directly, so both are drawn at 32 x 32 and compared as images.
    QCOMPARE(frame->windowIcon().pixmap(32, 32).toImage(), m_main->windowIcon().pixmap(32, 32).toImage());
    // Without this, two empty icons would also pass the comparison above.
    QVERIFY(!frame->windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(child->Memo1->LineCount(), lines.size());
    QCOMPARE(child->Memo1->Text(), lines.join(u'\n'));
    // The memo has no scroll bars.
    QVERIFY(child->findChildren<QScrollBar *>().isEmpty());
}

void TestDocWindows::binaryFileShowsAsText()
{
    // 64 copies of every byte value from 0 to 255, which cannot be valid UTF-8 and so decode as
    // Windows-1252.
    QByteArray bytes;
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
    QVERIFY(WriteFile(QStringLiteral("NONAME1"), bytes));
    ModalWatch watch;
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    QVERIFY(watch.Seen().isEmpty());
    TMDIChild *child = ActiveChild();
    QVERIFY(child);
    // Each round holds one LF and one CR: two line ends.
    QCOMPARE(child->Memo1->LineCount(), 64 * 2 + 1);
    // Length is compared with what the decoder gives, not with the byte count.
    QCOMPARE(child->Memo1->Length(), DecodeDocumentText(bytes).size());
    child->Memo1->SelectAll();
    // repaint draws at once instead of scheduling, so the NUL and control characters are painted
    // while the test runs.
    child->Memo1->repaint();  // drawing the control characters does not fail either
}

void TestDocWindows::sameNameElsewhereIsNotFound()
{
    QTemporaryDir other;
    // The file exists only in another directory; the name is looked up in the working directory
    // alone.
    QVERIFY(WriteFile(other.filePath(QStringLiteral("NONAME1")), "not here"));
    QVERIFY(!QFile::exists(QStringLiteral("NONAME1")));
    ModalWatch watch;
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    QVERIFY(watch.Seen().isEmpty());
    QVERIFY(ActiveChild());
    // A name with no file behind it opens an empty window and raises no message.
    QVERIFY(ActiveChild()->Memo1->Text().isEmpty());
}

void TestDocWindows::directoryOfThatNameShowsNothing()
{
    QVERIFY(QDir().mkdir(QStringLiteral("NONAME1")));
    QVERIFY(WriteFile(QStringLiteral("NONAME1/NONAME1"), "inside"));
    ModalWatch watch;
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    // Lets any deferred message box come up, so the watch would see it.
    QCoreApplication::processEvents();
    QVERIFY(watch.Seen().isEmpty());
    // A directory of that name yields one empty window, and the file inside the directory is not
    // read.
    QCOMPARE(m_main->MDIChildCount(), 1);
    QCOMPARE(ActiveChild()->windowTitle(), QStringLiteral("NONAME1"));
    QVERIFY(ActiveChild()->Memo1->Text().isEmpty());
}

void TestDocWindows::unreadableFileIsReported()
{
    // The absolute path is kept because the error text must contain it.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("NONAME1"));
    QVERIFY(WriteFile(path, "secret"));
    // Empty permissions: nobody, the owner included, may read the file.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QString text, caption;
    {
        // As root the file would still be readable, so root's override capabilities are lowered
        // for the open and restored at the end of this block.
        NoPermissionOverride noOverride;
        if (!noOverride.Effective()) {
            // Read and write rights come back before skipping, as after the check below.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QSKIP("cannot make a file unreadable here; the capacity case covers the error box");
        }
        // The handler is given the next modal window, so the box's text and caption are captured
        // while the box is up.
        OnNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            text = box->text();
            caption = box->windowTitle();
        });
        m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY2(text.contains(path), qPrintable(text));
    // The system's text for a denied access is part of the message.
    QVERIFY2(text.contains(QStringLiteral("Permission denied")), qPrintable(text));
    QCOMPARE(caption, QStringLiteral("VEXA-TOLM"));
    // Even after the error a window opens with the name as title and no text.
    QCOMPARE(m_main->MDIChildCount(), 1);
    QCOMPARE(ActiveChild()->windowTitle(), QStringLiteral("NONAME1"));
    QVERIFY(ActiveChild()->Memo1->Text().isEmpty());
}

void TestDocWindows::tooLongFileIsRefusedUnread()
{
    {
        QFile file(QStringLiteral("NONAME1"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Extending an empty file makes it sparse, so it is one byte over the memo's limit without
        // taking disk space.
        QVERIFY(file.resize(TMDIChild::MaxTextSize + 1));  // sparse: takes no disk space
    }
    // The peak so far, taken before the open, so any growth from reading the file shows in the
    // difference.
    const long peakBefore = PeakResidentKiB();
    QString text;
    OnNextModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            text = box->text();
    });
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    // The message for a file over the limit.
    QCOMPARE(text, QStringLiteral("Text exceeds memo capacity"));
    QCOMPARE(m_main->MDIChildCount(), 1);
    QCOMPARE(ActiveChild()->windowTitle(), QStringLiteral("NONAME1"));
    QVERIFY(ActiveChild()->Memo1->Text().isEmpty());
    // Reading it would have raised the peak by the file's size.
    QVERIFY(PeakResidentKiB() - peakBefore < TMDIChild::MaxTextSize / 1024 / 4);
}

void TestDocWindows::arrangeIconsLinesMinimisedWindowsAlongTheBottom()
{
    for (int i = 1; i <= 4; ++i)
        m_main->OpenDocumentWindow(QStringLiteral("NONAME%1").arg(i));
    const QList<QMdiSubWindow *> docs = Windows();
    QCOMPARE(docs.size(), 4);
    // docs[1] stays normal and is moved, to check that arranging the icons leaves it alone.
    docs[1]->move(30, 40);
    const QRect normal = docs[1]->geometry();
    // docs 0, 2 and 3 are minimised; the arrangement should line them up in that order.
    for (int i : {0, 2, 3})
        docs[i]->showMinimized();
    docs[2]->move(200, 10);  // a minimised window left somewhere else comes back into the line

    TCustomAction *arrange = Action("ActionWindowArrangeIcons");
    // Update recomputes the action's enabled state; it is only checked after an update.
    arrange->Update();
    QVERIFY(arrange->Enabled());
    QVERIFY(arrange->Execute());

    const int bottom = m_main->MDIClient->viewport()->height();
    int x = 0;
    // From x = 0, each icon sits right after the one before, with its bottom on the viewport's
    // bottom edge.
    for (int i : {0, 2, 3}) {
        QVERIFY(docs[i]->isMinimized());
        QCOMPARE(docs[i]->x(), x);
        // QRect::bottom is top + height - 1, hence the + 1. With a 600 high viewport and 24 high
        // icons, the top is 576 and bottom() is 599.
        QCOMPARE(docs[i]->geometry().bottom() + 1, bottom);
        x += docs[i]->width();
    }
    QCOMPARE(docs[1]->geometry(), normal);  // a window that is not minimised stays where it is
}

void TestDocWindows::cascadeStepsTheWindows()
{
    for (int i = 1; i <= 3; ++i)
        m_main->OpenDocumentWindow(QStringLiteral("NONAME%1").arg(i));
    TCustomAction *cascade = Action("ActionWindowCascade");
    cascade->Update();
    QVERIFY(cascade->Execute());
    QList<QPoint> corners;
    for (QMdiSubWindow *w : Windows())
        corners << w->pos();
    // Sorted from the top, each window's corner lies strictly right of and below the one before
    // it.
    std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    for (int i = 1; i < corners.size(); ++i) {
        QVERIFY(corners[i].x() > corners[i - 1].x());
        QVERIFY(corners[i].y() > corners[i - 1].y());
    }
}

void TestDocWindows::ctrlF4ClosesAndFreesTheActiveWindow()
{
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    m_main->OpenDocumentWindow(QStringLiteral("NONAME2"));
    // QPointer turns null when the child is destroyed, so it tells a destroyed window from a
    // merely hidden one.
    QPointer<TMDIChild> second = ActiveChild();
    QVERIFY(second);
    QCOMPARE(second->windowTitle(), QStringLiteral("NONAME2"));
    // Shortcuts reach the main window only while it is the active window.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));

    QTest::keyClick(m_main->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
    // QTRY_VERIFY keeps processing events until the deferred deletion has happened.
    QTRY_VERIFY(!second);  // closed and destroyed
    QCOMPARE(m_main->MDIChildCount(), 1);
    QCOMPARE(Windows().first()->windowTitle(), QStringLiteral("NONAME1"));

    // The last one goes the same way; then the window actions are grey at their next update.
    m_main->MDIClient->setActiveSubWindow(Windows().first());
    QPointer<TMDIChild> first = ActiveChild();
    QTest::keyClick(m_main->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(!first);
    QCOMPARE(m_main->MDIChildCount(), 0);
    for (const char *name : {"ActionWindowCascade", "ActionWindowTileHorizontal", "ActionWindowTileVertical",
                             "ActionWindowMinimizeAll", "ActionWindowArrangeIcons", "ActionWindowClose"}) {
        // Update must come first; the Enabled state is not refreshed by itself when the last
        // window closes.
        Action(name)->Update();
        QVERIFY2(!Action(name)->Enabled(), name);
    }
}

void TestDocWindows::closeAllStaysEnabledAndDoesNothing()
{
    TCustomAction *closeAll = Action("ActionWindowCloseAll");
    // The action's caption is part of what is checked.
    QCOMPARE(closeAll->Caption(), QStringLiteral("Close all windows"));
    closeAll->Update();
    QVERIFY(closeAll->Enabled());
    // With no windows the action is enabled and Execute reports that it ran.
    QVERIFY(closeAll->Execute());
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    m_main->OpenDocumentWindow(QStringLiteral("NONAME2"));
    closeAll->Update();
    QVERIFY(closeAll->Enabled());
    QVERIFY(closeAll->Execute());
    // Gives any deferred close a chance to happen before the windows are counted.
    QCoreApplication::processEvents();
    // Both windows are still there: running the action closes nothing.
    QCOMPARE(m_main->MDIChildCount(), 2);
}

void TestDocWindows::specialFilesAreNoDocument_data()
{
    QTest::addColumn<QString>("kind");
    // Each row names a kind of non-regular file to put at NONAME1.
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("link to a named pipe") << "fifo link";
    QTest::newRow("link to an endless device") << "device link";
    QTest::newRow("link to a directory") << "directory link";
    QTest::newRow("socket") << "socket";
    QTest::newRow("dangling link") << "dangling link";
    QTest::newRow("link loop") << "loop";
}

void TestDocWindows::specialFilesAreNoDocument()
{
    QFETCH(QString, kind);
    const QByteArray name = "NONAME1";
    int socketFd = -1;
    if (kind == QLatin1String("fifo") || kind == QLatin1String("fifo link")) {
        // For fifo link the pipe is named pipe and NONAME1 links to it. Opening a fifo for reading
        // with no writer blocks.
        QCOMPARE(mkfifo(kind == QLatin1String("fifo") ? name.constData() : "pipe", 0600), 0);
        if (kind == QLatin1String("fifo link"))
            QCOMPARE(symlink("pipe", name.constData()), 0);
    } else if (kind == QLatin1String("device link")) {
        // /dev/zero never ends, so a read that follows the link would run until memory runs out.
        QCOMPARE(symlink("/dev/zero", name.constData()), 0);
    } else if (kind == QLatin1String("directory link")) {
        QVERIFY(QDir().mkdir(QStringLiteral("folder")));
        QCOMPARE(symlink("folder", name.constData()), 0);
    } else if (kind == QLatin1String("socket")) {
        // A listening socket bound at the relative path NONAME1, so a socket file of that name
        // sits in the working directory.
        socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socketFd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The seven-character name fits easily in sun_path.
        std::strcpy(address.sun_path, name.constData());
        QCOMPARE(bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(listen(socketFd, 1), 0);
    } else if (kind == QLatin1String("dangling link")) {
        QCOMPARE(symlink("nowhere", name.constData()), 0);
    } else {
        // A link that points to itself, so resolving the name fails with too many levels of links.
        QCOMPARE(symlink(name.constData(), name.constData()), 0);
    }
    // Closes the listening socket when the test function ends, on either success or failure.
    const auto closeSocket = qScopeGuard([socketFd] {
        if (socketFd >= 0)
            close(socketFd);
    });

    // Modal windows are watched for the whole open; for every kind the list must stay empty.
    ModalWatch watch;
    {
        // The guard watches only this block. If the open blocks on the pipe or reads on through
        // the device for 20 s, the run ends with a failure instead of hanging.
        HangGuard guard("opening a document window on a special file", std::chrono::seconds(20));
        m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    }
    // Lets a deferred message box come up where the watch can see it.
    QCoreApplication::processEvents();
    QCOMPARE(watch.Seen(), QStringList());
    QCOMPARE(m_main->MDIChildCount(), 1);
    QCOMPARE(ActiveChild()->windowTitle(), QStringLiteral("NONAME1"));
    QVERIFY(ActiveChild()->Memo1->Text().isEmpty());
    // The window is usable at once.
    QTest::keyClicks(ActiveChild()->Memo1, QStringLiteral("ok"));
    QCOMPARE(ActiveChild()->Memo1->Text(), QStringLiteral("ok"));
}

void TestDocWindows::textBufferFollowsEdits_data()
{
    // Each row gives a starting text and a seed; the same seed always replays the same edits.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("seed");
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("one long line") << QString(20000, u'a') << 2;
    QTest::newRow("many short lines") << QStringLiteral("ab\ncd\n\nefg\n").repeated(500) << 3;
    QTest::newRow("line ends only") << QString(300, u'\n') << 4;
}

void TestDocWindows::textBufferFollowsEdits()
{
    // Edits at scattered places, the gap moving back and forth, compared with a plain string.
    QFETCH(QString, start);
    QFETCH(int, seed);
    TTextBuffer buffer;
    buffer.SetText(start);
    QString expected = start;
    quint32 state = quint32(seed);
    // A linear congruential step. Bits 8 and up give a number from 0 to bound - 1, and a bound of
    // 0 gives 0.
    auto next = [&state](qsizetype bound) {
        state = state * 1103515245u + 12345u;
        return bound > 0 ? qsizetype((state >> 8) % quint32(bound)) : 0;
    };
    // The 5000-character piece makes the buffer grow by large amounts between checks.
    const QString pieces[] = {QStringLiteral("x"), QStringLiteral("\n"), QStringLiteral("yz\nw"), QString(5000, u'q'),
                              QStringLiteral("\n\n")};
    for (int step = 0; step < 400; ++step) {
        // Any position from 0 to the current size, the end included.
        const qsizetype pos = next(expected.size() + 1);
        // About one step in three removes text, at most 40 characters and never past the end.
        if (next(3) == 0) {
            const qsizetype length = next(qMin<qsizetype>(expected.size() - pos, 40) + 1);
            buffer.Remove(pos, length);
            expected.remove(pos, length);
        } else {
            // The other steps insert one of the five pieces, some of which hold line ends.
            const QString &piece = pieces[next(5)];
            buffer.Insert(pos, piece);
            expected.insert(pos, piece);
        }
        // The full check runs every 50 steps and after the last.
        if (step % 50 == 0 || step == 399) {
            QCOMPARE(buffer.Text(), expected);
            // Splitting on LF gives the expected lines; an empty text still has one empty line.
            const QStringList lines = expected.split(u'\n');
            QCOMPARE(buffer.LineCount(), lines.size());
            qsizetype lineStart = 0;
            for (qsizetype line = 0; line < lines.size(); ++line) {
                QCOMPARE(buffer.LineStart(line), lineStart);
                QCOMPARE(buffer.LineLength(line), lines[line].size());
                // The position just after a line's last character, its LF or the end of the text,
                // still belongs to that line. In "ab\ncd", LineOf(2) is 0 and LineOf(5) is 1, with
                // starts 0 and 3.
                QCOMPARE(buffer.LineOf(lineStart + lines[line].size()), line);
                lineStart += lines[line].size() + 1;
            }
        }
    }
    // Mid is checked once on the final text.
    QCOMPARE(buffer.Mid(1, 5), expected.mid(1, 5));
}

void TestDocWindows::memoEditsWhereShortcutsLeaveKeys()
{
    // Key events go through the main window, which must be active for shortcuts to fire.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    TMemo *memo = ActiveChild()->Memo1;
    // Focus reaches the memo through events, so QTRY waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(memo));
    QWindow *window = m_main->windowHandle();
    QStringList ran;
    // Records each action the manager runs, by name and in order.
    connect(m_main->ActionManagerTest, &TActionManager::ActionExecuted, this, [&ran](TCustomAction *a) { ran << a->Name(); });

    TypeKeys(window, QStringLiteral("abc"));
    QTest::keyClick(window, Qt::Key_Return);
    TypeKeys(window, QStringLiteral("de"));
    QCOMPARE(memo->Text(), QStringLiteral("abc\nde"));
    // abc, LF and de make 6 characters, and the caret is after the last.
    QCOMPARE(memo->CaretPosition(), 6);
    QCOMPARE(memo->LineCount(), 2);

    // Keys that are actions run them and leave the text alone.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Delete);
    // Space, Left and Delete are bound to actions here; each runs its action and none changes the
    // text.
    QCOMPARE(ran, (QStringList{"ActionCurveInsertPoint", "ActionFrequencyDown", "ActionCurveDelete"}));
    QCOMPARE(memo->Text(), QStringLiteral("abc\nde"));

    // Editing keys that are no action: the classic clipboard keys, undo, select all, Backspace.
    QTest::keyClick(window, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_End, Qt::ShiftModifier);
    // Ctrl+Home then Shift+End selects the first line.
    QCOMPARE(memo->SelectedText(), QStringLiteral("abc"));
    // Ctrl+Insert copies, Shift+Delete cuts and Shift+Insert pastes; none of them is bound to an
    // action.
    QTest::keyClick(window, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    QTest::keyClick(window, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(memo->Text(), QStringLiteral("\nde"));
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(memo->Text(), QStringLiteral("\ndeabc"));
    QTest::keyClick(window, Qt::Key_Backspace);
    QCOMPARE(memo->Text(), QStringLiteral("\ndeab"));
    // One undo brings back the character Backspace removed.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->Text(), QStringLiteral("\ndeabc"));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(memo->SelectedText(), QStringLiteral("\ndeabc"));
    // Still the three actions from before: none of these editing keys ran one.
    QCOMPARE(ran.size(), 3);

    // Tab is no character: it moves the focus, which stays in the window's only control.
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(memo->Text(), QStringLiteral("\ndeabc"));
    // Tab inserted nothing, and the focus is still inside the active document window.
    QVERIFY(ActiveChild()->isAncestorOf(QApplication::focusWidget()));
}

void TestDocWindows::memoTypesAtTheEndOfAVeryLongLine()
{
    // Far longer than any line laid out whole; letters of different widths.
    QByteArray line;
    // Each round adds 20 bytes and 19 characters, since ü takes two bytes. 150000 rounds reach
    // 3,000,000 bytes, a text of 2,850,000 characters.
    while (line.size() < 3'000'000)
        line += "Wil Mmm iii 0123 \xC3\xBC ";
    QVERIFY(WriteFile(QStringLiteral("NONAME1"), line));
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    TMemo *memo = ActiveChild()->Memo1;
    const QString text = QString::fromUtf8(line);
    QCOMPARE(memo->LineCount(), 1);
    // Length is compared with the decoded text, which is shorter than the byte count.
    QCOMPARE(memo->Length(), text.size());
    memo->setFocus();
    QWindow *window = m_main->windowHandle();
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    TypeKeys(window, QStringLiteral("xy"));
    QCOMPARE(memo->CaretPosition(), text.size() + 2);
    // The last four characters of the file, then the two typed letters.
    QCOMPARE(memo->TextRange(text.size() - 4, 6), text.right(4) + QStringLiteral("xy"));
    // Scrolled so the caret shows, and the position under it is the caret's.
    const QRect caret = memo->CaretRect();
    // The view scrolled more than a million pixels to the right to reach the line's end.
    QVERIFY(memo->ScrollX() > 1'000'000);
    QVERIFY2(memo->rect().contains(caret.center()), qPrintable(QStringLiteral("caret at %1").arg(caret.x())));
    // The position found under the caret's centre is the caret's own, so drawing and hit testing
    // agree this far into the line.
    QCOMPARE(memo->PositionAt(caret.center() + QPoint(0, 0)), memo->CaretPosition());
    // Back to the start, a letter typed there, and everything after it moved on.
    QTest::keyClick(window, Qt::Key_Home, Qt::ControlModifier);
    // Ctrl+Home scrolls back to the very start.
    QCOMPARE(memo->ScrollX(), 0);
    TypeKeys(window, QStringLiteral("q"));
    QCOMPARE(memo->TextRange(0, 4), QStringLiteral("qWil"));
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    // After one letter at the start, the end moved on by one: the original size plus the three
    // typed letters.
    QCOMPARE(memo->CaretPosition(), text.size() + 3);
    // The caret-position check is repeated after the text before it has grown.
    QCOMPARE(memo->PositionAt(memo->CaretRect().center()), memo->CaretPosition());
}

void TestDocWindows::memoReadsOutToAccessibility()
{
    QVERIFY(WriteFile(QStringLiteral("NONAME1"), "first line\nsecond"));
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    TMemo *memo = ActiveChild()->Memo1;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(memo);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    // The accessible name is the document's name.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("NONAME1"));
    QVERIFY(accessible->state().multiLine);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    // "first line" is 10 characters, then LF, then "second" with 6 characters: 17 in all, and
    // "second" runs from 11 to 17.
    QCOMPARE(text->characterCount(), 17);
    QCOMPARE(text->text(11, 17), QStringLiteral("second"));
    // Selection number 0 is set from 0 to 5, which the memo shows as "first".
    text->setSelection(0, 0, 5);
    QCOMPARE(memo->SelectedText(), QStringLiteral("first"));
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(0, 5, QStringLiteral("1st"));
    QCOMPARE(memo->Text(), QStringLiteral("1st line\nsecond"));
    // After the replacement the cursor is at the end of the inserted "1st".
    QCOMPARE(text->cursorPosition(), 3);
}

void TestDocWindows::cascadeGeometry_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<QPoint>>("corners");
    QTest::addColumn<QSize>("size");

    // 400 high, 24 a step: five steps (a third of the height), windows 120 smaller than the area.
    QTest::newRow("three windows") << QRect(0, 0, 600, 400) << 3 << 24
                                   << QList<QPoint>{{0, 0}, {24, 24}, {48, 48}} << QSize(480, 280);
    // With six places, the seventh window goes back to the top-left corner.
    QTest::newRow("the seventh starts again at the top")
        << QRect(0, 0, 600, 400) << 8 << 24
        << QList<QPoint>{{0, 0}, {24, 24}, {48, 48}, {72, 72}, {96, 96}, {120, 120}, {0, 0}, {24, 24}} << QSize(480, 280);
    // A third of 300 is 100, which holds 3 steps of 30: four places offset from the area's corner,
    // and size 300 - 90 = 210.
    QTest::newRow("area not at the origin") << QRect(10, 20, 300, 300) << 5 << 30
                                            << QList<QPoint>{{10, 20}, {40, 50}, {70, 80}, {100, 110}, {10, 20}}
                                            << QSize(210, 210);
    // The smaller side limits the steps: a third of 150 is 50, which holds 2 steps of 25. The size
    // is 100 x 550.
    QTest::newRow("narrow area takes fewer steps") << QRect(0, 0, 150, 600) << 4 << 25
                                                   << QList<QPoint>{{0, 0}, {25, 25}, {50, 50}, {0, 0}} << QSize(100, 550);
    // A third of 60 is 20, less than one step, so every window fills the whole area at its corner.
    QTest::newRow("no room for a step") << QRect(0, 0, 60, 60) << 2 << 24 << QList<QPoint>{{0, 0}, {0, 0}} << QSize(60, 60);
}

void TestDocWindows::cascadeGeometry()
{
    QFETCH(QRect, area);
    QFETCH(int, count);
    QFETCH(int, step);
    QFETCH(QList<QPoint>, corners);
    QFETCH(QSize, size);
    const QList<QRect> frames = MDIArrange::Cascade(area, count, step);
    QCOMPARE(frames.size(), corners.size());
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i], QRect(corners[i], size));
        // Every frame lies inside the area.
        QVERIFY(area.contains(frames[i]));  // none runs past the bottom or the right
    }
}

void TestDocWindows::iconRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<int>("freeHeight");

    // A 500 x 300 area, icons 160 x 24: three to a row.
    QTest::newRow("no icons") << 0 << QList<QPoint>{} << 300;
    // One row of 24 high icons starts at 300 - 24 = 276 and leaves 276 pixels above it for
    // windows.
    QTest::newRow("one icon") << 1 << QList<QPoint>{{0, 276}} << 276;
    QTest::newRow("a full row") << 3 << QList<QPoint>{{0, 276}, {160, 276}, {320, 276}} << 276;
    // The fourth icon starts a second row at 252, which lowers the free height to 252.
    QTest::newRow("a second row above") << 4 << QList<QPoint>{{0, 276}, {160, 276}, {320, 276}, {0, 252}} << 252;
}

void TestDocWindows::iconRow()
{
    QFETCH(int, count);
    QFETCH(QList<QPoint>, places);
    QFETCH(int, freeHeight);
    const QRect area(0, 0, 500, 300);
    const QSize icon(160, 24);
    QCOMPARE(MDIArrange::IconPositions(area, icon, count), places);
    QCOMPARE(MDIArrange::WindowArea(area, icon, count), QRect(0, 0, 500, freeHeight));
}

void TestDocWindows::cascadeInStackingOrderActiveInFront()
{
    for (int i = 1; i <= 3; ++i)
        m_main->OpenDocumentWindow(QStringLiteral("NONAME%1").arg(i));
    const QList<QMdiSubWindow *> docs = Windows();
    // NONAME1 is made active and maximised, so it ends up last in the stacking order, in front.
    m_main->MDIClient->setActiveSubWindow(docs[0]);  // NONAME1 comes to the front, maximised
    docs[0]->showMaximized();
    // The stacking order as it was, back to front, to check that the cascade keeps it.
    const QList<QMdiSubWindow *> stack = m_main->MDIClient->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.constLast(), docs[0]);
    QVERIFY(Action("ActionWindowCascade")->Execute());

    // Back to front in the stacking order, which stays: the active NONAME1 last and in front.
    QCOMPARE(m_main->MDIClient->subWindowList(QMdiArea::StackingOrder), stack);
    QCOMPARE(m_main->MDIClient->currentSubWindow(), docs[0]);
    // The step is the height of a window's title bar, its top frame margin.
    const int step = docs[0]->contentsMargins().top();
    QVERIFY(step > 10);
    for (int i = 0; i < stack.size(); ++i)
        QCOMPARE(stack[i]->pos(), QPoint(i * step, i * step));
    for (QMdiSubWindow *w : docs) {
        QVERIFY(!w->isMaximized());
        // The cascade undoes the maximising, and all windows get the same size.
        QCOMPARE(w->size(), docs[0]->size());
    }
    // Every title bar is in sight: no window further front covers it.
    for (int i = 0; i < stack.size(); ++i) {
        const QRect titleBar(stack[i]->pos(), QSize(stack[i]->width(), step));
        for (int j = i + 1; j < stack.size(); ++j)
            QVERIFY(!stack[j]->geometry().intersects(titleBar.adjusted(0, 0, 0, -1)) || stack[j]->y() >= titleBar.bottom());
    }
}

void TestDocWindows::cascadeAndTileLeaveTheIconRowFree()
{
    for (int i = 1; i <= 4; ++i)
        m_main->OpenDocumentWindow(QStringLiteral("NONAME%1").arg(i));
    const QList<QMdiSubWindow *> docs = Windows();
    // One window is minimised and its icon placed on the bottom row.
    docs[3]->showMinimized();
    QVERIFY(Action("ActionWindowArrangeIcons")->Execute());
    // The top of that row: the viewport's height less the icon's height.
    const int rowTop = m_main->MDIClient->viewport()->height() - docs[3]->height();
    QCOMPARE(docs[3]->y(), rowTop);
    for (const char *name : {"ActionWindowCascade", "ActionWindowTileHorizontal", "ActionWindowTileVertical"}) {
        QVERIFY(Action(name)->Execute());
        for (int i = 0; i < 3; ++i) {
            // Every arrangement keeps the normal windows above the icon row and leaves the icon
            // minimised where it was.
            QVERIFY2(docs[i]->geometry().bottom() < rowTop, name);
            QVERIFY2(!docs[i]->isMinimized(), name);
        }
        QVERIFY2(docs[3]->isMinimized(), name);
        QCOMPARE(docs[3]->y(), rowTop);
    }
}

void TestDocWindows::tileStartsWithTheActiveWindow()
{
    for (int i = 1; i <= 3; ++i)
        m_main->OpenDocumentWindow(QStringLiteral("NONAME%1").arg(i));
    const QList<QMdiSubWindow *> docs = Windows();
    m_main->MDIClient->setActiveSubWindow(docs[1]);
    const QRect area = m_main->MDIClient->viewport()->rect();
    // The active NONAME2 gets the top strip, then NONAME3, then NONAME1.
    QVERIFY(Action("ActionWindowTileHorizontal")->Execute());
    // Front to back from the top: NONAME2 (active), NONAME3, NONAME1.
    const QList<QMdiSubWindow *> order{docs[1], docs[2], docs[0]};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(order[i]->geometry(), QRect(0, area.height() * i / 3, area.width(), area.height() * (i + 1) / 3 - area.height() * i / 3));
    QVERIFY(Action("ActionWindowTileVertical")->Execute());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(order[i]->geometry(), QRect(area.width() * i / 3, 0, area.width() * (i + 1) / 3 - area.width() * i / 3, area.height()));
    // Tiling leaves the active window active.
    QCOMPARE(m_main->MDIClient->currentSubWindow(), docs[1]);
}

void TestDocWindows::ctrlF6StepsThroughTheWindows_data()
{
    QTest::addColumn<int>("key");
    // Ctrl+F6 and Ctrl+Tab should behave the same; each row runs the same steps with one of them.
    QTest::newRow("Ctrl+F6") << int(Qt::Key_F6);
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab);
}

void TestDocWindows::ctrlF6StepsThroughTheWindows()
{
    QFETCH(int, key);
    for (int i = 1; i <= 3; ++i)
        m_main->OpenDocumentWindow(QStringLiteral("NONAME%1").arg(i));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QWindow *window = m_main->windowHandle();
    auto active = [this] { return ActiveChild() ? ActiveChild()->windowTitle() : QString(); };
    // The last window opened is the active one.
    QCOMPARE(active(), QStringLiteral("NONAME3"));

    // Forward: the window behind comes to the front, the active one goes to the back; all three in turn.
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window, Qt::Key(key), Qt::ControlModifier);
        visited << active();
        // After every step the keyboard focus is in the new active window's memo.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ActiveChild()->Memo1));
    }
    // From NONAME3 at the front: NONAME2, then NONAME1, then NONAME3 again, so all three come up
    // in turn.
    QCOMPARE(visited, (QStringList{"NONAME2", "NONAME1", "NONAME3"}));
    // Back: the window at the back comes forward, undoing the steps.
    visited.clear();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window, Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
        visited << active();
    }
    // With Shift the steps run backwards: NONAME1, NONAME2, NONAME3.
    QCOMPARE(visited, (QStringList{"NONAME1", "NONAME2", "NONAME3"}));
    // From outside the document windows too; the text is untouched.
    m_main->TreeViewChecklist->setFocus();
    QTest::keyClick(window, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(active(), QStringLiteral("NONAME2"));
    for (QMdiSubWindow *w : Windows())
        QVERIFY(qobject_cast<TMDIChild *>(w->widget())->Memo1->Text().isEmpty());
}

void TestDocWindows::windowKeysDoNothingWhileAModalWindowIsOpen()
{
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    m_main->OpenDocumentWindow(QStringLiteral("NONAME2"));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    // A modal dialog shown with show() rather than exec(), so the test goes on while it is open.
    QDialog modal(m_main);
    modal.setModal(true);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));
    for (Qt::Key key : {Qt::Key_F6, Qt::Key_Tab}) {
        QTest::keyClick(m_main->windowHandle(), key, Qt::ControlModifier);
        // Neither key changes the active window while the modal dialog is open.
        QCOMPARE(ActiveChild()->windowTitle(), QStringLiteral("NONAME2"));
    }
    modal.close();
}

void TestDocWindows::maximisedDocumentNamedInTheCaption()
{
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    m_main->OpenDocumentWindow(QStringLiteral("NONAME2"));
    // With no window maximised, the caption is just the program's name.
    QCOMPARE(m_main->windowTitle(), QStringLiteral("VEXA-TOLM"));
    QMdiSubWindow *second = m_main->MDIClient->currentSubWindow();
    second->showMaximized();
    // A maximised window adds its name in brackets; the caption follows by events, hence QTRY.
    QTRY_COMPARE(m_main->windowTitle(), QStringLiteral("VEXA-TOLM - [NONAME2]"));
    // Another window activated takes the maximised place, and the caption follows.
    m_main->ActivateNextDocumentWindow(false);
    QTRY_COMPARE(m_main->windowTitle(), QStringLiteral("VEXA-TOLM - [NONAME1]"));
    m_main->MDIClient->currentSubWindow()->showNormal();
    // Once no window is maximised, the name leaves the caption.
    QTRY_COMPARE(m_main->windowTitle(), QStringLiteral("VEXA-TOLM"));
    m_main->MDIClient->currentSubWindow()->showMaximized();
    QTRY_COMPARE(m_main->windowTitle(), QStringLiteral("VEXA-TOLM - [NONAME1]"));
    // Closed, the next window takes its place maximised; with none left the caption is the program's.
    m_main->MDIClient->currentSubWindow()->close();
    // Closing the maximised window leaves the next one maximised and named in the caption.
    QTRY_COMPARE(m_main->windowTitle(), QStringLiteral("VEXA-TOLM - [NONAME2]"));
    m_main->MDIClient->currentSubWindow()->close();
    // With no window left, the caption is the program's name alone.
    QTRY_COMPARE(m_main->windowTitle(), QStringLiteral("VEXA-TOLM"));
}

QTEST_MAIN(TestDocWindows)
#include "tst_docwindows.moc"
