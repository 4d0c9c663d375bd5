// Where a form stands when it is first shown: centred on the screen or on the desktop, frame included.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

/*!
  Centres its form, the window manager's frame included, the first time the
  form is shown; from then on the form opens wherever it last stood. The
  frame is known only once the window manager has framed the window: the
  first guess takes another shown window's frame, and the form is centred
  again if its own frame turns out different.
*/
class TFormPosition : public QObject
{
    Q_OBJECT
public:
    enum TPosition {
        poScreenCenter,   //!< on the primary screen
        poDesktopCenter,  //!< on the desktop of all screens together
    };

    //! Watches `form`, which owns this object.
    TFormPosition(QWidget *form, TPosition position);

    /*!
      Where a window of `window` size stands when centred on `area`: half
      the difference, the fraction dropped, never left of or above the area.
    */
    static QPoint Centre(const QRect &area, const QSize &window);
    //! The area a position centres on, now.
    static QRect Area(TPosition position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Centre(const QMargins &decoration);

    QWidget *m_form;
    TPosition m_position;
    bool m_placed = false;
    // During the first showing, until the window manager has framed the window.
    bool m_centring = false;
    QMargins m_assumedDecoration;
};
