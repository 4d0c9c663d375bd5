// Where the window actions put the document windows: pure geometry, apart from any widget.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace MDIArrange {

/*!
  The positions of `count` minimised windows (icons of `iconSize`) in
  `area`: left to right along the bottom edge, each further row above the
  previous one when a row is full.
*/
QList<QPoint> IconPositions(const QRect &area, const QSize &iconSize, int count);

/*!
  What cascading and tiling may cover: `area` less the rows that
  `iconCount` icons of `iconSize` take along its bottom (none without
  icons), so that the icons stay in sight.
*/
QRect WindowArea(const QRect &area, const QSize &iconSize, int iconCount);

/*!
  Cascaded frames for `count` windows, listed back to front: each one
  `step` pixels right of and below the one before it, so that every title
  bar stays visible. All have one size, about two thirds of `area`; when the
  next window would run past the bottom the cascade starts again at the
  top left.
*/
QList<QRect> Cascade(const QRect &area, int count, int step);

//! Frames for `count` windows sharing `area` one above the other (or side by side), first at the top (left).
QList<QRect> Tile(const QRect &area, int count, bool oneAboveTheOther);

} // namespace MDIArrange
