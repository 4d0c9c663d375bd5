/*
 * Lets the user edit a manager's bar entries. TCustomizeBars wraps the manager's TActionBars and
 * the bar widgets, which it finds by name through the lookup the caller passes in. It sends its
 * own Changed when the bars change and when a bar widget is shown or hidden. TCustomizeDlg builds
 * three pages whose controls write through that model. Each Changed while the dialog is visible
 * runs Refresh, which rewrites every control with m_refreshing set, so the control signals it sets
 * off are not written back. Showing the dialog turns the bars' customise mode on and hiding it
 * turns the mode off.
 */
#include "mainwindow/CustomizeDlg.h"

#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/HotKeys.h"
#include "images/FRImageList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDrag>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

// ActionMime carries the UTF-8 name of the dragged action, and an empty name for the separator
// row; ItemMime marks an entry moved from a bar or menu, and ActionViews::Drop tells the two
// apart.
const char *const TCustomizeDlg::ActionMime = "application/x-vexa-action";
const char *const TCustomizeDlg::ItemMime = "application/x-vexa-item";

namespace {

// On action-list rows this role holds the action's name; on bar-list rows it holds the bar entry's
// name.
const int kNameRole = Qt::UserRole + 1;
// Shared by the separator row of the action list and the separator entries of the item list.
const QString kSeparatorCaption = QStringLiteral("——— separator ———");

/*
    The action list is a source that keeps what it offers: an action or the
    separator dragged from it is a copy, so the row stays.
*/
class ActionListWidget : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    // The offered drop actions are ignored: only a copy is offered, so the source row is never
    // removed.
    void startDrag(Qt::DropActions) override
    {
        QListWidgetItem *row = currentItem();
        // With no current row nothing is dragged.
        if (!row)
            return;
        auto *data = new QMimeData;
        data->setData(QLatin1String(TCustomizeDlg::ActionMime), row->data(kNameRole).toString().toUtf8());
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        drag->setPixmap(row->icon().pixmap(16, 16));
        // exec runs the drag to its end; the drop target applies the drop only after that.
        drag->exec(Qt::CopyAction);
    }
};

// Separators show the shared separator caption; other entries show their display caption passed
// through StripHotKey.
QString CaptionOf(const TActionClientItem &item)
{
    return item.IsSeparator() ? kSeparatorCaption : StripHotKey(item.DisplayCaption());
}

} // namespace

// ---------------------------------------------------------------- the model the pages show

TCustomizeBars::TCustomizeBars(TActionManager &manager, std::function<QWidget *(const QString &)> barControl,
                               QObject *parent)
    : QObject(parent), m_manager(manager), m_barControl(std::move(barControl))
{
    // Any change the bars announce becomes the model's Changed, which the dialog turns into a
    // Refresh.
    connect(&Bars(), &TActionBars::Changed, this, &TCustomizeBars::Changed);
    // A bar shown or hidden from anywhere (the View menu's toggles) shows in the list at once.
    for (int i = 0; i < BarCount(); ++i)
        if (QWidget *control = Control(i))
            control->installEventFilter(this);
}

TActionBars &TCustomizeBars::Bars() const
{
    return m_manager.ActionBars();
}

// ShowToParent and HideToParent come with an explicit show or hide of the watched widget;
// returning false lets the event go on to it. Only the widgets found in the constructor are
// watched.
bool TCustomizeBars::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        emit Changed();
    return false;
}

int TCustomizeBars::BarCount() const
{
    return Bars().Count();
}

QString TCustomizeBars::BarName(int bar) const
{
    // An index out of range gives an empty name.
    return bar >= 0 && bar < BarCount() ? Bars()[bar].ActionBar : QString();
}

QWidget *TCustomizeBars::Control(int bar) const
{
    // The widget is looked up by the entry's ActionBar name; with no lookup function, or an index
    // out of range, there is no widget.
    return m_barControl && bar >= 0 && bar < BarCount() ? m_barControl(Bars()[bar].ActionBar) : nullptr;
}

QString TCustomizeBars::BarCaption(int bar) const
{
    const QWidget *control = Control(bar);
    // A bar with no widget is listed under its entry name.
    return control ? control->windowTitle() : BarName(bar);
}

bool TCustomizeBars::BarShown(int bar) const
{
    const QWidget *control = Control(bar);
    // isHidden reflects an explicit hide, so a bar still counts as shown while its window is
    // closed.
    return control && !control->isHidden();
}

bool TCustomizeBars::BarCanHide(int bar) const
{
    const QWidget *control = Control(bar);
    // Reads the AllowHiding property: false for the menu bar, true for toolbars. A widget without
    // that property gives an invalid value, which reads as false.
    return control && control->property("AllowHiding").toBool();
}

bool TCustomizeBars::IsToolBar(int bar) const
{
    return qobject_cast<const QToolBar *>(Control(bar)) != nullptr;
}

void TCustomizeBars::ShowBar(int bar, bool shown)
{
    // This also covers an index out of range or a missing widget, so Control(bar) below is never
    // null.
    if (!BarCanHide(bar))
        return;
    // Both the stored flag and the widget change. setVisible brings HideToParent or ShowToParent
    // to the event filter, which emits Changed.
    Bars()[bar].Visible = shown;
    Control(bar)->setVisible(shown);
}

TCaptionOptions TCustomizeBars::CaptionOption(int bar) const
{
    // An index out of range reads as coNone.
    return bar >= 0 && bar < BarCount() ? Bars()[bar].Items().CaptionOptions : TCaptionOptions::coNone;
}

void TCustomizeBars::SetCaptionOption(int bar, TCaptionOptions option)
{
    // Non-toolbars and an unchanged option return before NotifyChanged, so nothing is announced
    // for them.
    if (!IsToolBar(bar) || CaptionOption(bar) == option)
        return;
    Bars()[bar].Items().CaptionOptions = option;
    Bars().NotifyChanged();
}

void TCustomizeBars::ApplyCaptionOptionToToolBars(TCaptionOptions option)
{
    // Every toolbar gets the option, also those that already had it. Only one NotifyChanged
    // follows, after the loop.
    for (int i = 0; i < BarCount(); ++i)
        if (IsToolBar(i))
            Bars()[i].Items().CaptionOptions = option;
    Bars().NotifyChanged();
}

bool TCustomizeBars::CanReset() const
{
    // Resetting needs the design the manager keeps as its default bars.
    return m_manager.DefaultBars() != nullptr;
}

void TCustomizeBars::ResetBar(int bar)
{
    // The bar is named by its index; an index out of range passes an empty name.
    m_manager.ResetActionBar(BarName(bar));
}

bool TCustomizeBars::LargeIcons() const
{
    // One toolbar with large icons is enough to read true. With one small and one large toolbar,
    // SetLargeIcons(true) finds no change and leaves them mixed.
    for (int i = 0; i < BarCount(); ++i)
        if (IsToolBar(i) && !Bars()[i].Items().SmallIcons)
            return true;
    return false;
}

void TCustomizeBars::SetLargeIcons(bool on)
{
    if (LargeIcons() == on)
        return;
    for (int i = 0; i < BarCount(); ++i)
        if (IsToolBar(i))
            Bars()[i].Items().SmallIcons = !on;
    Bars().NotifyChanged();
}

TActionClients *TCustomizeBars::MenuBarItems() const
{
    // The first bar whose widget is a QMenuBar; its HideUnused flag is what the personalised-menus
    // option shows.
    for (int i = 0; i < BarCount(); ++i)
        if (qobject_cast<const QMenuBar *>(Control(i)))
            return &Bars()[i].Items();
    return nullptr;
}

bool TCustomizeBars::PersonalizedMenus() const
{
    const TActionClients *items = MenuBarItems();
    return items && items->HideUnused;
}

void TCustomizeBars::SetPersonalizedMenus(bool on)
{
    // This emits only the model's Changed, which refreshes the dialog; it does not go through the
    // bars' NotifyChanged.
    if (TActionClients *items = MenuBarItems(); items && items->HideUnused != on) {
        items->HideUnused = on;
        emit Changed();
    }
}

bool TCustomizeBars::ShowTips() const
{
    return Bars().ShowHints;
}

void TCustomizeBars::SetShowTips(bool on)
{
    if (Bars().ShowHints == on)
        return;
    // Like the personalised-menus flag, this goes out only as the model's Changed.
    Bars().ShowHints = on;
    emit Changed();
}

bool TCustomizeBars::ShortCutsInTips() const
{
    return Bars().HintShortCuts;
}

void TCustomizeBars::SetShortCutsInTips(bool on)
{
    if (Bars().HintShortCuts == on)
        return;
    // Unlike ShowHints, this change goes through NotifyChanged.
    Bars().HintShortCuts = on;
    Bars().NotifyChanged();
}

// ---------------------------------------------------------------- the dialog

TCustomizeDlg::TCustomizeDlg(TActionManager &manager, std::function<QWidget *(const QString &)> barControl,
                             QWidget *parent)
    : QDialog(parent), m_model(manager, std::move(barControl))
{
    setObjectName(QStringLiteral("CustomizeDlg"));
    setWindowTitle(QStringLiteral("Customize"));
    // Modeless, so the bars stay usable as drop targets while the dialog is open.
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    Tabs = new QTabWidget(this);
    layout->addWidget(Tabs);
    Tabs->addTab(BuildToolbarsPage(), QStringLiteral("Toolbars"));
    Tabs->addTab(BuildActionsPage(), QStringLiteral("Actions"));
    Tabs->addTab(BuildOptionsPage(), QStringLiteral("Options"));
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(close);
    resize(720, 440);

    // While hidden, changes are ignored; showEvent refreshes before the dialog appears.
    connect(&m_model, &TCustomizeBars::Changed, this, [this] {
        if (isVisible())
            Refresh();
    });
    // First fill of every control.
    Refresh();
}

QWidget *TCustomizeDlg::BuildToolbarsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    auto *barsLabel = new QLabel(QStringLiteral("&Toolbars:"), page);
    BarList = new QListWidget(page);
    BarList->setObjectName(QStringLiteral("BarList"));
    barsLabel->setBuddy(BarList);
    auto *captionLabel = new QLabel(QStringLiteral("&Caption options:"), page);
    CaptionOptions = new QComboBox(page);
    CaptionOptions->setObjectName(QStringLiteral("CaptionOptions"));
    CaptionOptions->addItems({QStringLiteral("None"), QStringLiteral("Selective"), QStringLiteral("All")});
    captionLabel->setBuddy(CaptionOptions);
    ApplyToAll = new QPushButton(QStringLiteral("A&pply caption option to all toolbars"), page);
    ResetBar = new QPushButton(QStringLiteral("&Reset to design"), page);
    auto *itemsLabel = new QLabel(QStringLiteral("&Entries of the selected bar:"), page);
    ItemList = new QListWidget(page);
    ItemList->setObjectName(QStringLiteral("ItemList"));
    ItemList->setIconSize(QSize(16, 16));
    itemsLabel->setBuddy(ItemList);
    MoveUp = new QPushButton(QStringLiteral("Move &up"), page);
    MoveDown = new QPushButton(QStringLiteral("Move &down"), page);
    RemoveItem = new QPushButton(QStringLiteral("Re&move"), page);
    AddAction = new QPushButton(QStringLiteral("&Add selected action"), page);
    AddSeparator = new QPushButton(QStringLiteral("Add &separator"), page);

    grid->addWidget(barsLabel, 0, 0);
    grid->addWidget(BarList, 1, 0, 3, 1);
    grid->addWidget(captionLabel, 4, 0);
    grid->addWidget(CaptionOptions, 5, 0);
    grid->addWidget(ApplyToAll, 6, 0);
    grid->addWidget(ResetBar, 7, 0);
    grid->addWidget(itemsLabel, 0, 1);
    grid->addWidget(ItemList, 1, 1, 6, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {MoveUp, MoveDown, RemoveItem, AddAction, AddSeparator})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 2, 6, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    // Refresh itself sets the current row, so the guard keeps it from calling itself again.
    connect(BarList, &QListWidget::currentRowChanged, this, [this] {
        if (!m_refreshing)
            Refresh();
    });
    // Refresh changes item text, data and flags, which also fire itemChanged; the guard keeps
    // those from reaching ShowBar.
    connect(BarList, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_refreshing)
            m_model.ShowBar(BarList->row(item), item->checkState() == Qt::Checked);
    });
    // The combo index and the TCaptionOptions value are used interchangeably here and in Refresh,
    // so the item order must follow the enum.
    connect(CaptionOptions, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_refreshing && index >= 0)
            m_model.SetCaptionOption(BarList->currentRow(), TCaptionOptions(index));
    });
    connect(ApplyToAll, &QPushButton::clicked, this,
            [this] { m_model.ApplyCaptionOptionToToolBars(TCaptionOptions(CaptionOptions->currentIndex())); });
    connect(ResetBar, &QPushButton::clicked, this, [this] { m_model.ResetBar(BarList->currentRow()); });
    connect(MoveUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(MoveDown, &QPushButton::clicked, this, [this] { MoveSelected(+1); });
    // After a removal the selection stays at the same index, or moves to the last row when the
    // last row went.
    connect(RemoveItem, &QPushButton::clicked, this, [this] {
        TActionBarItem *bar = SelectedBar();
        const int row = ItemList->currentRow();
        if (bar && m_model.Bars().RemoveItem(bar->Items(), row))
            ItemList->setCurrentRow(qMin(row, ItemList->count() - 1));
    });
    // A current row whose name finds no action is added as a separator.
    connect(AddAction, &QPushButton::clicked, this, [this] {
        if (ActionList->currentItem())
            AddToSelectedBar(SelectedAction(), SelectedAction() == nullptr);
    });
    connect(AddSeparator, &QPushButton::clicked, this, [this] { AddToSelectedBar(nullptr, true); });
    return page;
}

QWidget *TCustomizeDlg::BuildActionsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    auto *categoryLabel = new QLabel(QStringLiteral("Cate&gories:"), page);
    CategoryList = new QListWidget(page);
    CategoryList->setObjectName(QStringLiteral("CategoryList"));
    categoryLabel->setBuddy(CategoryList);
    auto *actionLabel = new QLabel(QStringLiteral("Act&ions (drag onto a bar):"), page);
    ActionList = new ActionListWidget(page);
    ActionList->setObjectName(QStringLiteral("ActionList"));
    // The list only gives: nothing can be dropped onto it.
    ActionList->setDragEnabled(true);
    ActionList->setDragDropMode(QAbstractItemView::DragOnly);
    ActionList->setIconSize(QSize(16, 16));
    actionLabel->setBuddy(ActionList);
    grid->addWidget(categoryLabel, 0, 0);
    grid->addWidget(CategoryList, 1, 0);
    grid->addWidget(actionLabel, 0, 1);
    grid->addWidget(ActionList, 1, 1);
    // Categories in the order of their first action, actions in list order.
    CategoryList->addItems(m_model.Manager().Categories());
    // Changing the category refills the action list.
    connect(CategoryList, &QListWidget::currentRowChanged, this, &TCustomizeDlg::FillActions);
    return page;
}

QWidget *TCustomizeDlg::BuildOptionsPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    PersonalizedMenus = new QCheckBox(QStringLiteral("Menus show &recently used commands first"), page);
    LargeIcons = new QCheckBox(QStringLiteral("&Large icons"), page);
    ShowTips = new QCheckBox(QStringLiteral("Show &tips on toolbars"), page);
    ShortCutsInTips = new QCheckBox(QStringLiteral("Show &shortcut keys in tips"), page);
    auto *animationLabel = new QLabel(QStringLiteral("&Menu animations:"), page);
    MenuAnimation = new QComboBox(page);
    MenuAnimation->addItems({QStringLiteral("(None)"), QStringLiteral("Unfold"), QStringLiteral("Fade")});
    animationLabel->setBuddy(MenuAnimation);
    for (QWidget *w : std::initializer_list<QWidget *>{PersonalizedMenus, LargeIcons, ShowTips, ShortCutsInTips,
                                                       animationLabel, MenuAnimation})
        column->addWidget(w);
    column->addStretch();

    // Each check box is paired with the model setter its toggled signal calls.
    const std::pair<QCheckBox *, void (TCustomizeBars::*)(bool)> boxes[] = {
        {PersonalizedMenus, &TCustomizeBars::SetPersonalizedMenus},
        {LargeIcons, &TCustomizeBars::SetLargeIcons},
        {ShowTips, &TCustomizeBars::SetShowTips},
        {ShortCutsInTips, &TCustomizeBars::SetShortCutsInTips},
    };
    for (const auto &[box, set] : boxes)
        connect(box, &QCheckBox::toggled, this, [this, set = set](bool on) {
            if (!m_refreshing)
                (m_model.*set)(on);
        });
    // Sets application-wide Qt effects and is neither stored in the model nor read back by
    // Refresh. Index 1 turns on menu unfolding and index 2 menu fading; 0 turns both off.
    // UI_General is switched on for any nonzero index and never switched off here.
    connect(MenuAnimation, &QComboBox::currentIndexChanged, this, [](int index) {
        if (index > 0)
            QApplication::setEffectEnabled(Qt::UI_General, true);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, index == 1);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, index == 2);
    });
    return page;
}

void TCustomizeDlg::Refresh()
{
    // Set for the whole run, so every control signal raised below is ignored by its handler.
    m_refreshing = true;
    // The bar list: one row per bar entry, checked while its bar shows.
    const int current = qBound(0, BarList->currentRow(), m_model.BarCount() - 1);
    // The current row was clamped above: with no selection (-1) and three bars it becomes 0.
    // Existing rows are reused and only the surplus rows at the end are deleted.
    while (BarList->count() > m_model.BarCount())
        delete BarList->takeItem(BarList->count() - 1);
    for (int i = 0; i < m_model.BarCount(); ++i) {
        QListWidgetItem *row = BarList->item(i);
        if (!row)
            row = new QListWidgetItem(BarList);
        row->setText(m_model.BarCaption(i));
        row->setData(kNameRole, m_model.BarName(i));
        // A bar that cannot hide is selectable but not checkable, and is always shown checked.
        row->setFlags(m_model.BarCanHide(i) ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable)
                                            : Qt::ItemIsSelectable);
        row->setCheckState(m_model.BarShown(i) || !m_model.BarCanHide(i) ? Qt::Checked : Qt::Unchecked);
    }
    // Emits currentRowChanged, which the guard ignores.
    BarList->setCurrentRow(current);

    // The caption option is the selected bar's; only toolbars have one to choose.
    const bool toolBar = m_model.IsToolBar(current);
    CaptionOptions->setCurrentIndex(int(m_model.CaptionOption(current)));
    CaptionOptions->setEnabled(toolBar);
    ApplyToAll->setEnabled(toolBar);
    ResetBar->setEnabled(m_model.CanReset());

    PersonalizedMenus->setChecked(m_model.PersonalizedMenus());
    LargeIcons->setChecked(m_model.LargeIcons());
    ShowTips->setChecked(m_model.ShowTips());
    ShortCutsInTips->setChecked(m_model.ShortCutsInTips());
    // The first category is selected only once, which runs FillActions through its signal.
    if (CategoryList->currentRow() < 0 && CategoryList->count() > 0)
        CategoryList->setCurrentRow(0);
    RefreshItems();
    m_refreshing = false;
}

void TCustomizeDlg::RefreshItems()
{
    // The row index survives the rebuild, clamped to the new last row; -1 stays -1.
    const int current = ItemList->currentRow();
    ItemList->clear();
    TActionBarItem *bar = SelectedBar();
    if (!bar)
        return;
    const TActionClients &items = bar->Items();
    const TActionManager &manager = m_model.Manager();
    for (int i = 0; i < items.Count(); ++i) {
        auto *row = new QListWidgetItem(CaptionOf(items[i]), ItemList);
        // An entry gets an icon only when the manager has an image list and the entry has an image
        // index.
        if (manager.Images && items[i].ImageIndex >= 0)
            row->setIcon(manager.Images->Icon(items[i].ImageIndex));
    }
    ItemList->setCurrentRow(qMin(current, ItemList->count() - 1));
    // Remove is enabled by the caDelete flag of the whole bar entry, not of the selected row.
    RemoveItem->setEnabled(bar->ChangesAllowed & caDelete);
}

TActionBarItem *TCustomizeDlg::SelectedBar() const
{
    // The bar entry is found again by the name of the current row, on each call.
    return m_model.Bars().FindBar(m_model.BarName(BarList->currentRow()));
}

TCustomAction *TCustomizeDlg::SelectedAction() const
{
    QListWidgetItem *item = ActionList->currentItem();
    return item ? m_model.Manager().FindAction(item->data(kNameRole).toString()) : nullptr;
}

// Lists the current category's actions in the manager's list order, then always appends one
// separator row whose name is empty.
void TCustomizeDlg::FillActions()
{
    ActionList->clear();
    QListWidgetItem *category = CategoryList->currentItem();
    if (!category)
        return;
    const TActionManager &manager = m_model.Manager();
    for (TCustomAction *action : manager.ActionList()) {
        if (action->Category() != category->text())
            continue;
        auto *item = new QListWidgetItem(StripHotKey(action->Caption()), ActionList);
        item->setData(kNameRole, action->Name());
        if (manager.Images && action->ImageIndex() >= 0)
            item->setIcon(manager.Images->Icon(action->ImageIndex()));
    }
    auto *separator = new QListWidgetItem(kSeparatorCaption, ActionList);
    separator->setData(kNameRole, QString());
}

void TCustomizeDlg::AddToSelectedBar(TCustomAction *action, bool separator)
{
    TActionBarItem *bar = SelectedBar();
    if (!bar || (!action && !separator))
        return;
    // New entries go after the selected row (row 2 gives 3), or at the end when no row is selected
    // (5 entries give 5).
    const int at = ItemList->currentRow() < 0 ? bar->Items().Count() : ItemList->currentRow() + 1;
    if (separator)
        m_model.Bars().InsertSeparator(bar->Items(), at);
    else
        m_model.Bars().InsertAction(bar->Items(), at, action);
    // Selects the entry just added.
    ItemList->setCurrentRow(at);
}

void TCustomizeDlg::MoveSelected(int delta)
{
    TActionBarItem *bar = SelectedBar();
    const int row = ItemList->currentRow();
    const int to = row + delta;
    // Moving the first row up or the last row down does nothing.
    if (!bar || row < 0 || to < 0 || to >= bar->Items().Count())
        return;
    // Moving down passes to + 1 (row 1 down passes 3); moving up passes to (row 2 up passes 1).
    // Either way the dialog then selects row to.
    if (m_model.Bars().MoveItem(bar->Items(), row, bar->Items(), delta > 0 ? to + 1 : to))
        ItemList->setCurrentRow(to);
}

void TCustomizeDlg::keyPressEvent(QKeyEvent *event)
{
    // A focused button presses itself on Enter; anywhere else Enter presses nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted and not passed on, so QDialog's default-button handling never sees Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TCustomizeDlg::showEvent(QShowEvent *event)
{
    // Refresh comes first, because changes made while the dialog was hidden were not shown.
    Refresh();
    m_model.Bars().SetCustomizing(true);
    QDialog::showEvent(event);
}

void TCustomizeDlg::hideEvent(QHideEvent *event)
{
    // Every way of hiding the dialog, the Close button included, ends customise mode.
    m_model.Bars().SetCustomizing(false);
    QDialog::hideEvent(event);
}
