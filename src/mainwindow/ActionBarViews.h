// The widgets that show a manager's bar entries: the menu bar, the toolbars and their menus.
#pragma once

#include "actions/ActnBars.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

class QMdiArea;
class QMimeData;
class TActionManager;
class TCustomAction;
class TCustomizeGestures;

/*!
  A drop-down menu of the entries below one entry (a menu of the menu bar,
  a submenu, or the menu of a toolbar button). Its rows are made when it
  opens, after the actions they show were updated; each row draws its
  picture, the caption and the shortcut text, without a Qt shortcut behind it.
*/
class TActionMenu : public QMenu
{
    Q_OBJECT
public:
    //! `list` names the entry whose sub-entries the menu shows.
    TActionMenu(TActionManager *manager, const TItemPath &list, QWidget *parent = nullptr);
    TActionManager *ActionManager() const { return m_manager; }
    //! The entries shown, as the bars hold them now; null once the entry is gone.
    TActionClients *Items() const;
    //! The entry a row shows (null for none).
    TActionClientItem *ItemOf(const QAction *row) const;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    void Rebuild();
    TActionManager *m_manager;
    TItemPath m_list;
    int m_shortcutWidth = 0;
};

//! The menu bar row; its entries come from the manager's bar entry of the same name.
class TActionMainMenuBar : public QMenuBar
{
    Q_OBJECT
    //! The menu bar always stands: the customise dialog offers no way to hide it.
    Q_PROPERTY(bool AllowHiding READ AllowHiding CONSTANT)
public:
    explicit TActionMainMenuBar(TActionManager *manager, QWidget *parent = nullptr);
    TActionManager *ActionManager() const { return m_manager; }
    bool AllowHiding() const { return false; }
    //! Rebuilds the top-level entries from the bar entry.
    void Rebuild();
    TActionBarItem *BarItem() const;

    /*!
      Follows the document windows of `area`: while the active one is
      maximised, its window-menu, minimise, restore and close buttons stand
      on the menu bar and it draws no title bar of its own.
    */
    void SetMDIArea(QMdiArea *area);
    //! The document window whose buttons the bar carries, or null.
    QMdiSubWindow *MaximizedChild() const { return m_maximized; }

signals:
    //! The maximised document window, or null, each time the bar has followed the document windows.
    void MaximizedChildChanged(QMdiSubWindow *window);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateMDIControls();
    TActionManager *m_manager;
    QPointer<QMdiArea> m_mdiArea;
    QPointer<QMdiSubWindow> m_maximized;
    bool m_updatingControls = false;
};

//! A toolbar row of the cool bar, built from the manager's bar entry of the same name.
class TActionToolBar : public QToolBar
{
    Q_OBJECT
    Q_PROPERTY(bool AllowHiding READ AllowHiding CONSTANT)
public:
    TActionToolBar(TActionManager *manager, const QString &caption, QWidget *parent = nullptr);
    TActionManager *ActionManager() const { return m_manager; }
    bool AllowHiding() const { return true; }
    void Rebuild();
    TActionBarItem *BarItem() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TActionManager *m_manager;
    TCustomizeGestures *m_gestures;
};

namespace ActionViews {
//! Where the entry a row shows stands; empty for a row that shows none.
TItemPath PathOfRow(const QAction *row);
/*!
  The one way a bar or menu makes a row for the entry at `path`: a
  separator; an entry that executes its action when chosen, counting the
  use; or an entry with sub-entries (or none and no action, as a menu of
  the menu bar), which opens a drop-down menu of them. `owner` owns the
  row and its menu.
*/
QAction *MakeRow(TActionManager &manager, const TItemPath &path, QWidget *owner, bool showCaption);
//! Shows a row's entry as it is now (its action's states, customise mode).
void Resync(QAction &row, TActionManager &manager);
//! Executes the action of the entry at `path`, counting the use; nothing when the entry is gone.
void Choose(TActionManager &manager, const TItemPath &path);
//! Copies what an entry shows (caption, picture, states, hints) into its row.
void Sync(QAction &row, const TActionClientItem &item, const TActionManager &manager, bool showCaption);
/*!
  Applies a drop on a list (a bar or a menu) at `index`: an entry moved
  from a bar or menu (ItemMime), an action or a separator from the
  customise dialog (ActionMime). Only in customise mode; applied after the
  drag has finished, since the views rebuild themselves when entries change.
*/
bool Drop(TActionManager &manager, const TItemPath &list, int index, const QMimeData *data);
//! Drags the entry at `path`; dropped off every bar, the entry is removed where allowed.
void DragItem(QWidget *source, TActionManager &manager, const TItemPath &path);
} // namespace ActionViews
