/*
 * Pure geometry for arranging child windows. Icons fill rows from the bottom-left of an area, and
 * the windows get the area above the icon rows. Cascade or Tile split that area into frames, one
 * per window in order.
 */
#include "controls/MDIArrange.h"

#include <QtGlobal>

namespace MDIArrange {

namespace {
int IconsPerRow(const QRect &area, const QSize &iconSize)
{
    // At least one icon per row, even when an icon is wider than the area or has no width.
    return iconSize.width() > 0 ? qMax(1, area.width() / iconSize.width()) : 1;
}
} // namespace

QList<QPoint> IconPositions(const QRect &area, const QSize &iconSize, int count)
{
    QList<QPoint> positions;
    const int perRow = IconsPerRow(area, iconSize);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        // Row 0 lies at the bottom. In an area 100 pixels high starting at 0, with 30-high icons,
        // row 0's top is 70 and row 1's is 40.
        positions.append(QPoint(area.left() + column * iconSize.width(),
                                area.bottom() + 1 - (row + 1) * iconSize.height()));
    }
    return positions;
}

QRect WindowArea(const QRect &area, const QSize &iconSize, int iconCount)
{
    if (iconCount <= 0)
        return area;
    const int perRow = IconsPerRow(area, iconSize);
    // Rounded up: 7 icons at 3 per row take 3 rows.
    const int rows = (iconCount + perRow - 1) / perRow;
    QRect rest = area;
    // Never above the area's top, so too many rows leave a one-pixel-high area rather than an
    // inverted one.
    rest.setBottom(qMax(area.top(), area.bottom() - rows * iconSize.height()));
    return rest;
}

QList<QRect> Cascade(const QRect &area, int count, int step)
{
    QList<QRect> frames;
    if (count <= 0)
        return frames;
    step = qMax(1, step);
    // A third of the area stays for the steps: the windows keep about two thirds of it.
    int steps = area.height() / (3 * step);
    steps = qMin(steps, area.width() / (3 * step));
    // For a 600×400 area with step 20, steps = min(6, 10) = 6 and the windows are 480×280. The
    // eighth window starts again at offset 0.
    const QSize size(qMax(1, area.width() - steps * step), qMax(1, area.height() - steps * step));
    for (int i = 0; i < count; ++i) {
        const int offset = (i % (steps + 1)) * step;
        frames.append(QRect(area.topLeft() + QPoint(offset, offset), size));
    }
    return frames;
}

QList<QRect> Tile(const QRect &area, int count, bool oneAboveTheOther)
{
    QList<QRect> frames;
    for (int i = 0; i < count; ++i) {
        if (oneAboveTheOther) {
            // Edges come from integer division of the whole length, so the frames cover the area
            // without gaps: 100 pixels split three ways gives 33, 33 and 34.
            const int top = area.height() * i / count, bottom = area.height() * (i + 1) / count;
            frames.append(QRect(area.left(), area.top() + top, area.width(), bottom - top));
        } else {
            const int left = area.width() * i / count, right = area.width() * (i + 1) / count;
            frames.append(QRect(area.left() + left, area.top(), right - left, area.height()));
        }
    }
    return frames;
}

} // namespace MDIArrange
