// Small helpers shared by the test programs.
#pragma once

#include "mainwindow/FVEXAMain.h"
#include "shell/Application.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <ftw.h>
#include <stdio.h>

#include <functional>

/*!
  Runs `check` on the next modal window that opens, then closes it unless
  the check did. Polls from the event loop, so it also works when the window
  opens only after other events (a splash, a load) have been handled.
*/
inline void OnNextModal(std::function<void(QWidget *)> check)
{
    auto *poll = new QTimer(qApp);
    auto *clock = new QElapsedTimer;
    clock->start();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, check] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (clock->elapsed() > 20000) {
                QTest::qFail("no modal window opened", __FILE__, __LINE__);
                poll->deleteLater();
                delete clock;
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete clock;
        check(modal);
        if (!modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll->start();
}

/*!
  The main() of a test program that builds the program's forms: the
  application object as the program has it, and a start-up clock that
  runs fast, so that no test waits out the splash.
*/
template<class Test>
int RunWithProgramApplication(int argc, char *argv[])
{
    static std::uint32_t now = 0;
    TFormVEXAMain::StartupClock.Tick = [] { return now += 500; };
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("VEXA-TOLM"));
    Test test;
    return QTest::qExec(&test, argc, argv);
}

/*!
  Removes a folder and everything in it, links not followed, names taken as
  the system spells them: QDir cannot remove a folder whose name is not UTF-8.
*/
inline void RemoveTree(const QByteArray &path)
{
    ::nftw(
        path.constData(), [](const char *name, const struct stat *, int, struct FTW *) { return ::remove(name); }, 16,
        FTW_DEPTH | FTW_PHYS);
}
