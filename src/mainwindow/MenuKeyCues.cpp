/*
 * Decides when menus and the menu bar underline their access keys, using one object that filters
 * every event of the application. Instance makes that object on first use, parents it to the
 * application and installs it as an application-wide filter. Key presses turn the cues on.
 * Releasing Alt, a menu hiding or losing focus, or the application going inactive asks EndWhenIdle
 * to turn them off later. SetShown repaints the visible menus and bars only when the state flips.
 */
#include "mainwindow/MenuKeyCues.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {
bool IsMenuWidget(const QObject *object)
{
    return qobject_cast<const QMenu *>(object) || qobject_cast<const QMenuBar *>(object);
}

bool WindowHasMenuBar(const QWidget *widget)
{
    return widget && widget->window()->findChild<QMenuBar *>() != nullptr;
}
} // namespace

TMenuKeyCues &TMenuKeyCues::Instance()
{
    // A QPointer goes null when the object is deleted, so a later call makes a new one instead of
    // returning a dangling reference.
    static QPointer<TMenuKeyCues> instance;
    if (!instance) {
        Q_ASSERT(qApp);
        instance = new TMenuKeyCues(qApp);
        qApp->installEventFilter(instance);
    }
    return *instance;
}

TMenuKeyCues::TMenuKeyCues(QObject *parent) : QObject(parent) {}

void TMenuKeyCues::SetShown(bool shown)
{
    // A repeated press with the cues already on repaints nothing.
    if (m_shown == shown)
        return;
    m_shown = shown;
    for (QWidget *widget : QApplication::allWidgets())
        if (IsMenuWidget(widget) && widget->isVisible())
            widget->update();
}

void TMenuKeyCues::EndWhenIdle()
{
    // With a zero delay, the check runs after the current event is done, once Qt has updated the
    // popup and focus. For example, Alt released over an open menu keeps the cues because that
    // menu is still the active popup.
    QTimer::singleShot(0, this, [this] {
        const bool menuOpen = qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr;
        const bool barInKeyboardMode = qobject_cast<QMenuBar *>(QApplication::focusWidget()) != nullptr;
        if (!m_altDown && !menuOpen && !barInKeyboardMode)
            SetShown(false);
    });
}

bool TMenuKeyCues::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // Alt always marks the key down, but shows cues only in a menu or in a window with a menu
        // bar, so Alt in a dialog without one keeps them hidden.
        if (key->key() == Qt::Key_Alt) {
            m_altDown = true;
            if (IsMenuWidget(watched) || WindowHasMenuBar(widget))
                SetShown(true);
        } else if (IsMenuWidget(watched)) {
            SetShown(true);
        }
        break;
    }
    case QEvent::KeyRelease:
        // An auto-repeated release does not mean Alt was let go.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            m_altDown = false;
            if (m_shown)
                EndWhenIdle();
        }
        break;
    case QEvent::Hide:
    case QEvent::FocusOut:
        // Only menus and bars count here; hiding or focus loss elsewhere leaves the session alone.
        if (m_shown && IsMenuWidget(watched))
            EndWhenIdle();
        break;
    case QEvent::ApplicationStateChange:
        // The release of an Alt held while another program took the keyboard never comes.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
            m_altDown = false;
            if (m_shown)
                EndWhenIdle();
        }
        break;
    default:
        break;
    }
    // The filter only watches: every event still reaches its receiver.
    return false;
}
