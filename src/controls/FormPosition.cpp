#include "controls/FormPosition.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QMargins Decoration(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// The decoration of another framed window of the program, as a guess for one not yet framed.
QMargins DecorationEstimate(const QWidget *self)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w == self || !w->isVisible())
            continue;
        const QMargins decoration = Decoration(w);
        if (!decoration.isNull())
            return decoration;
    }
    return {};
}

} // namespace

TFormPosition::TFormPosition(QWidget *form, TPosition position) : QObject(form), m_form(form), m_position(position)
{
    form->installEventFilter(this);
}

QPoint TFormPosition::Centre(const QRect &area, const QSize &window)
{
    return area.topLeft()
           + QPoint(std::max(0, (area.width() - window.width()) / 2), std::max(0, (area.height() - window.height()) / 2));
}

QRect TFormPosition::Area(TPosition position)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The desktop counts from its own origin, whichever screen stands there.
    return position == poDesktopCenter ? QRect(QPoint(0, 0), screen->virtualSize()) : screen->geometry();
}

void TFormPosition::Centre(const QMargins &decoration)
{
    const QPoint frameAt = Centre(Area(m_position), m_form->size().grownBy(decoration));
    // A window's position is that of its frame once the frame is known; before, the platform
    // window is told that the point is the frame's, so that the window manager puts the frame
    // there when it maps the window. The widget is moved there first, so that showing it does not
    // put the platform window back where the widget was.
    m_form->move(frameAt);
    if (QWindow *window = m_form->windowHandle(); window && Decoration(m_form).isNull())
        window->setFramePosition(frameAt);
}

bool TFormPosition::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_form)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Sent before the window appears, so it appears in its place. Its own frame may be known
        // by then (a platform that frames windows itself), or not yet (a window manager).
        if (!m_placed) {
            m_placed = true;
            m_assumedDecoration = Decoration(m_form);
            if (m_assumedDecoration.isNull())
                m_assumedDecoration = DecorationEstimate(m_form);
            Centre(m_assumedDecoration);
            m_centring = true;
        }
        break;
    case QEvent::Move:
        if (m_centring) {
            const QMargins decoration = Decoration(m_form);
            if (!decoration.isNull()) {
                m_centring = false;
                if (decoration != m_assumedDecoration)
                    Centre(decoration);
            }
        }
        break;
    case QEvent::Hide:
        m_centring = false;
        break;
    default:
        break;
    }
    return false;
}
