/*
 * Gives the toolkit's accessibility layer custom interfaces for the entries of the program's
 * action menus, its main menu bar and the buttons of its action toolbars. Factory picks the
 * interface from the object's kind and where it sits, and InstallAccessibility registers that
 * factory. For both kinds of interface, shortcut and tool-tip text come from the action manager's
 * entry for the row: ManagerOf finds the manager behind the view, and EntryOf finds the entry
 * through ActionViews::PathOfRow. Everything else (text, checked, enabled, geometry) is read live
 * from the QAction or the button on each query.
 */
#include "mainwindow/Accessibility.h"

#include "actions/ActnBars.h"
#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/HotKeys.h"
#include "mainwindow/ActionBarViews.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>

namespace ActionViews {

// Empty when the bars hide hints or the entry has no action; otherwise the full tool tip with
// shortcut when HintShortCuts is set, or just the short part of the action's hint.
QString ShownToolTip(const TActionManager &manager, const TActionClientItem &item)
{
    const TActionBars &bars = manager.ActionBars();
    if (!bars.ShowHints || !item.Action)
        return QString();
    return bars.HintShortCuts ? ActionToolTip(*item.Action) : GetShortHint(item.Action->Hint());
}

} // namespace ActionViews

namespace {

// The manager and entry behind a row of a menu, the menu bar or a toolbar.
TActionManager *ManagerOf(const QWidget *view)
{
    // Tries the three view kinds in turn; any other widget, or null, gives no manager.
    if (auto *menu = qobject_cast<const TActionMenu *>(view))
        return menu->ActionManager();
    if (auto *bar = qobject_cast<const TActionMainMenuBar *>(view))
        return bar->ActionManager();
    if (auto *toolBar = qobject_cast<const TActionToolBar *>(view))
        return toolBar->ActionManager();
    return nullptr;
}

const TActionClientItem *EntryOf(const QWidget *view, const QAction *row)
{
    TActionManager *manager = ManagerOf(view);
    // The entry is found by the row's path in the manager's action bars; no manager means no
    // entry.
    return manager ? manager->ActionBars().Item(ActionViews::PathOfRow(row)) : nullptr;
}

QString ShortCutOf(const QWidget *view, const QAction *row)
{
    const TActionClientItem *item = EntryOf(view, row);
    // Only a leaf entry set to show its shortcut gives text; an entry with sub-items gives none
    // even if it has a shortcut.
    return item && !item->HasItems() && item->ShowShortCut ? ShortCutToText(item->ShortCut) : QString();
}

/*
    An entry of a menu or of the menu bar. The toolkit's own reads a
    shortcut only from a registered key sequence, and the program registers
    none: its dispatcher owns the keys.
*/
class TMenuRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TMenuRowAccessible(QWidget *owner, QAction *row) : m_owner(owner), m_row(row) {}

    bool isValid() const override { return m_owner && m_row; }
    QObject *object() const override { return m_row; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface *child(int index) const override
    {
        // A row that opens a submenu has exactly one child, the submenu itself, at index 0; every
        // other row has none.
        return index == 0 && m_row && m_row->menu() ? QAccessible::queryAccessibleInterface(m_row->menu()) : nullptr;
    }
    int childCount() const override { return m_row && m_row->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_row && m_row->menu() && child->object() == m_row->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect r;
        if (auto *menu = qobject_cast<QMenu *>(m_owner))
            r = menu->actionGeometry(m_row);
        else if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
            r = bar->actionGeometry(m_row);
        // actionGeometry is relative to the owner, so the rectangle is moved to screen
        // coordinates; an owner that is neither a menu nor a menu bar gives an empty rectangle at
        // its origin.
        return r.translated(m_owner->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        return m_row && m_row->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || m_row->isSeparator())
            return QString();
        switch (t) {
        case QAccessible::Name:
            return StripHotKey(m_row->text());
        case QAccessible::Accelerator: {
            // The shortcut where the entry has one, else its access key: with Alt on the menu bar,
            // alone inside an open menu.
            const QString shortCut = ShortCutOf(m_owner, m_row);
            const QChar key = HotKeyOf(m_row->text());
            // An entry with shortcut Ctrl+S reports "Ctrl+S"; one without a shortcut whose text
            // marks F as its access key reports "Alt+F" on the menu bar and "F" inside a menu;
            // with neither, it reports an empty string.
            if (!shortCut.isEmpty() || key.isNull())
                return shortCut;
            return qobject_cast<QMenuBar *>(m_owner) ? QStringLiteral("Alt+") + key : QString(key);
        }
        default:
            return QString();  // menus show no tool tips: nothing to describe
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.disabled = !m_row->isEnabled();
        // A row counts as hidden when either the row or the whole menu is hidden.
        s.invisible = !m_row->isVisible() || !m_owner->isVisible();
        s.checkable = m_row->isCheckable();
        s.checked = m_row->isChecked();
        s.hasPopup = m_row->menu() != nullptr;
        const QAction *active = nullptr;
        if (auto *menu = qobject_cast<QMenu *>(m_owner))
            active = menu->activeAction();
        else if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
            active = bar->activeAction();
        // The owner's active row is reported as focused, selected and hot-tracked at once; every
        // other row is reported as none of these.
        s.focused = s.selected = s.hotTracked = active == m_row;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!isValid() || m_row->isSeparator() || !m_row->isEnabled())
            return {};
        // Exactly one action is offered: show-menu for a row with a submenu, press for any other
        // row, and none for separators or disabled rows.
        return {m_row->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!isValid() || !m_row->isEnabled())
            return;
        // A name that does not match the row's kind is ignored. Show-menu opens the submenu by
        // making the row active in its owner.
        if (name == pressAction() && !m_row->menu()) {
            m_row->trigger();
        } else if (name == showMenuAction() && m_row->menu()) {
            if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
                bar->setActiveAction(m_row);
            else if (auto *menu = qobject_cast<QMenu *>(m_owner))
                menu->setActiveAction(m_row);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        // Only the press action has a key binding, and only when the entry shows a shortcut.
        const QString shortCut = isValid() && name == pressAction() ? ShortCutOf(m_owner, m_row) : QString();
        return shortCut.isEmpty() ? QStringList() : QStringList{shortCut};
    }

private:
    // Guarded pointers turn null when the menu or the action is destroyed, so isValid fails and
    // every method stops before touching them.
    QPointer<QWidget> m_owner;
    QPointer<QAction> m_row;
};

// A button of a toolbar: its description is the tool tip it shows, nothing when it shows none.
class TBarButtonAccessible : public QAccessibleWidget
{
public:
    // A button whose action carries a menu gets the ButtonMenu role; any other button gets Button.
    explicit TBarButtonAccessible(QToolButton *button)
        : QAccessibleWidget(button, button->defaultAction() && button->defaultAction()->menu() ? QAccessible::ButtonMenu
                                                                                                 : QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto *button = static_cast<QToolButton *>(widget());
        if (t == QAccessible::Description) {
            // The toolbar is the button's parent, and the button's action is looked up like a menu
            // row; the description follows the same hint settings as the tool tip.
            const TActionClientItem *item = EntryOf(button->parentWidget(), button->defaultAction());
            TActionManager *manager = ManagerOf(button->parentWidget());
            return item && manager ? ActionViews::ShownToolTip(*manager, *item) : QString();
        }
        if (t == QAccessible::Accelerator)
            return ShortCutOf(button->parentWidget(), button->defaultAction());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        auto *button = static_cast<QToolButton *>(widget());
        s.checkable = button->isCheckable();
        s.checked = button->isChecked();
        s.pressed = button->isDown();
        // A popup is counted whether the menu belongs to the button itself or to its action.
        s.hasPopup = button->menu() || (button->defaultAction() && button->defaultAction()->menu());
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(state().hasPopup ? showMenuAction() : pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        auto *button = static_cast<QToolButton *>(widget());
        if (!button->isEnabled())
            return;
        if (name == pressAction())
            button->click();
        else if (name == showMenuAction())
            button->showMenu();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    // An action with a non-empty bar path belongs to the action bars; it gets an interface from
    // the first action menu or main menu bar that shows it, and no interface if none shows it.
    if (auto *row = qobject_cast<QAction *>(object); row && !ActionViews::PathOfRow(row).Bar.isEmpty()) {
        for (QObject *owner : row->associatedObjects())
            if (qobject_cast<TActionMenu *>(owner) || qobject_cast<TActionMainMenuBar *>(owner))
                return new TMenuRowAccessible(static_cast<QWidget *>(owner), row);
        return nullptr;
    }
    // Only buttons placed directly on an action toolbar and driven by an action get the custom
    // interface.
    if (auto *button = qobject_cast<QToolButton *>(object);
        button && qobject_cast<TActionToolBar *>(button->parentWidget()) && button->defaultAction())
        return new TBarButtonAccessible(button);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // A function-local static is initialised once, so repeated calls install the factory only
    // once.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}
