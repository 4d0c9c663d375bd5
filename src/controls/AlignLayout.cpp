/*
 * Keeps each child as an entry of layout item, alignment and extent, in the order it was added.
 * AddControl, SetRemainder and SetExtent change that list and invalidate the layout, and Qt then
 * calls setGeometry. setGeometry first works out how wide the side strips may be. It then places
 * the entries in five passes by alignment, each strip cut off the rectangle still free, and gives
 * what is left to the remainder widget. An entry with extent -1 measures itself by its size hint
 * at each arrangement.
 */
#include "controls/AlignLayout.h"

#include <QWidget>

TAlignLayout::TAlignLayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

TAlignLayout::~TAlignLayout()
{
    // takeAt always removes from the front, so the loop runs until the list is empty. Only the
    // QWidgetItem wrappers are deleted here, not the widgets they hold.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TAlignLayout::AddControl(QWidget *widget, TAlign align, int extent)
{
    addChildWidget(widget);
    m_entries.append({new QWidgetItem(widget), align, extent});
    invalidate();
}

void TAlignLayout::SetRemainder(QWidget *widget)
{
    addChildWidget(widget);
    m_remainder = widget;
    // The remainder is an entry too, so Qt counts it among the layout's items. It is aligned
    // alNone, which no pass of setGeometry places, so only the remainder rect positions it.
    m_entries.append({new QWidgetItem(widget), TAlign::alNone, -1});
    invalidate();
}

void TAlignLayout::SetExtent(QWidget *widget, int extent)
{
    // Every entry of the widget is updated. The layout is invalidated only on a real change, so
    // setting the same extent causes no relayout.
    for (Entry &e : m_entries)
        if (e.item->widget() == widget && e.extent != extent) {
            e.extent = extent;
            invalidate();
        }
}

int TAlignLayout::Extent(QWidget *widget) const
{
    for (const Entry &e : m_entries)
        if (e.item->widget() == widget)
            return ExtentOf(e);
    return 0;
}

int TAlignLayout::ExtentOf(const Entry &e) const
{
    // A fixed extent wins. Otherwise top and bottom strips take their hint's height and every
    // other alignment its width: a left strip with a 120×30 hint measures 120.
    if (e.extent >= 0)
        return e.extent;
    const QSize hint = e.item->sizeHint();
    return e.align == TAlign::alTop || e.align == TAlign::alBottom ? hint.height() : hint.width();
}

void TAlignLayout::addItem(QLayoutItem *item)
{
    // Items added through QLayout get alNone, so setGeometry never places them.
    m_entries.append({item, TAlign::alNone, -1});
}

QLayoutItem *TAlignLayout::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem *TAlignLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    QLayoutItem *item = m_entries.takeAt(index).item;
    // Taking the remainder's item out clears m_remainder, so setGeometry stops moving a widget the
    // layout no longer holds.
    if (item->widget() == m_remainder)
        m_remainder = nullptr;
    return item;
}

int TAlignLayout::count() const
{
    return int(m_entries.size());
}

QSize TAlignLayout::sizeHint() const
{
    // The preferred size is the minimum size, but at least 200 by 200 pixels.
    return minimumSize().expandedTo(QSize(200, 200));
}

QSize TAlignLayout::minimumSize() const
{
    // A side strip asks only for its own minimum width: a wide one gives way, it never holds the window wide.
    int w = 0, h = 0;
    for (const Entry &e : m_entries) {
        if (e.item->isEmpty())
            continue;
        // Client and alNone entries add nothing. Strips of 150 (minimum 40) and 80 (minimum 100)
        // add 40 + 80 = 120 to the width.
        if (e.align == TAlign::alTop || e.align == TAlign::alBottom)
            h += ExtentOf(e);
        else if (e.align == TAlign::alLeft || e.align == TAlign::alRight)
            w += qMin(ExtentOf(e), e.item->widget()->minimumWidth());
    }
    return {w, h};
}

QHash<const QLayoutItem *, int> TAlignLayout::SideWidths(int available) const
{
    // Side strips that do not fit give way, the last added first, down to their own minimum width.
    QHash<const QLayoutItem *, int> widths;
    int total = 0;
    for (const Entry &e : m_entries)
        if ((e.align == TAlign::alLeft || e.align == TAlign::alRight) && !e.item->isEmpty()) {
            widths.insert(e.item, ExtentOf(e));
            total += ExtentOf(e);
        }
    // Walking back from the last entry, each strip gives up what is still over, but never more
    // than it has above its widget's minimumWidth. Strips of 200 (min 50) and 150 (min 100) in 300
    // pixels are 50 over, so the later one gets 100 and the first keeps 200. If all reach their
    // minimum, the total stays too wide and setGeometry clips.
    for (auto it = m_entries.crbegin(); it != m_entries.crend() && total > available; ++it) {
        if (!widths.contains(it->item))
            continue;
        int &width = widths[it->item];
        const int give = qMin(total - available, qMax(0, width - it->item->widget()->minimumWidth()));
        width -= give;
        total -= give;
    }
    return widths;
}

void TAlignLayout::setGeometry(const QRect &rect)
{
    // Records the rect as this layout's geometry before the children are placed.
    QLayout::setGeometry(rect);
    QRect rest = rect;
    bool clientTaken = false;
    const QHash<const QLayoutItem *, int> sideWidths = SideWidths(rect.width());
    // The pass order, not the add order, lets top and bottom strips span the full width while side
    // strips get only the height between them.
    for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        for (const Entry &e : std::as_const(m_entries)) {
            if (e.align != pass || e.item->isEmpty())
                continue;
            // Side strips use their width from SideWidths, and every other entry uses its own
            // extent.
            const int extent = sideWidths.value(e.item, ExtentOf(e));
            QRect r;
            switch (pass) {
            case TAlign::alTop:
                // Each strip is clipped to what is left. A 30-high top strip in a rest running
                // from 0 to 99 covers 0..29, and rest then starts at 30.
                r = QRect(rest.left(), rest.top(), rest.width(), qMin(extent, rest.height()));
                rest.setTop(r.bottom() + 1);
                break;
            case TAlign::alBottom:
                r = QRect(rest.left(), rest.bottom() + 1 - qMin(extent, rest.height()), rest.width(),
                          qMin(extent, rest.height()));
                rest.setBottom(r.top() - 1);
                break;
            case TAlign::alLeft:
                r = QRect(rest.left(), rest.top(), qMin(extent, rest.width()), rest.height());
                rest.setLeft(r.right() + 1);
                break;
            case TAlign::alRight:
                r = QRect(rest.right() + 1 - qMin(extent, rest.width()), rest.top(), qMin(extent, rest.width()),
                          rest.height());
                rest.setRight(r.left() - 1);
                break;
            default:
                r = rest;
                clientTaken = true;
                break;
            }
            e.item->widget()->setGeometry(r);
        }
    }
    // With a visible client control the remainder collapses to an empty rect at rest's top-left.
    // Otherwise it gets everything no strip took.
    m_remainderRect = clientTaken ? QRect(rest.topLeft(), QSize(0, 0)) : rest;
    if (m_remainder)
        m_remainder->setGeometry(m_remainderRect);
}
