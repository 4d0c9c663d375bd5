// Routes key presses to the action managers of the form that has the focus, then of the main window.
#pragma once

#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/ShortCut.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

//! The action a key press goes to, and the manager that executes it.
struct TShortCutTaker
{
    QPointer<TActionManager> Manager;
    QPointer<TCustomAction> Action;

    explicit operator bool() const { return Manager && Action; }
    //! Executes the action through its manager; false when it did not execute.
    bool Execute() const;
};

/*!
  One application-wide event filter owns every shortcut key: no Qt shortcut
  is registered for an action.

  Who gets a key is decided from the modal state alone: while any modal
  window of the program is open (a parameter dialog, a file, print or
  message dialog, however nested) the keyboard belongs to that window, and
  only a form registered as that very window is asked; the main window's
  managers are asked only while nothing modal is open.

  A press is decided on its ShortcutOverride, before a focused text or tree
  control can claim the key, and its action runs on the press itself. A key
  an action took is taken whole: its auto-repeats and its release are eaten
  wherever they go, so nothing of it reaches a window that opened or closed
  in between.

  An Alt+character that no access key took does nothing, as on the classic
  desktop: it neither types nor picks a list entry.
*/
class TShortCutDispatcher : public QObject
{
    Q_OBJECT
public:
    static TShortCutDispatcher &Instance();

    //! A form whose managers are asked, in the given (component) order.
    void RegisterForm(QWidget *form, const QList<TActionManager *> &managers);
    void UnregisterForm(QWidget *form);
    //! The main window: asked last, and only while it accepts input.
    void SetMainForm(QWidget *form);

    //! The action a key pressed with the focus on `focus` goes to; empty when none takes it.
    TShortCutTaker FindTaker(QWidget *focus, TShortCut key) const;
    //! Offers a key now and executes the action that takes it; true when one did.
    bool DispatchKey(QWidget *focus, TShortCut key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TShortCutDispatcher(QObject *parent);
    QWidget *FormOf(QWidget *widget) const;
    TShortCutTaker AskForm(QWidget *form, TShortCut key) const;
    bool MainFormAcceptsInput() const;
    //! An auto-repeat of a held key: runs its action again while the key still goes where it was pressed.
    void Repeat(QObject *receiver, const QKeyEvent &event, const QWidget *pressedIn);

    QHash<QWidget *, QList<QPointer<TActionManager>>> m_forms;
    QPointer<QWidget> m_mainForm;

    // The keys an action took, by physical key, until a fresh press of the key shows they were let go.
    struct THeldKey
    {
        quint32 key = 0;
        QPointer<QWidget> window; // where it was pressed
        bool down = true;
        bool releaseSeen = false;
        quint64 releasedAt = 0;
    };
    QList<THeldKey> m_held;

    // What the last ShortcutOverride decided, applied to the press that follows it.
    struct TPending
    {
        bool valid = false;
        quint32 key = 0;
        int modifiers = 0;
        bool taken = false;
        TShortCutTaker taker;
    } m_pending;
};
