// When the menu bar and its menus underline their access keys.
#pragma once

#include <QObject>

/*!
  The menu bar and its menus draw their access keys underlined only while
  the menus are worked from the keyboard, as on the classic desktop: from
  the moment Alt goes down in a window with a menu bar, or a key is pressed
  in an open menu or in the menu bar's keyboard mode, until that menu
  session ends (no menu open, the menu bar out of its keyboard mode, Alt
  up). A menu opened and used with the mouse shows none. The keys work the
  same either way.
*/
class TMenuKeyCues : public QObject
{
    Q_OBJECT
public:
    static TMenuKeyCues &Instance();
    bool Shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TMenuKeyCues(QObject *parent);
    void SetShown(bool shown);
    //! Ends the session once nothing of it is left; checked after the event that may end it.
    void EndWhenIdle();

    bool m_shown = false;
    bool m_altDown = false;
};
