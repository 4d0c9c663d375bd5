#include "dialogs/ParamDialogFrame.h"

#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/IdleUpdate.h"
#include "actions/ShortCutDispatcher.h"
#include "images/FRImageList.h"
#include "controls/FormPosition.h"
#include "shell/ProgramStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>

namespace {

// The seven actions every parameter dialog lists, in this order.
struct TDialogActionRow
{
    TAction *TParamDialogFrame::*field;
    const char *name;
    const char *caption;
    const char *hint;
    int image;
    void (TParamDialogFrame::*execute)(QObject *Sender);
};

using F = TParamDialogFrame;
const TDialogActionRow DialogActionRows[] = {
    {&F::ActionDialogLoad, "ActionDialogLoad", "ActionDialogLoad", "Load settings of this window from a file", 7,
     &F::ActionDialogLoadExecute},
    {&F::ActionDialogSave, "ActionDialogSave", "ActionDialogSave", "Save settings of this window into a file", 8,
     &F::ActionDialogSaveExecute},
    {&F::ActionDialogLock, "ActionDialogLock", "ActionDialogLock", "Disable / reenable features of this window", 46,
     &F::ActionDialogLockExecute},
    {&F::ActionDialogStepByStep, "ActionDialogStepByStep", "ActionDialogStepByStep",
     "Guide through this window step by step", 47, nullptr},
    {&F::ActionDialogBack, "ActionDialogBack", "Back", "Go back one step", 26, nullptr},
    {&F::ActionDialogNext, "ActionDialogNext", "Next", "Go forward one step", 24, nullptr},
    {&F::ActionDialogCancelStepByStep, "ActionDialogCancelStepByStep", "Cancel",
     "Do not apply and loose settings and close window", 18, nullptr},
};

// Design size of the invisible image-list frame.
constexpr QSize ImageListFrameSize(73, 49);

/*
    How many pixels a control's caption needs beyond the room the control
    gives it at its current font; zero or less when it fits.
*/
int TextOverflow(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->sizeHint().width() - label->width();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const bool radio = qobject_cast<const QRadioButton *>(control);
        if (!radio && !qobject_cast<const QCheckBox *>(control))
            return 0;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        return button->fontMetrics().horizontalAdvance(button->text()) - room.width();
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        if (group->title().isEmpty())
            return 0;
        // The caption in the group's font, as the program's style draws it, inside the frame.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const int needed = group->fontMetrics().horizontalAdvance(group->title());
        return label.left() + needed - (group->width() - label.left());
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------- the bottom toolbar

TDialogToolBar::TDialogToolBar(QWidget *parent) : QWidget(parent) {}

void TDialogToolBar::Place(QWidget *control, int left, int width)
{
    control->setGeometry(left, EdgeHeight, width, ButtonHeight);
}

void TDialogToolBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 1, width() - 1, 1);
}

// ---------------------------------------------------------------- the frame

TParamDialogFrame::TParamDialogFrame(const QPoint &imageListAt, QWidget *parent)
    : QDialog(TProgramStyle::Installed(parent), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // The first showing centres the window on the desktop of all screens together.
    new TFormPosition(this, TFormPosition::poDesktopCenter);

    FrameImageList1 = new TFrameImageList(this);
    FrameImageList1->setObjectName(QStringLiteral("FrameImageList1"));
    FrameImageList1->setGeometry(QRect(imageListAt, ImageListFrameSize));
    FrameImageList1->hide();

    CreateActions();
    CreateToolBar();
    TShortCutDispatcher::Instance().RegisterForm(this, {ActionManagerDialog});
}

void TParamDialogFrame::CreateActions()
{
    ActionManagerDialog = new TActionManager(this);
    ActionManagerDialog->setObjectName(QStringLiteral("ActionManagerDialog"));
    ActionManagerDialog->Images = FrameImageList1->ImageListAll;
    ActionManagerDialog->ImagesName = QStringLiteral("FrameImageList1.ImageListAll");
    for (const TDialogActionRow &row : DialogActionRows) {
        auto *action = new TAction(this);
        action->SetName(QString::fromLatin1(row.name));
        action->SetCaption(QString::fromLatin1(row.caption));
        action->SetHint(QString::fromLatin1(row.hint));
        action->SetImageIndex(row.image);
        if (row.execute)
            action->OnExecute = [this, execute = row.execute](QObject *Sender) { (this->*execute)(Sender); };
        ActionManagerDialog->AddAction(action);
        this->*row.field = action;
    }
}

void TParamDialogFrame::CreateToolBar()
{
    ToolBar1 = new TDialogToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));

    struct BitBtnKind
    {
        QPushButton *TParamDialogFrame::*field;
        const char *name;
        QStyle::StandardPixmap glyph;
        const char *caption;
        int left;
    };
    const BitBtnKind kinds[] = {
        {&F::BitBtn1, "BitBtn1", QStyle::SP_DialogOkButton, "OK", 0},
        {&F::BitBtn2, "BitBtn2", QStyle::SP_DialogCancelButton, "Cancel", 75},
        {&F::BitBtn3, "BitBtn3", QStyle::SP_DialogHelpButton, "&Help", 150},
    };
    for (const BitBtnKind &kind : kinds) {
        auto *button = new QPushButton(StandardGlyph(kind.glyph), QString::fromLatin1(kind.caption), ToolBar1);
        button->setObjectName(QString::fromLatin1(kind.name));
        button->setIconSize(QSize(16, 16));
        ToolBar1->Place(button, kind.left, 75);
        this->*kind.field = button;
    }
    // Enter presses OK unless the focus is on another button, which Enter then presses.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Help has no modal result: pressing it leaves the dialog open.

    ToolButton2 = new QFrame(ToolBar1);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton2->setFrameShape(QFrame::VLine);
    ToolButton2->setFrameShadow(QFrame::Sunken);
    ToolBar1->Place(ToolButton2, 225, 8);

    ToolButton1 = CreateToolButton("ToolButton1", ActionDialogLoad, 233);
    ToolButton3 = CreateToolButton("ToolButton3", ActionDialogSave, 256);
    ToolButton4 = CreateToolButton("ToolButton4", ActionDialogLock, 279);
}

/*!
  A flat picture button that shows an action: its picture, its hint as the
  tool tip and its enabled state, and executes it when pressed.
*/
QToolButton *TParamDialogFrame::CreateToolButton(const char *name, TCustomAction *action, int left)
{
    auto *button = new QToolButton(ToolBar1);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    ToolBar1->Place(button, left, 23);
    auto sync = [this, button, action] {
        const TImageList *images = ActionManagerDialog->Images;
        button->setIcon(images ? images->Icon(action->ImageIndex()) : QIcon());
        button->setToolTip(GetShortHint(action->Hint()));
        button->setEnabled(action->Enabled());
    };
    sync();
    connect(action, &TCustomAction::Changed, button, sync);
    connect(button, &QToolButton::clicked, action, [action] { action->Execute(); });
    TIdleActionUpdater::Instance().AddClient(button, action);
    return button;
}

void TParamDialogFrame::ActionDialogLoadExecute(QObject *) {}

void TParamDialogFrame::ActionDialogSaveExecute(QObject *) {}

void TParamDialogFrame::ActionDialogLockExecute(QObject *) {}

void TParamDialogFrame::Loaded()
{
    setFixedSize(size());
    ToolBar1->setGeometry(0, height() - TDialogToolBar::BarHeight, width(), TDialogToolBar::BarHeight);
    FitTexts();
    SetUpRadioGroups();
}

/*!
  The forms were laid out for the program's design face (TProgramFonts), in
  which every caption fits and nothing here changes. Another face (the
  fallback without the program's fonts, or the scalable stand-in at another
  pixel ratio) can run wider: where a fixed-size control's caption (a radio
  button's, a check box's, a group's) no longer fits, the whole dialog takes
  the face's semi-condensed style, so that one dialog never mixes widths.
  A caption that still does not fit widens its control, as a label sizes
  itself to its text; a right-aligned label keeps its right edge. A label
  alone never narrows the dialog's face, since labels size themselves.
*/
void TParamDialogFrame::FitTexts()
{
    const QList<QWidget *> controls = findChildren<QWidget *>();
    auto overflows = [&controls] {
        return std::any_of(controls.begin(), controls.end(),
                           [](const QWidget *c) { return !qobject_cast<const QLabel *>(c) && TextOverflow(c) > 0; });
    };
    if (overflows()) {
        QFont narrow = font();
        narrow.setStretch(QFont::SemiCondensed);
        setFont(narrow);
    }
    for (QWidget *control : controls) {
        if (qobject_cast<QGroupBox *>(control))
            continue;
        const int missing = TextOverflow(control);
        if (missing <= 0)
            continue;
        QRect r = control->geometry();
        const auto *label = qobject_cast<QLabel *>(control);
        if (label && (label->alignment() & Qt::AlignRight))
            r.setLeft(r.left() - missing);
        else
            r.setWidth(r.width() + missing);
        control->setGeometry(r);
    }
}

// ---------------------------------------------------------------- radio groups

/*
    The radio buttons of one parent form a group. Only the selected one is
    a tab stop; the arrow keys move through the group in tab order, not in
    the order on screen, wrap at its ends, and select the button they move
    to, as a click would.
*/
void TParamDialogFrame::SetUpRadioGroups()
{
    const QList<QRadioButton *> buttons = findChildren<QRadioButton *>();
    for (QRadioButton *button : buttons) {
        button->installEventFilter(this);
        connect(button, &QAbstractButton::toggled, this, [this, button] { UpdateTabStops(button->parentWidget()); });
        UpdateTabStops(button->parentWidget());
    }
}

void TParamDialogFrame::UpdateTabStops(QWidget *groupParent)
{
    const QList<QRadioButton *> buttons = groupParent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    for (QRadioButton *button : buttons)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

QList<QRadioButton *> TParamDialogFrame::RadioGroup(const QRadioButton *member) const
{
    QList<QRadioButton *> group;
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        auto *button = qobject_cast<QRadioButton *>(w);
        if (button && button->parentWidget() == member->parentWidget())
            group.append(button);
    }
    return group;
}

void TParamDialogFrame::MoveInRadioGroup(QRadioButton *from, int step)
{
    const QList<QRadioButton *> group = RadioGroup(from);
    const qsizetype count = group.size();
    const qsizetype at = group.indexOf(from);
    if (at < 0)
        return;
    for (qsizetype k = 1; k < count; ++k) {
        QRadioButton *to = group[((at + step * k) % count + count) % count];
        if (!to->isVisibleTo(this) || !to->isEnabled())
            continue;
        to->setFocus(Qt::TabFocusReason);
        to->click();
        return;
    }
}

bool TParamDialogFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *button = qobject_cast<QRadioButton *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (button && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            int step = 0;
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                step = -1;
                break;
            case Qt::Key_Down:
            case Qt::Key_Right:
                step = 1;
                break;
            default:
                break;
            }
            if (step != 0) {
                MoveInRadioGroup(button, step);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- closing

void TParamDialogFrame::done(int result)
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    if (canClose)
        QDialog::done(result);
}
