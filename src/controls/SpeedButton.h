// A flat button that shows an action, as the side panels' buttons do.
#pragma once

#include "actions/ActnList.h"
#include "controls/AlignLayout.h"

#include <QPointer>
#include <QToolButton>

/*!
  A flat button that never takes the focus and shows an action: the
  action's caption and enabled state, its hint as tool tip (when ShowHint is
  on) and as status-bar text. A click executes the action. Like any control
  bound to an action, it takes each property over only when the action's
  value of it changes, so a caption the button was given itself stays until
  the action's caption changes.

  Align puts the button into its parent's TAlignLayout on that side; buttons
  aligned to one side stand in the order they were aligned, the first one at
  the edge.
*/
class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);

    TCustomAction *Action() const { return m_action; }
    void SetAction(TCustomAction *action);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);

    void SetGlyph(const QIcon &glyph) { setIcon(glyph); }
    //! Pixels between the glyph and the caption.
    int Spacing = 4;

    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool on);
    //! Opaque buttons paint the button face behind their glyph; transparent ones show the parent.
    void SetTransparent(bool on) { setAutoFillBackground(!on); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void FollowAction(bool all);

    QPointer<TCustomAction> m_action;
    QMetaObject::Connection m_changed;
    QString m_caption;
    TAlign m_align = TAlign::alNone;
    bool m_showHint = false;
    // The action's values last taken over.
    QString m_actionCaption;
    bool m_actionEnabled = true;
    bool m_actionVisible = true;
};
