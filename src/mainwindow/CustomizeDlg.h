// The customise dialog: which bars show, what stands on them, and how they look.
#pragma once

#include "actions/ActnBars.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class TActionManager;
class TCustomAction;

/*!
  What the customise dialog shows and changes: one manager's bar entries
  and the controls that show them. Every page of the dialog reads from here
  and changes through here. Any change, wherever it comes from (an entry
  dragged on a bar, a bar shown or hidden from the View menu, a reset), is
  announced by Changed(), after which the pages show the model as it is.
*/
class TCustomizeBars : public QObject
{
    Q_OBJECT
public:
    //! `barControl` gives the control of a bar entry by its name.
    TCustomizeBars(TActionManager &manager, std::function<QWidget *(const QString &)> barControl,
                   QObject *parent = nullptr);

    TActionManager &Manager() const { return m_manager; }
    TActionBars &Bars() const;

    // The bar entries, by their position.
    int BarCount() const;
    QString BarName(int bar) const;
    //! The caption the bar is listed under: its control's caption.
    QString BarCaption(int bar) const;
    bool BarShown(int bar) const;
    //! Whether the bar may be hidden; the menu bar may not.
    bool BarCanHide(int bar) const;
    //! Toolbars take caption options and large icons; the menu bar always shows captions.
    bool IsToolBar(int bar) const;
    //! Shows or hides a bar, and keeps that in its entry (and so in the layout file).
    void ShowBar(int bar, bool shown);

    TCaptionOptions CaptionOption(int bar) const;
    void SetCaptionOption(int bar, TCaptionOptions option);
    void ApplyCaptionOptionToToolBars(TCaptionOptions option);
    //! A bar can be put back to its design once a layout file was read at start.
    bool CanReset() const;
    void ResetBar(int bar);

    //! Large toolbar pictures: the toolbars' lists without SmallIcons, as the layout file keeps them.
    bool LargeIcons() const;
    void SetLargeIcons(bool on);
    //! Menus that fold rarely used entries away: the menu bar's HideUnused.
    bool PersonalizedMenus() const;
    void SetPersonalizedMenus(bool on);
    bool ShowTips() const;
    void SetShowTips(bool on);
    bool ShortCutsInTips() const;
    void SetShortCutsInTips(bool on);

signals:
    void Changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Control(int bar) const;
    TActionClients *MenuBarItems() const;
    TActionManager &m_manager;
    std::function<QWidget *(const QString &)> m_barControl;
};

/*!
  Works on one manager's bar entries. Not modal: while it is open every bar
  of the manager is in customise mode (its entries can be dragged), and
  every change applies at once. Everything the mouse does here has a
  keyboard way too (the arrangement list with its buttons). No button acts
  on Enter unless it has the focus.
*/
class TCustomizeDlg : public QDialog
{
    Q_OBJECT
public:
    //! `barControl` gives the widget of a bar entry by its name.
    TCustomizeDlg(TActionManager &manager, std::function<QWidget *(const QString &)> barControl,
                  QWidget *parent = nullptr);

    QTabWidget *Tabs = nullptr;
    // Toolbars
    QListWidget *BarList = nullptr;
    QComboBox *CaptionOptions = nullptr;
    QPushButton *ApplyToAll = nullptr;
    QPushButton *ResetBar = nullptr;
    QListWidget *ItemList = nullptr;
    QPushButton *MoveUp = nullptr;
    QPushButton *MoveDown = nullptr;
    QPushButton *RemoveItem = nullptr;
    QPushButton *AddAction = nullptr;
    QPushButton *AddSeparator = nullptr;
    // Actions
    QListWidget *CategoryList = nullptr;
    QListWidget *ActionList = nullptr;
    // Options
    QCheckBox *PersonalizedMenus = nullptr;
    QCheckBox *LargeIcons = nullptr;
    QCheckBox *ShowTips = nullptr;
    QCheckBox *ShortCutsInTips = nullptr;
    QComboBox *MenuAnimation = nullptr;

    //! What the pages show.
    TCustomizeBars &Model() { return m_model; }
    //! The bar entry selected in the bar list.
    TActionBarItem *SelectedBar() const;
    //! The action selected in the action list (null for the separator or none).
    TCustomAction *SelectedAction() const;

    static const char *const ActionMime;  //!< drag data: an action's name, empty for a separator
    static const char *const ItemMime;    //!< drag data: the entry's path (TItemPath::ToString)

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *BuildToolbarsPage();
    QWidget *BuildActionsPage();
    QWidget *BuildOptionsPage();
    //! Shows the model as it is, keeping the user's selections.
    void Refresh();
    void RefreshItems();
    void FillActions();
    void AddToSelectedBar(TCustomAction *action, bool separator);
    void MoveSelected(int delta);

    TCustomizeBars m_model;
    bool m_refreshing = false;
};
