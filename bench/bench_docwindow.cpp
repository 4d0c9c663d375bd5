// Opening large texts in document windows, against a bare plain-text editor given the same text.
//
// Each case runs in a process of its own, so that its peak memory is its own:
//   lines  50 MiB of ordinary lines: the document window against a bare QPlainTextEdit, in turns;
//          when the busy cursor and the redrawn frame came; memory the window holds.
//   line   one line of 50 MiB: time until the program answers again, peak memory, a key typed
//          at its start and at its end. (A bare QPlainTextEdit needs minutes for this text and
//          is not run.)
// Usage: bench_docwindow [rounds] [MiB]   (offscreen by default; 3 rounds of 50 MiB)
#include "BenchUtil.h"
#include "mainwindow/CHILDWIN.h"
#include "mainwindow/FVEXAMain.h"
#include "controls/Memo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Lines of 40 to 119 characters, mostly ASCII with a few UTF-8 letters, ending in LF.
QByteArray MakeLines(qint64 size)
{
    // The fixed seed makes every run build the same text, so rounds and runs compare like with
    // like.
    QByteArray text;
    text.reserve(size);
    quint32 seed = 12345;
    const QByteArray words[] = {"sweep ", "level ", "frequency ", "12.5 ", "kHz ", "dB ", "\xC3\xBC" "ber ", "-3.01 "};
    while (text.size() < size) {
        // Each step of this linear congruential generator feeds the next; only the upper bits are
        // used below, since the low bits of this generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        const int length = 40 + int((seed >> 16) % 80);
        const qsizetype start = text.size();
        // Whole words are appended until the length is reached, so a line can run a few characters
        // past its drawn length.
        while (text.size() - start < length) {
            seed = seed * 1103515245u + 12345u;
            text.append(words[(seed >> 16) % 8]);
        }
        text.append('\n');
    }
    // Cutting to size - 1 and adding one LF makes the text exactly `size` bytes and ends it with a
    // line end, even when the last line is cut short.
    text.truncate(size - 1);
    text.append('\n');
    return text;
}

// The same words without a line end.
QByteArray MakeOneLine(qint64 size)
{
    QByteArray text = MakeLines(size);
    // Swapping each LF for a space keeps the byte count, so both cases read a file of the same
    // size; the text then ends in a space.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

long ResidentKiB()
{
    // Linux only: the resident size is read from the VmRSS line, and 0 comes back when the file
    // cannot be read or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

using Results = std::map<std::string, double>;

//! Runs `work` in a child process and returns the values it printed ("name value" lines).
Results InChild(const std::function<void(FILE *)> &work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    // The child gets a copy of the parent's memory and open descriptors and reports through the
    // pipe's write end; the parent keeps only the read end.
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        FILE *out = fdopen(fds[1], "w");
        work(out);
        std::fclose(out);
        // _Exit ends the child without running exit handlers or static destructors; the stream is
        // closed first so everything it printed reaches the pipe.
        std::_Exit(0);
    }
    close(fds[1]);
    FILE *in = fdopen(fds[0], "r");
    Results results;
    char name[128];
    double value = 0;
    // Pairs are read until end of input or the first line that does not match; %127s keeps a name
    // within the buffer. A child that returned early prints nothing, leaving the results short,
    // which main detects.
    while (std::fscanf(in, "%127s %lf", name, &value) == 2)
        results[name] = value;
    std::fclose(in);
    int status = 0;
    // Reaping the child ends the case; its exit status is not inspected.
    waitpid(pid, &status, 0);
    return results;
}

// argc and argv go to the QApplication each child builds; the file name is relative to the current
// directory, which main sets.
struct Setup
{
    int argc;
    char **argv;
    QString file;
};

TFormVEXAMain *ShowMain()
{
    auto *main = new TFormVEXAMain;
    main->resize(1024, 768);
    main->show();
    // Processing events here lets the window show and lay itself out before any timing starts.
    QCoreApplication::processEvents();
    return main;
}

TMemo *ActiveMemo(TFormVEXAMain *main)
{
    QMdiSubWindow *w = main->MDIClient->currentSubWindow();
    // Null when no document window is open.
    return w ? qobject_cast<TMDIChild *>(w->widget())->Memo1 : nullptr;
}

//! Milliseconds from a key press to the window drawn again.
double TypeKey(TMemo *memo, QChar c)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(memo, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(memo, &release);
    // Both key events are delivered synchronously and repaint draws at once, so the time covers
    // handling the key and drawing the window.
    memo->window()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Only a press is sent; it serves to move the cursor with Ctrl+End.
void SendKey(TMemo *memo, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(memo, &press);
}

void Lines(const Setup &setup, int rounds, FILE *out)
{
    // QApplication keeps a reference to argc, so the copy must live as long as `app`, which it
    // does within this function.
    int argc = setup.argc;
    QApplication app(argc, setup.argv);
    TFormVEXAMain *main = ShowMain();
    // A probe window is opened and closed once to learn the editor's size, so the bare
    // QPlainTextEdit is given the same area to draw.
    const QSize editorSize = [&] {
        main->OpenDocumentWindow(QStringLiteral("probe"));
        QCoreApplication::processEvents();
        QMdiSubWindow *w = main->MDIClient->currentSubWindow();
        const QSize size = w->widget()->size();
        delete w;
        return size;
    }();
    // When the frame stands drawn under the busy cursor, counted from the command.
    QElapsedTimer command;
    // -1 means the busy frame has not been seen in this round.
    double busyShown = -1;
    struct Watch : QObject
    {
        std::function<void()> onPaint;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                onPaint();
            // Returning false lets every paint event go on to the window.
            return false;
        }
    } watch;
    watch.onPaint = [&] {
        // Only paint events of the main window itself reach this filter; the first one drawn while
        // the wait cursor is set fixes the time.
        if (busyShown < 0 && QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
            busyShown = double(command.nsecsElapsed()) / 1e6;
    };
    main->installEventFilter(&watch);

    std::vector<double> bare, window, busy, held;
    // The window first in each round: the memory it holds is read before the bare editor has used any.
    for (int round = 0; round < rounds; ++round) {
        {
            // The resident size before opening, so `held` is only what the window adds.
            const long before = ResidentKiB();
            busyShown = -1;
            command.start();
            main->OpenDocumentWindow(QStringLiteral("NONAME1"));
            QCoreApplication::processEvents();
            window.push_back(double(command.nsecsElapsed()) / 1e6);
            busy.push_back(busyShown);
            held.push_back(double(ResidentKiB() - before) / 1024);
            TMemo *memo = ActiveMemo(main);
            // Fewer than 2 lines means the text did not load; returning prints nothing, and main
            // reports the case as unfinished.
            if (!memo || memo->LineCount() < 2)
                return;
            // The window is closed before the bare editor runs so their memory does not overlap.
            delete main->MDIClient->currentSubWindow();
            QCoreApplication::processEvents();
        }
        {
            QElapsedTimer timer;
            // The bare time includes reading the file and decoding it from UTF-8.
            timer.start();
            auto *edit = new QPlainTextEdit;
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->resize(editorSize);
            QFile file(setup.file);
            if (!file.open(QIODevice::ReadOnly))
                return;
            edit->setPlainText(QString::fromUtf8(file.readAll()));
            edit->show();
            QCoreApplication::processEvents();
            bare.push_back(double(timer.nsecsElapsed()) / 1e6);
            delete edit;
            QCoreApplication::processEvents();
        }
    }
    // Only the first round's memory is printed, because later rounds may reuse memory the
    // allocator kept from earlier ones. A round in which the busy frame was never seen adds -1 to
    // the busy median.
    std::fprintf(out, "bare %f\nwindow %f\nbusy %f\nheld %f\n", Bench::Median(bare), Bench::Median(window),
                 Bench::Median(busy), held.front());
}

void OneLine(const Setup &setup, FILE *out)
{
    int argc = setup.argc;
    QApplication app(argc, setup.argv);
    TFormVEXAMain *main = ShowMain();
    const long before = ResidentKiB();
    QElapsedTimer timer;
    timer.start();
    main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    QCoreApplication::processEvents();
    const double answered = double(timer.nsecsElapsed()) / 1e6;
    const double held = double(ResidentKiB() - before) / 1024;
    TMemo *memo = ActiveMemo(main);
    // MakeOneLine leaves no LF, so anything but exactly one line means the text did not load.
    if (!memo || memo->LineCount() != 1)
        return;
    memo->setFocus();
    std::vector<double> atStart, atEnd;
    // Each key inserts an x, so the line grows by 20 characters before the keys at its end.
    for (int i = 0; i < 20; ++i)
        atStart.push_back(TypeKey(memo, u'x'));
    SendKey(memo, Qt::Key_End, Qt::ControlModifier);
    // Drawing the cursor's jump to the end here keeps it out of the first timed key at the end.
    main->repaint();
    for (int i = 0; i < 20; ++i)
        atEnd.push_back(TypeKey(memo, u'x'));
    std::fprintf(out, "answered %f\nheld %f\nstart %f\nend %f\npeak %f\n", answered, held, Bench::Median(atStart),
                 Bench::Median(atEnd), double(Bench::PeakRssKiB()) / 1024);
}

bool WriteText(const QString &name, const QByteArray &text)
{
    QFile file(name);
    // True only when the file opened and every byte was written; the QFile destructor closes it.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::UseOffscreenByDefault();
    // A non-numeric argument gives atoi 0, which is raised to 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const qint64 mib = argc > 2 ? std::max(1, atoi(argv[2])) : 50;
    // 50 MiB is 50 × 1024 × 1024 = 52428800 bytes.
    const qint64 size = mib * 1024 * 1024;

    // mkdtemp replaces the XXXXXX in place, so the template must be a writable array.
    char dirTemplate[] = "/tmp/bench_docwindow.XXXXXX";
    if (!mkdtemp(dirTemplate))
        return 1;
    const QString dir = QString::fromLocal8Bit(dirTemplate);
    const QString previousDir = QDir::currentPath();
    // The children inherit this directory, so the relative name NONAME1 resolves to the same file
    // in all processes.
    QDir::setCurrent(dir);
    const Setup setup{argc, argv, QStringLiteral("NONAME1")};

    if (!WriteText(setup.file, MakeLines(size)))
        return 1;
    const Results lines = InChild([&](FILE *out) { Lines(setup, rounds, out); });
    // The second text overwrites the first in the same file, only after the first child has
    // finished.
    if (!WriteText(setup.file, MakeOneLine(size)))
        return 1;
    const Results line = InChild([&](FILE *out) { OneLine(setup, out); });
    QFile::remove(setup.file);
    QDir::setCurrent(previousDir);
    // rmdir succeeds only on an empty directory, hence the file is removed first.
    QDir().rmdir(dir);
    // Lines prints 4 values and OneLine 5; fewer means a case returned early or its process died.
    if (lines.size() < 4 || line.size() < 5) {
        std::fprintf(stderr, "a case did not finish\n");
        return 1;
    }
    auto v = [](const Results &r, const char *name) { return r.at(name); };

    std::printf("file: %lld MiB, %d rounds of the ordinary lines\n", mib, rounds);
    std::printf("%-58s %12s\n", "measurement", "value");
    std::printf("%-58s %12.1f\n", "ordinary lines: bare QPlainTextEdit, ms (baseline)", v(lines, "bare"));
    std::printf("%-58s %12.1f\n", "ordinary lines: OpenDocumentWindow, ms", v(lines, "window"));
    std::printf("%-58s %12.1f\n", "ordinary lines: busy cursor and frame drawn after, ms", v(lines, "busy"));
    std::printf("%-58s %12.1f\n", "ordinary lines: memory the window holds, MiB", v(lines, "held"));
    std::printf("%-58s %12.1f\n", "one line: OpenDocumentWindow until it answers, ms", v(line, "answered"));
    std::printf("%-58s %12.1f\n", "one line: memory the window holds, MiB", v(line, "held"));
    std::printf("%-58s %12.1f\n", "one line: peak resident memory of the process, MiB", v(line, "peak"));
    std::printf("%-58s %12.2f\n", "one line: a key typed at its start, ms", v(line, "start"));
    std::printf("%-58s %12.2f\n", "one line: a key typed at its end, ms", v(line, "end"));

    const double fileMiB = double(mib);
    Bench::SummaryRow("opening 50 MiB of ordinary lines in a document window / a bare QPlainTextEdit", v(lines, "window"),
                      v(lines, "bare"), "ms", "<= 1.2");
    Bench::SummaryRow("50 MiB of ordinary lines: busy cursor and frame drawn / the whole opening", v(lines, "busy"),
                      v(lines, "window"), "ms", "< 1");
    Bench::SummaryRow("50 MiB of ordinary lines usable in a document window / the 500 ms aimed at", v(lines, "window"), 500,
                      "ms", "<= 1");
    // For 50 MiB the reference is 100 MiB.
    Bench::SummaryRow("memory a document window holds for 50 MiB of lines / twice the file", v(lines, "held"), 2 * fileMiB,
                      "MiB", "<= 1");
    Bench::SummaryRow("opening one 50 MiB line until the program answers / the 5000 ms allowed", v(line, "answered"), 5000,
                      "ms", "<= 1");
    Bench::SummaryRow("peak resident memory opening one 50 MiB line / the 600 MB allowed", v(line, "peak"),
                      600e6 / 1048576, "MiB", "<= 1");
    Bench::SummaryRow("a key typed at the end of one 50 MiB line / the 100 ms allowed", v(line, "end"), 100, "ms", "<= 1");
    return 0;
}
