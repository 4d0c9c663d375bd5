// The document area: the frame's client window in which the document windows live.
#pragma once

#include <QMdiArea>

/*!
  Steps between its document windows as the classic multiple-document
  platform does: Ctrl+F6 or Ctrl+Tab activates the window behind the active
  one, which goes to the back; with Shift the window at the back comes
  forward. Repeated, either visits every window. This takes the place of the
  toolkit's own Ctrl+Tab, which toggles between the last two windows.
*/
class TMDIClient : public QMdiArea
{
    Q_OBJECT
public:
    explicit TMDIClient(QWidget *parent = nullptr);

    void ActivateNextSubWindow(bool previous);
    //! Whether `event` is one of the keys that step between the windows.
    static bool IsWindowStepKey(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
