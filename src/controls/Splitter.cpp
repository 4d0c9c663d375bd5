/*
 * Splitter bars that resize a strip of an align layout by dragging. A press records the mouse
 * position along the drag direction and the control's size, calls DragStarted and shows the
 * hatched pattern over the bar. Each move places the pattern where the control's edge would go.
 * The release hides the pattern, gives the layout the size and emits Moved. The subclasses decide
 * the direction and clamp sizes in SizeFor.
 */
#include "controls/Splitter.h"

#include "controls/AlignLayout.h"

#include <QMouseEvent>
#include <QPainter>

void TSplitterPattern::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
}

// ---------------------------------------------------------------- the bar both kinds are

TSplitterBar::TSplitterBar(bool across, TAlignLayout *layout, QWidget *control, QWidget *parent)
    : QWidget(parent), m_layout(layout), m_control(control), m_across(across)
{
    setCursor(across ? Qt::SizeHorCursor : Qt::SplitVCursor);
}

int TSplitterBar::ControlSize() const
{
    return m_across ? m_control->width() : m_control->height();
}

int TSplitterBar::Requested(QMouseEvent *event) const
{
    // Start size plus the mouse's travel since the press: a control 200 wide, pressed at 3 and now
    // at 53, asks for 250 before SizeFor clamps it.
    return SizeFor(m_startSize + Along(event->position()) - m_press);
}

void TSplitterBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
}

void TSplitterBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_control)
        return;
    m_press = Along(event->position());
    m_startSize = ControlSize();
    DragStarted();
    // The pattern is made once, as a sibling of the bar, and lets mouse events pass through it.
    if (!m_pattern) {
        m_pattern = new TSplitterPattern(parentWidget());
        m_pattern->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_pattern->setGeometry(geometry());
    m_pattern->raise();
    m_pattern->show();
}

void TSplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pattern || !m_pattern->isVisible() || !m_control)
        return;
    const int size = Requested(event);
    if (m_across)
        m_pattern->move(m_control->x() + size, y());
    else
        m_pattern->move(x(), m_control->y() + size);
}

void TSplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pattern || !m_pattern->isVisible())
        return;
    m_pattern->hide();
    // The control may have been destroyed since the press; the pattern is hidden either way.
    if (!m_control)
        return;
    m_layout->SetExtent(m_control, Requested(event));
    emit Moved();
}

// ---------------------------------------------------------------- beside a left-aligned control

TSplitter::TSplitter(TAlignLayout *layout, QWidget *control, QWidget *parent)
    : TSplitterBar(true, layout, control, parent)
{
    setAutoFillBackground(true);
}

int TSplitter::ClampWidth(int requested, int clientWidth) const
{
    // Example: client 600 wide, bar 4, MinSize 2: at most 594. Asking for 1 gives 2, AutoSnap
    // makes that 0, and the last step raises it to ControlMinWidth, 100 by default.
    const int maxSize = clientWidth - width() - MinSize;
    int size = qMin(requested, maxSize);
    if (size < MinSize)
        size = MinSize;
    if (AutoSnap && size <= MinSize)
        size = 0;
    return qMax(size, ControlMinWidth);
}

int TSplitter::SizeFor(int requested) const
{
    return ClampWidth(requested, parentWidget() ? parentWidget()->width() : 0);
}

// ---------------------------------------------------------------- below a top-aligned control

TTopSplitter::TTopSplitter(TAlignLayout *layout, QWidget *control, QWidget *rest, QWidget *parent)
    : TSplitterBar(false, layout, control, parent), m_rest(rest)
{
}

int TTopSplitter::ClampHeight(int requested, int maxSize) const
{
    int size = qMin(requested, maxSize);
    if (size < MinSize)
        size = MinSize;
    // AutoSnap is off by default, so by default the height stops at MinSize.
    if (AutoSnap && size <= MinSize)
        size = 0;
    return size;
}

int TTopSplitter::MaxSize() const
{
    const QMargins frame = parentWidget() ? parentWidget()->contentsMargins() : QMargins();
    const int control = m_control ? m_control->height() : 0;
    const int rest = m_rest && !m_rest->isHidden() ? m_rest->height() : 0;
    // Example: control 100 high, rest 300, parent frame 2 at top and bottom, MinSize 30: 100 + 300
    // + 4 - 30 = 374.
    return control + rest + frame.top() + frame.bottom() - MinSize;
}

void TTopSplitter::DragStarted()
{
    // Taken once at the press and used by every move and by the release of that drag.
    m_maxSize = MaxSize();
}

int TTopSplitter::SizeFor(int requested) const
{
    return ClampHeight(requested, m_maxSize);
}
