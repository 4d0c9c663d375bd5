#include "actions/ShortCutDispatcher.h"

#include "actions/ActnList.h"
#include "actions/ActnMan.h"

#include <QApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace {

// The physical key of an event: its press, repeats and release share it even
// when a modifier changes in between (Shift+1 is pressed as '!', released as '1').
quint32 PhysicalKey(const QKeyEvent &event)
{
    return event.nativeScanCode() ? 0x80000000u | event.nativeScanCode() : quint32(event.key());
}

// The window that owns the keyboard while a modal window of the program is open; null when none is.
QWindow *ModalWindow()
{
    return QGuiApplication::modalWindow();
}

/*
    Alt with a character key that reached a control: an access key would
    have been taken as a shortcut before the press was delivered, so this
    one is none and does nothing. An open menu picks its entries by letter
    with or without Alt, and the menu bar does so in its keyboard mode.
*/
bool IsStrayAltCharacter(const QKeyEvent &event, const QWidget *receiver)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    return !QApplication::activePopupWidget() && !qobject_cast<const QMenuBar *>(receiver);
}

} // namespace

bool TShortCutTaker::Execute() const
{
    return *this && Manager->ExecuteAction(*Action);
}

TShortCutDispatcher &TShortCutDispatcher::Instance()
{
    static QPointer<TShortCutDispatcher> instance;
    if (!instance) {
        Q_ASSERT(qApp);
        instance = new TShortCutDispatcher(qApp);
        qApp->installEventFilter(instance);
    }
    return *instance;
}

TShortCutDispatcher::TShortCutDispatcher(QObject *parent) : QObject(parent) {}

void TShortCutDispatcher::RegisterForm(QWidget *form, const QList<TActionManager *> &managers)
{
    QList<QPointer<TActionManager>> list;
    for (TActionManager *m : managers)
        list.append(m);
    if (!m_forms.contains(form))
        // By the time destroyed() is sent the object is no longer a QWidget: compare addresses only.
        connect(form, &QObject::destroyed, this, [this, form] { m_forms.remove(form); });
    m_forms.insert(form, list);
}

void TShortCutDispatcher::UnregisterForm(QWidget *form)
{
    m_forms.remove(form);
}

void TShortCutDispatcher::SetMainForm(QWidget *form)
{
    m_mainForm = form;
}

QWidget *TShortCutDispatcher::FormOf(QWidget *widget) const
{
    // A form is looked for inside the focus's own window only: a dialog's parent
    // window is not the form its keys belong to.
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (m_forms.contains(w))
            return w;
    return nullptr;
}

TShortCutTaker TShortCutDispatcher::AskForm(QWidget *form, TShortCut key) const
{
    // A manager that refuses the key (disabled action) takes it no further,
    // but the next manager is still asked.
    for (const QPointer<TActionManager> &manager : m_forms.value(form))
        if (manager)
            if (TCustomAction *action = manager->ShortCutAction(key))
                return {manager, action};
    return {};
}

bool TShortCutDispatcher::MainFormAcceptsInput() const
{
    return m_mainForm && m_mainForm->isEnabled() && !ModalWindow() && !QApplication::activeModalWidget()
           && !QApplication::activePopupWidget();
}

TShortCutTaker TShortCutDispatcher::FindTaker(QWidget *focus, TShortCut key) const
{
    if (key == 0 || !focus)
        return {};
    // An open menu owns the keyboard.
    if (QApplication::activePopupWidget())
        return {};
    // While a modal window is open, it alone gets keys.
    if (QWindow *modal = ModalWindow(); modal && modal != focus->window()->windowHandle())
        return {};
    QWidget *form = FormOf(focus);
    if (form)
        if (TShortCutTaker taker = AskForm(form, key))
            return taker;
    if (form != m_mainForm && MainFormAcceptsInput())
        return AskForm(m_mainForm, key);
    return {};
}

bool TShortCutDispatcher::DispatchKey(QWidget *focus, TShortCut key)
{
    const TShortCutTaker taker = FindTaker(focus, key);
    if (!taker)
        return false;
    taker.Execute();
    return true;
}

void TShortCutDispatcher::Repeat(QObject *receiver, const QKeyEvent &event, const QWidget *pressedIn)
{
    if (!pressedIn)
        return;
    const auto *widget = qobject_cast<const QWidget *>(receiver);
    const bool samePlace = widget ? widget->window() == pressedIn : receiver == pressedIn->windowHandle();
    if (samePlace)
        DispatchKey(pressedIn->focusWidget(), KeyEventToShortCut(event));
}

bool TShortCutDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease
        && type != QEvent::ApplicationStateChange)
        return false;

    if (type == QEvent::ApplicationStateChange) {
        // The keys' releases now go to another program: what comes next cannot be told from a fresh press.
        if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
            for (THeldKey &held : m_held)
                held.down = held.releaseSeen = false;
        return false;
    }
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const quint32 physical = PhysicalKey(*keyEvent);

    // A held key is eaten at its first receiver, whichever window that is now.
    const auto held = std::find_if(m_held.begin(), m_held.end(), [physical](const THeldKey &k) { return k.key == physical; });
    if (held != m_held.end()) {
        if (type == QEvent::KeyRelease) {
            held->down = false;
            held->releaseSeen = true;
            held->releasedAt = keyEvent->timestamp();
            return true;
        }
        // X repeats a held key as release and press at one server time, and Qt does not always
        // flag them as repeats; a key cannot be pressed twice without a release between.
        const bool repeat = held->down || keyEvent->isAutoRepeat()
                            || (held->releaseSeen && keyEvent->nativeScanCode() != 0
                                && keyEvent->timestamp() == held->releasedAt);
        if (repeat) {
            if (type == QEvent::ShortcutOverride) {
                keyEvent->accept();
            } else {
                held->down = true;
                Repeat(watched, *keyEvent, held->window);
            }
            return true;
        }
        m_held.erase(held);
    }
    if (type == QEvent::KeyRelease)
        return false;

    // A key travels through its window, then the window's focus widget and that
    // widget's parents: it is decided once, at the focus widget. The window's own
    // focus widget counts, since the application has none while windows change.
    QWidget *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    QWidget *focus = widget->window()->focusWidget();
    if (focus ? widget != focus : !widget->isWindow())
        return false;

    const int modifiers = int(keyEvent->modifiers());
    if (type == QEvent::ShortcutOverride) {
        const TShortCutTaker taker = FindTaker(widget, KeyEventToShortCut(*keyEvent));
        m_pending = {true, physical, modifiers, bool(taker), taker};
        if (taker)
            keyEvent->accept();
        return bool(taker);
    }

    // KeyPress: decided by its ShortcutOverride, or now when it came without one.
    bool taken = false;
    TShortCutTaker taker;
    if (m_pending.valid && m_pending.key == physical && m_pending.modifiers == modifiers) {
        taken = m_pending.taken;
        taker = m_pending.taker;
    } else {
        taker = FindTaker(widget, KeyEventToShortCut(*keyEvent));
        taken = bool(taker);
    }
    m_pending = {};
    if (!taken)
        return IsStrayAltCharacter(*keyEvent, widget);
    // Held before the action runs: a window it opens must not see the key's release or repeats.
    m_held.append({physical, widget->window()});
    taker.Execute();
    return true;
}
