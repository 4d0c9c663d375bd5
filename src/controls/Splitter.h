// Splitter bars that resize the control beside them when the mouse is released.
#pragma once

#include <QPointer>
#include <QWidget>

class TAlignLayout;

//! The hatched line that follows the mouse while a splitter is dragged, until the button is released.
class TSplitterPattern : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/*!
  What both splitters share: a bar beside a strip of an aligned layout that
  is dragged with the mouse. A hatched line follows the mouse and the strip
  takes its new size when the button is released. The kinds differ in the
  direction and in the sizes they allow.
*/
class TSplitterBar : public QWidget
{
    Q_OBJECT
public:
    QWidget *Control() const { return m_control; }

signals:
    void Moved();

protected:
    //! `across`: the bar stands beside the control and moves sideways; else below it, moving up and down.
    TSplitterBar(bool across, TAlignLayout *layout, QWidget *control, QWidget *parent);
    //! The size the control gets when a drag asks for `requested`.
    virtual int SizeFor(int requested) const = 0;
    //! A drag begins: what the sizes depend on can be taken now.
    virtual void DragStarted() {}

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    TAlignLayout *m_layout;
    QPointer<QWidget> m_control;

private:
    int Along(const QPointF &p) const { return int(m_across ? p.x() : p.y()); }
    int ControlSize() const;
    int Requested(QMouseEvent *event) const;

    bool m_across;
    QWidget *m_pattern = nullptr;  // the hatched line shown while dragging
    int m_press = 0;
    int m_startSize = 0;
};

//! The splitter right of a left-aligned control: sets the control's width.
class TSplitter : public TSplitterBar
{
    Q_OBJECT
public:
    //! Resizes `control` (a left-aligned strip of `layout`) by dragging.
    TSplitter(TAlignLayout *layout, QWidget *control, QWidget *parent = nullptr);

    int MinSize = 2;       //!< smallest size asked for; at or below it the control snaps to 0
    bool AutoSnap = true;
    //! The control's minimum width, which a snap to 0 gives way to.
    int ControlMinWidth = 100;

    /*!
      The width the control gets when a drag asks for `requested`, in a
      client area `clientWidth` wide: at most the client width less this bar
      and MinSize for the other side, a snap to 0 at or below MinSize, and
      never below the control's own minimum width.
    */
    int ClampWidth(int requested, int clientWidth) const;

protected:
    int SizeFor(int requested) const override;
};

/*!
  A splitter bar under a top-aligned control that sets the control's height
  by dragging: a hatched line follows the mouse and the height is applied
  when the button is released. The control keeps at least MinSize pixels;
  without AutoSnap nothing snaps to 0. The other side gives way down to
  MinSize counted over the parent's whole client height, that is, with the
  parent's frame counted as free space, as the main window's splitter does.
*/
class TTopSplitter : public TSplitterBar
{
    Q_OBJECT
public:
    //! `control` is a top-aligned strip of `layout`; `rest` is the control that fills what the strips leave.
    TTopSplitter(TAlignLayout *layout, QWidget *control, QWidget *rest, QWidget *parent = nullptr);

    int MinSize = 30;
    bool AutoSnap = false;

    //! The height the control gets when a drag asks for `requested` and `maxSize` is the most it may take.
    int ClampHeight(int requested, int maxSize) const;
    //! The most the control may take now: its height plus what the rest can give up.
    int MaxSize() const;

protected:
    int SizeFor(int requested) const override;
    void DragStarted() override;

private:
    QPointer<QWidget> m_rest;
    int m_maxSize = 0;  // taken when a drag starts
};
