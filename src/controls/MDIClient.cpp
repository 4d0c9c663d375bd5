#include "controls/MDIClient.h"

#include <QKeyEvent>
#include <QMdiSubWindow>

TMDIClient::TMDIClient(QWidget *parent) : QMdiArea(parent) {}

bool TMDIClient::IsWindowStepKey(const QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int key = event->key();
    return key == Qt::Key_F6 || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

void TMDIClient::ActivateNextSubWindow(bool previous)
{
    QList<QMdiSubWindow *> windows;  // back to front
    for (QMdiSubWindow *w : subWindowList(QMdiArea::StackingOrder))
        if (!w->isHidden())
            windows.append(w);
    QMdiSubWindow *current = currentSubWindow();
    if (windows.size() < 2 || !current)
        return;
    if (previous) {
        setActiveSubWindow(windows.constFirst());
        return;
    }
    const qsizetype index = windows.indexOf(current);
    // Lowered after the activation, which brings the window it leaves forward again.
    setActiveSubWindow(windows[index > 0 ? index - 1 : windows.size() - 1]);
    current->lower();
}

bool TMDIClient::eventFilter(QObject *watched, QEvent *event)
{
    // The toolkit's document area watches every key of the program for its own Ctrl+Tab;
    // the keys that step go the platform's way here, for the widgets inside this area.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (IsWindowStepKey(key) && widget && isAncestorOf(widget)) {
            if (type == QEvent::ShortcutOverride) {
                key->accept();
                return true;
            }
            if (type == QEvent::KeyPress)
                ActivateNextSubWindow(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QMdiArea::eventFilter(watched, event);
}
