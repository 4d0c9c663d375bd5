#include "mainwindow/ActionBarViews.h"

#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/HotKeys.h"
#include "actions/IdleUpdate.h"
#include "images/FRImageList.h"
#include "mainwindow/Accessibility.h"
#include "mainwindow/CustomizeDlg.h"
#include "mainwindow/MenuKeyCues.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>

namespace {
// The path of the entry a row shows, as text, and whether the row shows its caption.
const char *const kPathProperty = "vexaPath";
const char *const kShowCaptionProperty = "vexaShowCaption";

/*
    The bars' colour map. HighlightColor, a light warm grey with the normal
    text on it, marks the chosen menu entry and a checked button;
    BtnSelectedColor, the button face, is what a button under the mouse
    shows (the program's style draws flat buttons on the palette's button
    colour). UnusedColor, the same grey, would mark rarely used entries,
    which this program never folds away, so nothing shows it.
*/
const QColor kHighlightColor(0xE2, 0xE1, 0xDB);

void ApplyColorMap(QWidget *bar)
{
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Highlight, kHighlightColor);
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::WindowText));
    bar->setPalette(palette);
}

bool CarriesEntry(const QMimeData *data)
{
    return data && (data->hasFormat(QLatin1String(TCustomizeDlg::ActionMime))
                    || data->hasFormat(QLatin1String(TCustomizeDlg::ItemMime)));
}

// An action from the customise dialog is a copy of a source that keeps it; an entry moves.
Qt::DropAction DropActionFor(const QMimeData *data)
{
    return data->hasFormat(QLatin1String(TCustomizeDlg::ActionMime)) ? Qt::CopyAction : Qt::MoveAction;
}

// Where a row stands in its view; the three kinds of view share no base that has it.
QRect RowRect(const QWidget *view, QAction *row)
{
    if (auto *bar = qobject_cast<const QMenuBar *>(view))
        return bar->actionGeometry(row);
    if (auto *menu = qobject_cast<const QMenu *>(view))
        return menu->actionGeometry(row);
    if (auto *toolBar = qobject_cast<const QToolBar *>(view))
        return toolBar->actionGeometry(row);
    return {};
}

// Takes a view's rows away; the rows it made go too, a row with a menu together with its menu.
void ClearRows(QWidget *view)
{
    const QList<QAction *> rows = view->actions();
    for (QAction *row : rows) {
        view->removeAction(row);
        if (QMenu *menu = row->menu())
            menu->deleteLater();
        else if (row->parent() == view)
            delete row;
    }
}

// The row under a point of a view, or of one of a toolbar's buttons.
QAction *RowAt(QWidget *widget, const QPoint &pos)
{
    if (auto *button = qobject_cast<QToolButton *>(widget))
        return button->defaultAction();
    if (auto *bar = qobject_cast<QMenuBar *>(widget))
        return bar->actionAt(pos);
    if (auto *menu = qobject_cast<QMenu *>(widget))
        return menu->actionAt(pos);
    return nullptr;
}
} // namespace

/*!
  What the mouse does to the entries of one view (a bar or a menu) while
  its manager is in customise mode: a press and a move of the platform's
  drag distance drags the entry; a press and release without that move is a
  click, which opens the entry's menu if it has one and executes nothing;
  the view takes entries and actions dropped on it. Outside customise mode
  it lets every event through.
*/
class TCustomizeGestures : public QObject
{
public:
    TCustomizeGestures(QWidget *view, TActionManager *manager, TItemPath list, Qt::Orientation orientation)
        : QObject(view), m_view(view), m_manager(manager), m_list(std::move(list)), m_orientation(orientation)
    {
        view->setAcceptDrops(true);
        view->installEventFilter(this);
    }
    //! A child that takes mouse presses itself (a toolbar's button) is watched too.
    void Watch(QWidget *child) { child->installEventFilter(this); }
    void SetList(const TItemPath &list) { m_list = list; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int InsertIndexAt(const QPoint &pos) const;
    void Click(QWidget *widget, QAction *row);

    QWidget *m_view;
    QPointer<TActionManager> m_manager;
    TItemPath m_list;
    Qt::Orientation m_orientation;
    QPointer<QWidget> m_pressed;
    QPoint m_pressPos;
};

int TCustomizeGestures::InsertIndexAt(const QPoint &pos) const
{
    const QList<QAction *> rows = m_view->actions();
    const bool across = m_orientation == Qt::Horizontal;
    for (int i = 0; i < rows.size(); ++i) {
        const QRect r = RowRect(m_view, rows[i]);
        if (r.isEmpty())
            continue;
        const int at = across ? pos.x() : pos.y();
        if (at < (across ? r.center().x() : r.center().y()))
            return i;
        if (at <= (across ? r.right() : r.bottom()))
            return i + 1;
    }
    return int(rows.size());
}

void TCustomizeGestures::Click(QWidget *widget, QAction *row)
{
    if (!row || !row->menu())
        return;
    if (auto *bar = qobject_cast<QMenuBar *>(widget))
        bar->setActiveAction(row);
    else if (auto *menu = qobject_cast<QMenu *>(widget))
        menu->setActiveAction(row);
    else if (auto *button = qobject_cast<QToolButton *>(widget))
        button->showMenu();
}

bool TCustomizeGestures::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    // The manager may go before its views when the window is taken down.
    if (!m_manager || !m_manager->ActionBars().Customizing() || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (watched != m_view || !CarriesEntry(drag->mimeData()))
            return false;
        drag->setDropAction(DropActionFor(drag->mimeData()));
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (watched != m_view)
            return false;
        if (ActionViews::Drop(*m_manager, m_list, InsertIndexAt(drop->position().toPoint()), drop->mimeData())) {
            drop->setDropAction(DropActionFor(drop->mimeData()));
            drop->accept();
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        m_pressed = widget;
        m_pressPos = mouse->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Without a press, moving only highlights (and opens submenus), as outside customise mode.
        if (m_pressed != widget || !(mouse->buttons() & Qt::LeftButton))
            return false;
        if ((mouse->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_pressed = nullptr;
        const TItemPath path = ActionViews::PathOfRow(RowAt(widget, m_pressPos));
        if (!path.Bar.isEmpty())
            ActionViews::DragItem(widget, *m_manager, path);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool click = m_pressed == widget;
        m_pressed = nullptr;
        if (click)
            Click(widget, RowAt(widget, static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;
    }
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

namespace ActionViews {

TItemPath PathOfRow(const QAction *row)
{
    return row ? TItemPath::FromString(row->property(kPathProperty).toString()) : TItemPath{};
}

QAction *MakeRow(TActionManager &manager, const TItemPath &path, QWidget *owner, bool showCaption)
{
    TActionClientItem *item = manager.ActionBars().Item(path);
    if (!item)
        return nullptr;
    QAction *row = nullptr;
    if (item->IsSeparator()) {
        row = new QAction(owner);
        row->setSeparator(true);
    } else if (item->HasItems() || !item->Action) {
        row = (new TActionMenu(&manager, path, owner))->menuAction();
    } else {
        row = new QAction(owner);
        QObject::connect(row, &QAction::triggered, &manager, [&manager, path] { Choose(manager, path); });
    }
    row->setProperty(kPathProperty, path.ToString());
    row->setProperty(kShowCaptionProperty, showCaption);
    if (item->IsSeparator())
        return row;
    Sync(*row, *item, manager, showCaption);
    if (TCustomAction *action = item->Action.data())
        QObject::connect(action, &TCustomAction::Changed, row, [row, &manager] { Resync(*row, manager); });
    return row;
}

void Resync(QAction &row, TActionManager &manager)
{
    if (const TActionClientItem *item = manager.ActionBars().Item(PathOfRow(&row)); item && !item->IsSeparator())
        Sync(row, *item, manager, row.property(kShowCaptionProperty).toBool());
}

void Choose(TActionManager &manager, const TItemPath &path)
{
    TActionClientItem *item = manager.ActionBars().Item(path);
    QPointer<TCustomAction> action = item ? item->Action.data() : nullptr;
    if (!action)
        return;
    manager.ActionBars().CountUse(*item);
    action->Execute();
}

void Sync(QAction &row, const TActionClientItem &item, const TActionManager &manager, bool showCaption)
{
    const TCustomAction *action = item.Action.data();
    const QString caption = item.DisplayCaption();
    row.setText(caption);
    // Qt derives tool tips and icon texts from the caption; ours come from the hint or nowhere.
    row.setIconText(showCaption ? caption : QString());
    const int image = item.ShowGlyph ? item.ImageIndex : -1;
    row.setIcon(manager.Images && image >= 0 ? manager.Images->Icon(image) : QIcon());
    row.setVisible(item.Visible && (!action || action->Visible()));
    if (!action) {
        row.setEnabled(true);
        row.setStatusTip(QString());
        row.setToolTip(QString());
        return;
    }
    // In customise mode every entry can be taken hold of, whatever its action's state.
    row.setEnabled(action->Enabled() || manager.ActionBars().Customizing());
    row.setCheckable(action->Checked() || action->AutoCheck());
    row.setChecked(action->Checked());
    row.setStatusTip(GetLongHint(action->Hint()));
    row.setToolTip(manager.ActionBars().HintShortCuts ? ActionToolTip(*action) : GetShortHint(action->Hint()));
}

bool Drop(TActionManager &manager, const TItemPath &list, int index, const QMimeData *data)
{
    if (!manager.ActionBars().Customizing() || !CarriesEntry(data))
        return false;
    const bool isAction = data->hasFormat(QLatin1String(TCustomizeDlg::ActionMime));
    const QString action = QString::fromUtf8(data->data(QLatin1String(TCustomizeDlg::ActionMime)));
    const TItemPath source = TItemPath::FromString(QString::fromUtf8(data->data(QLatin1String(TCustomizeDlg::ItemMime))));
    if (!isAction && source.IsList())
        return false;
    QPointer<TActionManager> guard(&manager);
    QTimer::singleShot(0, &manager, [guard, list, index, action, source, isAction] {
        TActionBars &bars = guard->ActionBars();
        TActionClients *target = bars.List(list);
        if (!target)
            return;
        if (isAction) {
            if (action.isEmpty())
                bars.InsertSeparator(*target, index);
            else
                bars.InsertAction(*target, index, guard->FindAction(action));
        } else if (TActionClients *from = bars.List(source.Parent())) {
            bars.MoveItem(*from, source.Indexes.constLast(), *target, index);
        }
    });
    return true;
}

void DragItem(QWidget *source, TActionManager &manager, const TItemPath &path)
{
    auto *data = new QMimeData;
    data->setData(QLatin1String(TCustomizeDlg::ItemMime), path.ToString().toUtf8());
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    if (auto *button = qobject_cast<QToolButton *>(source))
        drag->setPixmap(button->grab());
    QPointer<TActionManager> guard(&manager);
    if (drag->exec(Qt::MoveAction) == Qt::IgnoreAction && guard) {
        // Dropped off every bar: the entry goes, where its bar allows it.
        QTimer::singleShot(0, guard, [guard, path] {
            if (TActionClients *list = guard->ActionBars().List(path.Parent()))
                guard->ActionBars().RemoveItem(*list, path.Indexes.constLast());
        });
    }
}

} // namespace ActionViews

// ---------------------------------------------------------------- menus

TActionMenu::TActionMenu(TActionManager *manager, const TItemPath &list, QWidget *parent)
    : QMenu(parent), m_manager(manager), m_list(list)
{
    // Update the actions of the menu each time it opens, then draw its rows from them.
    connect(this, &QMenu::aboutToShow, this, &TActionMenu::Rebuild);
    ApplyColorMap(this);
    new TCustomizeGestures(this, manager, list, Qt::Vertical);
}

TActionClients *TActionMenu::Items() const
{
    return m_manager->ActionBars().List(m_list);
}

TActionClientItem *TActionMenu::ItemOf(const QAction *row) const
{
    return m_manager->ActionBars().Item(ActionViews::PathOfRow(row));
}

void TActionMenu::Rebuild()
{
    ClearRows(this);
    TActionClients *items = Items();
    if (!items)
        return;
    QStringList captions;
    for (int i = 0; i < items->Count(); ++i) {
        TActionClientItem &item = (*items)[i];
        if (item.Action)
            item.Action->Update();
        captions << (item.IsSeparator() ? QStringLiteral("-") : item.DisplayCaption());
    }
    if (items->AutoHotKeys)
        captions = AutoHotKeys(captions);

    m_shortcutWidth = 0;
    for (int i = 0; i < items->Count(); ++i) {
        QAction *row = ActionViews::MakeRow(*m_manager, m_list.Child(i), this, true);
        addAction(row);
        const TActionClientItem &item = (*items)[i];
        if (item.IsSeparator())
            continue;
        row->setText(captions[i]);
        if (item.ShowShortCut && item.ShortCut)
            m_shortcutWidth = qMax(m_shortcutWidth, fontMetrics().horizontalAdvance(ShortCutToText(item.ShortCut)));
    }
    if (m_shortcutWidth)
        m_shortcutWidth += fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4;
}

void TActionMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    if (!TMenuKeyCues::Instance().Shown())
        option->text = HideHotKey(option->text);
    const TActionClientItem *item = ItemOf(action);
    if (!item || item->HasItems() || !item->ShowShortCut || !item->ShortCut)
        return;
    // The shortcut column is drawn from the item's data; the Qt action has no shortcut.
    option->text += QLatin1Char('\t') + ShortCutToText(item->ShortCut);
    option->reservedShortcutWidth = qMax(option->reservedShortcutWidth, m_shortcutWidth);
}

// ---------------------------------------------------------------- menu bar

TActionMainMenuBar::TActionMainMenuBar(TActionManager *manager, QWidget *parent)
    : QMenuBar(parent), m_manager(manager)
{
    setObjectName(QStringLiteral("MenuBarTest"));
    setWindowTitle(QStringLiteral("MenuBarTest"));
    setNativeMenuBar(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    ApplyColorMap(this);
    TMenuKeyCues::Instance();
    InstallAccessibility();
    new TCustomizeGestures(this, manager, TItemPath{objectName(), {}}, Qt::Horizontal);
    connect(&manager->ActionBars(), &TActionBars::Changed, this, &TActionMainMenuBar::Rebuild);
    connect(&manager->ActionBars(), &TActionBars::CustomizingChanged, this, [this] {
        for (QAction *row : actions())
            ActionViews::Resync(*row, *m_manager);
    });
}

void TActionMainMenuBar::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenuBar::initStyleOption(option, action);
    if (!TMenuKeyCues::Instance().Shown())
        option->text = HideHotKey(option->text);
}

TActionBarItem *TActionMainMenuBar::BarItem() const
{
    return m_manager->ActionBars().FindBar(objectName());
}

void TActionMainMenuBar::Rebuild()
{
    ClearRows(this);
    TActionBarItem *bar = BarItem();
    if (!bar)
        return;
    const TItemPath list{objectName(), {}};
    for (int i = 0; i < bar->Items().Count(); ++i)
        addAction(ActionViews::MakeRow(*m_manager, list.Child(i), this, true));
}

void TActionMainMenuBar::SetMDIArea(QMdiArea *area)
{
    m_mdiArea = area;
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (window)
            window->installEventFilter(this);
        UpdateMDIControls();
    });
}

bool TActionMainMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    if (qobject_cast<QMdiSubWindow *>(watched)
        && (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Close
            || event->type() == QEvent::Destroy || event->type() == QEvent::WindowTitleChange))
        QMetaObject::invokeMethod(this, &TActionMainMenuBar::UpdateMDIControls, Qt::QueuedConnection);
    return QMenuBar::eventFilter(watched, event);
}

void TActionMainMenuBar::UpdateMDIControls()
{
    if (m_updatingControls)
        return;
    m_updatingControls = true;
    QMdiSubWindow *current = m_mdiArea ? m_mdiArea->currentSubWindow() : nullptr;
    QMdiSubWindow *maximized = current && current->isMaximized() && current->isVisible() ? current : nullptr;
    // A window that is no longer maximised gets its own title bar back.
    if (m_maximized && m_maximized != maximized && (m_maximized->windowFlags() & Qt::FramelessWindowHint)) {
        const Qt::WindowStates state = m_maximized->windowState();
        m_maximized->setWindowFlag(Qt::FramelessWindowHint, false);
        m_maximized->setWindowState(state);
        m_maximized->show();
    }
    m_maximized = maximized;
    delete cornerWidget(Qt::TopLeftCorner);
    delete cornerWidget(Qt::TopRightCorner);
    setCornerWidget(nullptr, Qt::TopLeftCorner);
    setCornerWidget(nullptr, Qt::TopRightCorner);
    if (maximized) {
        if (!(maximized->windowFlags() & Qt::FramelessWindowHint)) {
            maximized->setWindowFlag(Qt::FramelessWindowHint, true);
            maximized->showMaximized();
        }
        auto makeButton = [this](QWidget *parent, const QIcon &icon, const QString &name) {
            auto *button = new QToolButton(parent);
            button->setIcon(icon);
            button->setAutoRaise(true);
            button->setIconSize(QSize(12, 12));
            button->setAccessibleName(name);
            button->setToolTip(name);
            button->setFocusPolicy(Qt::NoFocus);
            return button;
        };
        QPointer<QMdiSubWindow> window = maximized;
        QToolButton *menuButton = makeButton(this, maximized->windowIcon(), QStringLiteral("Window menu"));
        connect(menuButton, &QToolButton::clicked, this, [window, menuButton] {
            if (window && window->systemMenu())
                window->systemMenu()->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
        });
        setCornerWidget(menuButton, Qt::TopLeftCorner);

        auto *buttons = new QWidget(this);
        auto *layout = new QHBoxLayout(buttons);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        const struct
        {
            QStyle::StandardPixmap pixmap;
            const char *name;
            void (QWidget::*slot)();
        } controls[] = {
            {QStyle::SP_TitleBarMinButton, "Minimize", &QWidget::showMinimized},
            {QStyle::SP_TitleBarNormalButton, "Restore", &QWidget::showNormal},
            {QStyle::SP_TitleBarCloseButton, "Close", nullptr},
        };
        for (const auto &control : controls) {
            QToolButton *button = makeButton(buttons, StandardGlyph(control.pixmap), QLatin1String(control.name));
            auto slot = control.slot;
            connect(button, &QToolButton::clicked, this, [window, slot] {
                if (!window)
                    return;
                if (slot)
                    (window.data()->*slot)();
                else
                    window->close();
            });
            layout->addWidget(button);
        }
        setCornerWidget(buttons, Qt::TopRightCorner);
        menuButton->show();
        buttons->show();
    }
    updateGeometry();
    m_updatingControls = false;
    emit MaximizedChildChanged(maximized);
}


// ---------------------------------------------------------------- toolbars

TActionToolBar::TActionToolBar(TActionManager *manager, const QString &caption, QWidget *parent)
    : QToolBar(caption, parent), m_manager(manager)
{
    setObjectName(caption);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    // The bars belong to the cool bar, not to a dock area: no Qt bar menu on a right click.
    setContextMenuPolicy(Qt::PreventContextMenu);
    ApplyColorMap(this);
    m_gestures = new TCustomizeGestures(this, manager, TItemPath{caption, {}}, Qt::Horizontal);
    connect(&manager->ActionBars(), &TActionBars::Changed, this, &TActionToolBar::Rebuild);
    // In customise mode every button can be taken hold of, that of a disabled action too.
    connect(&manager->ActionBars(), &TActionBars::CustomizingChanged, this, [this] {
        for (QAction *row : actions())
            ActionViews::Resync(*row, *m_manager);
    });
}

TActionBarItem *TActionToolBar::BarItem() const
{
    return m_manager->ActionBars().FindBar(objectName());
}

void TActionToolBar::Rebuild()
{
    // The old rows go with their connections: they point into entries that may be gone.
    for (QAction *row : actions())
        if (QWidget *button = widgetForAction(row))
            TIdleActionUpdater::Instance().RemoveClient(button);
    ClearRows(this);
    TActionBarItem *bar = BarItem();
    if (!bar)
        return;
    TActionClients &items = bar->Items();
    setToolButtonStyle(items.CaptionOptions == TCaptionOptions::coNone ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    setIconSize(items.SmallIcons ? QSize(16, 16) : QSize(24, 24));
    const TItemPath list{objectName(), {}};
    for (int i = 0; i < items.Count(); ++i) {
        const TActionClientItem &item = items[i];
        // An entry without a picture shows its caption whatever the option, or it could not be seen.
        const bool hasPicture = item.ShowGlyph && item.ImageIndex >= 0;
        const bool showCaption = items.CaptionOptions == TCaptionOptions::coAll || !hasPicture;
        QAction *row = ActionViews::MakeRow(*m_manager, list.Child(i), this, showCaption);
        addAction(row);
        QWidget *widget = widgetForAction(row);
        if (!widget)
            continue;
        m_gestures->Watch(widget);
        widget->installEventFilter(this);
        auto *button = qobject_cast<QToolButton *>(widget);
        if (!button)
            continue;
        button->setAccessibleName(StripHotKey(item.DisplayCaption()));
        if (showCaption && !hasPicture)
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // An entry with sub-entries (a menu put on the bar) opens them on a click.
        if (row->menu())
            button->setPopupMode(QToolButton::InstantPopup);
        if (TCustomAction *action = item.Action.data())
            TIdleActionUpdater::Instance().AddClient(button, action);
    }
}

bool TActionToolBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    if (event->type() == QEvent::ToolTip && button) {
        // The tip is the entry's, or none: Qt would fall back to the caption where the action has no hint.
        const TActionClientItem *item = m_manager->ActionBars().Item(ActionViews::PathOfRow(button->defaultAction()));
        const QString tip = item ? ActionViews::ShownToolTip(*m_manager, *item) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, button);
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}
