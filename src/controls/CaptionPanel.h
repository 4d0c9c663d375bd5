// A panel that draws a caption of its own.
#pragma once

#include "actions/ActnList.h"
#include "controls/Panel.h"

/*!
  A panel that draws its caption and reports every change of its size,
  including the first one. The caption stands inside the bevels, centred
  vertically.
*/
class TCaptionPanel : public TPanel
{
    Q_OBJECT
public:
    explicit TCaptionPanel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    //! Horizontal placement of the caption.
    Qt::Alignment Alignment = Qt::AlignHCenter;

    TNotifyEvent OnResize;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_caption;
};
