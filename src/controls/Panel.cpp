/*
 * Draws a frame of up to two bevels around the panel and keeps children inside it by using the
 * frame's total width as contents margins. The outer bevel is drawn first and the inner one just
 * inside it, through one rectangle that shrinks as each is drawn.
 */
#include "controls/Panel.h"

#include <QPainter>

TPanel::TPanel(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

int TPanel::FrameWidth() const
{
    // Each bevel that is not bvNone adds BevelWidth: an outer raised bevel of width 2 alone gives
    // 2, and both bevels give 4.
    return (BevelInner != TBevelCut::bvNone ? BevelWidth : 0) + (BevelOuter != TBevelCut::bvNone ? BevelWidth : 0);
}

void TPanel::SetBevels(TBevelCut inner, TBevelCut outer, int width)
{
    BevelInner = inner;
    BevelOuter = outer;
    BevelWidth = width;
    setContentsMargins(FrameWidth(), FrameWidth(), FrameWidth(), FrameWidth());
    update();
}

namespace {
void DrawBevel(QPainter &p, QRect &r, TBevelCut cut, int width, const QPalette &pal)
{
    if (cut == TBevelCut::bvNone)
        return;
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor topLeft = cut == TBevelCut::bvRaised ? light : dark;
    const QColor bottomRight = cut == TBevelCut::bvRaised ? dark : light;
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // Each pass moves r in by one pixel on every side, so the inner bevel, drawn next with the
        // same r, starts where the outer one ended.
        r.adjust(1, 1, -1, -1);
    }
}
} // namespace

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    DrawBevel(p, r, BevelOuter, BevelWidth, palette());
    DrawBevel(p, r, BevelInner, BevelWidth, palette());
}
