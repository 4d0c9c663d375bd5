#include "shell/Application.h"
#include "shell/MessageBox.h"
#include "shell/SessionClient.h"
#include "shell/StartupWarmUp.h"
#include "shell/Trace.h"

#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <utility>

TApplication *Application = nullptr;

namespace {

// A shutdown or kill (SIGTERM), a lost terminal or login (SIGHUP), Ctrl+C (SIGINT).
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction g_previousActions[std::size(kEndSignals)];
bool g_handled[std::size(kEndSignals)] = {};
struct sigaction g_previousPipeAction;

// The signal handler only writes the signal's number here; the message loop reads it.
int g_signalPipe[2] = {-1, -1};

// Set while the message loop runs: when the display connection breaks, Qt ends the program with
// exit(), and the loop never returns.
bool g_storeAtExit = false;

void OnEndSignal(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &number, 1);
    errno = saved;
}

void StoreAtExit()
{
    // exit() from another thread leaves the forms alone.
    if (!g_storeAtExit || !Application || QThread::currentThread() != Application->thread())
        return;
    g_storeAtExit = false;
    if (auto *client = dynamic_cast<TSessionClient *>(Application->MainForm())) {
        qCDebug(lcStartup, "the program ends without a close: storing what a close stores");
        client->SessionLost();
    }
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    Application = this;
    // The main window's own close ends the loop, not the last visible window.
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    g_storeAtExit = false;
    if (m_watchingSessionEnd) {
        for (size_t i = 0; i < std::size(kEndSignals); ++i)
            if (g_handled[i])
                ::sigaction(kEndSignals[i], &g_previousActions[i], nullptr);
        ::sigaction(SIGPIPE, &g_previousPipeAction, nullptr);
        delete m_signalNotifier;
        for (int &fd : g_signalPipe)
            ::close(std::exchange(fd, -1));
    }
    DestroyForms();
    // A warm-up still running must not outlive the application object it fills in.
    TStartupWarmUp::Finish();
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const QString &title)
{
    m_title = title;
    setApplicationName(title);
}

void TApplication::AddForm(QWidget *form)
{
    m_forms.append(form);
    if (!m_mainForm) {
        m_mainForm = form;
        if (form->metaObject()->indexOfSignal("Closed()") >= 0)
            connect(form, SIGNAL(Closed()), this, SLOT(quit()));
    }
}

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
    m_mainForm->showMaximized();
    if (m_watchingSessionEnd) {
        // Registered last, so it runs before the clean-ups registered earlier (the logging's among them).
        static const bool registered = std::atexit(StoreAtExit) == 0;
        g_storeAtExit = registered;
    }
    const int result = exec();
    g_storeAtExit = false;
    DestroyForms();
    return result;
}

void TApplication::WatchSessionEnd()
{
    if (m_watchingSessionEnd)
        return;
    m_watchingSessionEnd = true;
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        struct sigaction action = {};
        action.sa_handler = OnEndSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kEndSignals); ++i) {
            // Ignored at start (nohup, a background job): the caller wants it so.
            g_handled[i] = ::sigaction(kEndSignals[i], nullptr, &g_previousActions[i]) == 0
                           && g_previousActions[i].sa_handler != SIG_IGN
                           && ::sigaction(kEndSignals[i], &action, nullptr) == 0;
        }
        m_signalNotifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(m_signalNotifier, &QSocketNotifier::activated, this, &TApplication::EndOnSignal);
    }
    // A write to a broken display connection then fails and reaches Qt's handling of it,
    // instead of ending the program on the spot.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &g_previousPipeAction);
    connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        qCDebug(lcStartup, "the session manager asks to commit data");
        SessionCloseQuery([&manager] { return manager.allowsInteraction(); });
        manager.release();
    });
    // Made now, so that they are still there when the exit hook of Run() uses them.
    lcStartup();
    lcLayout();
}

void TApplication::EndOnSignal()
{
    char numbers[64];
    for (ssize_t n; (n = ::read(g_signalPipe[0], numbers, sizeof numbers)) > 0;)
        for (ssize_t i = 0; i < n; ++i)
            qCDebug(lcStartup, "signal %d", numbers[i]);
    // A further signal while the close waits for the user (a message box) ends every loop at once.
    if (m_closingOnSignal || !m_mainForm) {
        qCDebug(lcStartup, "the message loops end");
        QCoreApplication::exit(0);
        return;
    }
    qCDebug(lcStartup, "the main window closes");
    m_closingOnSignal = true;
    m_mainForm->close();
    m_closingOnSignal = false;
}

void TApplication::SessionCloseQuery(const std::function<bool()> &mayTell)
{
    if (auto *client = dynamic_cast<TSessionClient *>(m_mainForm.data()))
        client->SessionCloseQuery(mayTell);
}

void TApplication::DestroyForms()
{
    while (!m_forms.isEmpty()) {
        QPointer<QWidget> form = m_forms.takeLast();
        delete form.data();
    }
}

void TApplication::ShowException(const std::exception &e)
{
    QString text = QString::fromLocal8Bit(e.what());
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    ShowMessageBox(m_mainForm, QMessageBox::Critical, m_title, text);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // A failure that leaves an event handler is reported, and the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ShowException(e);
    }
    return false;
}
