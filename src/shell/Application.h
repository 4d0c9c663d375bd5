// The application object: title, the automatically created forms, the message loop and its error box.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QList>
#include <QPointer>

#include <exception>
#include <functional>

class QSocketNotifier;

class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    QString Title() const { return m_title; }
    void SetTitle(const QString &title);

    /*!
      Creates a form, keeps it in `reference` and owns it; the first form
      becomes the main window. The form's create handler runs right away;
      a failure in it is reported in the error box and the form stays.
    */
    template<class T>
    void CreateForm(T *&reference);

    QWidget *MainForm() const { return m_mainForm; }
    const QList<QPointer<QWidget>> &Forms() const { return m_forms; }

    //! Shows the main window maximised and runs the message loop until it has closed; then frees the forms.
    int Run();

    /*!
      Ends the program as a close would when the session ends another way:
      SIGTERM, SIGHUP and SIGINT close the main window (a further one while
      that close waits for the user ends the message loops at once; a signal
      that was ignored at start stays ignored); the session manager's request
      to commit data runs the main window's session close query; and when Qt
      ends the program because the display connection broke, what a close
      stores is stored all the same. Handlers are set here and put back when
      the application object goes.
    */
    void WatchSessionEnd();
    //! The main window's close query of a log-off or shutdown (see TSessionClient).
    void SessionCloseQuery(const std::function<bool()> &mayTell);
    //! Frees the forms, the last created first.
    void DestroyForms();

    //! The standard error box: the failure's message, the title as caption.
    void ShowException(const std::exception &e);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void AddForm(QWidget *form);
    //! A termination signal arrived (read from the signal pipe).
    void EndOnSignal();
    QString m_title;
    bool m_watchingSessionEnd = false;
    bool m_closingOnSignal = false;
    QSocketNotifier *m_signalNotifier = nullptr;
    QList<QPointer<QWidget>> m_forms;
    QPointer<QWidget> m_mainForm;
};

//! The one application object, while it exists.
extern TApplication *Application;

template<class T>
void TApplication::CreateForm(T *&reference)
{
    T *form = nullptr;
    try {
        form = new T();
    } catch (const std::exception &e) {
        ShowException(e);
        return;
    }
    reference = form;
    AddForm(form);
    if constexpr (requires { form->FormCreate(form); }) {
        try {
            form->FormCreate(form);
        } catch (const std::exception &e) {
            ShowException(e);
        }
    }
}
