// The five parameter dialogs: their forms, the shared frame, showing and closing, radio groups, modulation groups.
#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "controls/Bevel.h"
#include "dialogs/FVEXAFreqOpt.h"
#include "dialogs/FVEXAFreqScale.h"
#include "dialogs/FVEXAModOpt.h"
#include "dialogs/FVEXAYOpt.h"
#include "dialogs/FVEXAYScale.h"
#include "images/FRImageList.h"
#include "controls/FormPosition.h"
#include "mainwindow/FVEXAMain.h"
#include "TestUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Object names of the five dialogs. CreateDialog matches on them and windowSettings compares them
// with objectName(), so each must equal the name the dialog gives itself.
const char *const FreqOptions = "FormVEXAFreqOptions";
const char *const FreqScale = "FormVEXAFreqScale";
const char *const YOptions = "FormVEXAYOptions";
const char *const YScale = "FormVEXAYScale";
const char *const ModOptions = "FormVEXAModOptions";
// The _data functions that run one row per dialog iterate this array, so its order sets the order
// of those rows.
const char *const AllForms[] = {FreqOptions, FreqScale, YOptions, YScale, ModOptions};

// Builds a fresh, hidden dialog by comparing the form name against the constants in turn. A name
// that matches none of the first four falls through to the modulation dialog, so the last branch
// serves both ModOptions and any other name. The caller owns the result, and it is destroyed when
// the unique_ptr leaves scope at the end of each test function.
std::unique_ptr<TParamDialogFrame> CreateDialog(const QString &form)
{
    if (form == QLatin1String(FreqOptions))
        return std::make_unique<TFormVEXAFreqOptions>();
    if (form == QLatin1String(FreqScale))
        return std::make_unique<TFormVEXAFreqScale>();
    if (form == QLatin1String(YOptions))
        return std::make_unique<TFormVEXAYOptions>();
    if (form == QLatin1String(YScale))
        return std::make_unique<TFormVEXAYScale>();
    return std::make_unique<TFormVEXAModOptions>();
}

// Looks up a descendant by object name, searching the whole tree as findChild does by default. It
// returns null when no child of type T carries that name. Callers that dereference the result at
// once rely on the name being present.
template<class T = QWidget>
T *Child(const QWidget *dialog, const QString &name)
{
    return dialog->findChild<T *>(name);
}

// Keys travel the way real input does: through the window.
void Press(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sending the key to the QWindow, not to a widget, leaves Qt's own dispatch to pick the
    // receiver. Shortcuts, mnemonics, the default button and the focus widget are therefore all
    // exercised. The window must already have a native handle, which it gains once it is shown.
    QTest::keyClick(w->window()->windowHandle(), key, modifiers);
}

QString FocusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

/*
    Shows the dialog modally, runs `whileOpen` inside its loop, and returns
    the modal result. A dialog still open after `whileOpen` is cancelled.
*/
int RunModal(TParamDialogFrame *dialog, const std::function<void()> &whileOpen, bool *ran = nullptr)
{
    // The callback receives the modal widget and first checks that it is this very dialog. Another
    // modal window would fail the test instead of receiving the keys meant for the dialog.
    OnNextModal([=](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(dialog));
        // Shown is not yet active: the first focus comes with the activation, which the window
        // system reports a moment later (later still on a busy machine).
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Lets a caller tell a callback that never fired apart from one that fired and found a
        // wrong focus. tabOrder checks it first, so a missing modal run is reported as such.
        if (ran)
            *ran = true;
        whileOpen();
    });
    // exec blocks until the dialog closes and returns the code it was closed with. The callback
    // registered above runs during this call, not after it.
    return dialog->exec();
}

// Every value a user can leave in the dialog, and which groups show.
QStringList Snapshot(const QWidget *dialog)
{
    // Entries follow the order in which findChildren reports widgets. Two snapshots of one dialog
    // therefore compare equal only if the widget tree has not changed between them.
    QStringList s;
    const QList<QWidget *> all = dialog->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        const QString n = w->objectName();
        // Unnamed widgets and Qt's internal children, whose names start with qt_, hold no value a
        // user could leave, so they are skipped.
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")))
            continue;
        // Each entry is the name followed by a marker for its kind, such as "Edit1=1000",
        // "ComboBox1#MHz", "RadioButton1 on", "GroupAM shown", "StringGrid1 row 0 of 1" or
        // "ListBox1 0 items". Only checkable buttons are recorded, so push and tool buttons leave
        // no entry. Group visibility is taken relative to the dialog, so a snapshot of a hidden
        // dialog still records which modulation groups would show. The grid contributes only its
        // current row and row count, not its cell texts.
        if (auto *edit = qobject_cast<const QLineEdit *>(w))
            s << n + QLatin1Char('=') + edit->text();
        else if (auto *combo = qobject_cast<const QComboBox *>(w))
            s << n + QLatin1Char('#') + combo->currentText();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w); button && button->isCheckable())
            s << n + (button->isChecked() ? QLatin1String(" on") : QLatin1String(" off"));
        else if (auto *group = qobject_cast<const QGroupBox *>(w))
            s << n + (group->isVisibleTo(dialog) ? QLatin1String(" shown") : QLatin1String(" hidden"));
        else if (auto *grid = qobject_cast<const QTableWidget *>(w))
            s << n + QStringLiteral(" row %1 of %2").arg(grid->currentRow()).arg(grid->rowCount());
        else if (auto *list = qobject_cast<const QListWidget *>(w))
            s << n + QStringLiteral(" %1 items").arg(list->count());
    }
    // The result is empty only if the dialog has no named value-bearing child. closingKeepsValues
    // checks that it is not empty before comparing.
    return s;
}

// What a user might do: every text, tick, unit and choice changed.
void ChangeEverything(QWidget *dialog)
{
    // The first pass collects the parents of radio buttons instead of clicking them at once. Each
    // exclusive group is then changed exactly once, however many buttons it holds.
    const QList<QWidget *> all = dialog->findChildren<QWidget *>();
    QList<QWidget *> radioParents;
    for (QWidget *w : all) {
        // Edits get a suffix appended rather than replaced, so the original text is still part of
        // the result. The suffix mixes a minus sign, a decimal comma and a letter. Check boxes are
        // toggled with click(), which emits the same signals as a user click. Combos advance one
        // item and wrap to the first: with five frequency units and index 3 (MHz) selected, index
        // 4 (GHz) is chosen. A combo with a single item stays where it is.
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(edit->text() + QStringLiteral("-7,5x"));
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            check->click();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        else if (qobject_cast<QRadioButton *>(w) && !radioParents.contains(w->parentWidget()))
            radioParents << w->parentWidget();
    }
    // In each group the loop walks from the last direct child backwards, clicks the first
    // unchecked button it meets and stops. With RadioButton1 checked among RadioButton1, 2 and 3
    // in child order, RadioButton3 is clicked. In the modulation dialog this also switches the
    // type and so changes which groups show.
    for (QWidget *parent : radioParents) {
        // FindDirectChildrenOnly keeps nested containers apart: only the buttons that belong
        // directly to this parent form its group.
        const QList<QRadioButton *> buttons = parent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
            if (!(*it)->isChecked()) {
                (*it)->click();
                break;
            }
    }
}

// The room a check box or radio button gives its caption.
QRect CaptionRoom(const QAbstractButton *button, int width)
{
    // The style option is filled as the button would fill it for painting, but with the width
    // overridden. The caption room can then be computed for a design width that differs from the
    // widget's current width, as ExpectedRect needs.
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect.setWidth(width);
    option.text = button->text();
    // The style is asked for the contents area of the matching indicator kind. Any button that is
    // not a radio button is measured as a check box.
    const bool radio = qobject_cast<const QRadioButton *>(button);
    return button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                           &option, button);
}

// Where a control's painting lies, in the dialog's coordinates: captions end where their text ends.
QRect DrawnRect(const QWidget *w, const QWidget *dialog)
{
    // Starts from the whole widget rectangle in the widget's own coordinates. The branches below
    // narrow it to the painted part, so controls whose boxes touch but whose ink does not are not
    // reported as overlapping.
    QRect r = w->rect();
    if (auto *bevel = qobject_cast<const TBevel *>(w)) {
        // A bevel paints only a line inside its rectangle, and LineRect gives the area of that
        // line.
        r = bevel->LineRect();
    } else if (auto *label = qobject_cast<const QLabel *>(w)) {
        // The caption's advance in the label's own font. The label's box may be wider than its
        // text.
        const int text = label->fontMetrics().horizontalAdvance(label->text());
        // A right-aligned label paints against its right edge, so the drawn area ends at
        // r.right(). For a label at x 0, 100 pixels wide, with 40 pixels of text, r.right() is 99
        // and the new left is 99 + 1 - 40 = 60.
        if (label->alignment() & Qt::AlignRight)
            r.setLeft(r.right() + 1 - text);
        else
            r.setWidth(text);
    } else if (auto *button = qobject_cast<const QAbstractButton *>(w);
               button && (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w))) {
        // For a check box or radio button the painted area runs from the widget's left edge across
        // the indicator to the end of the caption. room.left() is where the style starts the
        // caption.
        const QRect room = CaptionRoom(button, w->width());
        r.setWidth(room.left() + button->fontMetrics().horizontalAdvance(button->text()));
    }
    // Only the top-left corner is mapped into dialog coordinates, and the size is kept. Rectangles
    // from controls with different parents can then be compared directly.
    return QRect(w->mapTo(dialog, r.topLeft()), r.size());
}

// A control the user sees, as opposed to the frames and panels that hold controls.
bool IsLeaf(const QWidget *w)
{
    // Group boxes and the toolbar go into the separate list of containers in
    // captionsFitAndNothingOverlaps, and the image list paints nothing, so none of them counts as
    // a leaf.
    if (qobject_cast<const QGroupBox *>(w) || qobject_cast<const TDialogToolBar *>(w)
        || qobject_cast<const TFrameImageList *>(w))
        return false;
    // Frameless panels are plain widgets; controls are never plain widgets.
    return QByteArray(w->metaObject()->className()) != "QWidget";
}

// One row of a control table: name, kind, parent, design rectangle, caption or text, ticked (-1: not a switch).
struct ControlRow
{
    // Object name looked up under the dialog. It must be unique there, since controls requires
    // exactly one widget with that name.
    const char *name;
    // The exact class name reported by the meta-object. A subclass of the listed class does not
    // match it.
    const char *kind;
    // Object name of the direct parent widget. For top-level groups this is the form name itself.
    const char *parent;
    // Geometry in the parent's coordinates at the design font. ExpectedRect widens it where the
    // running font needs more room for the caption.
    QRect rect;
    // What the control shows: a label or button caption, a group title, edit text, a combo's
    // current item, or "top line"/"left line" for a bevel. It is empty for grids, lists and
    // panels.
    const char *text;
    // 1 means checked and 0 unchecked. -1 marks a control that is not a switch, which controls
    // still expects to read as unchecked if it is a button.
    int checked;
};

// A short local macro so each control fits on one row. It is undefined right after the last table,
// so the name cannot clash with later code.
#define R(x, y, w, h) QRect(x, y, w, h)
// Each table lists every named control of one dialog together with its parent, so nesting is
// checked as well as placement. controls_data turns each row into a separate test row.
const ControlRow FreqOptionsControls[] = {
    {"GroupBox1", "QGroupBox", FreqOptions, R(8, 8, 637, 177), "Frequency ranges (select one and edit the parameters below):", -1},
    {"StringGrid1", "TStringGrid", "GroupBox1", R(8, 16, 621, 120), "", -1},
    {"BitBtn4", "QPushButton", "GroupBox1", R(8, 144, 75, 25), "&Add", -1},
    {"BitBtn5", "QPushButton", "GroupBox1", R(88, 144, 75, 25), "&Delete", -1},
    {"GroupBox2", "QGroupBox", FreqOptions, R(8, 192, 637, 149), "Edit the frequency range selected in the list above:", -1},
    {"Label1", "QLabel", "GroupBox2", R(8, 28, 22, 13), "Unit:", -1},
    {"Label2", "QLabel", "GroupBox2", R(8, 52, 44, 13), "Minimum:", -1},
    {"Label3", "QLabel", "GroupBox2", R(8, 76, 47, 13), "Maximum:", -1},
    {"ComboBox1", "QComboBox", "GroupBox2", R(96, 24, 121, 21), "MHz", -1},
    {"Edit1", "QLineEdit", "GroupBox2", R(96, 48, 121, 21), "1", -1},
    {"Edit2", "QLineEdit", "GroupBox2", R(96, 72, 121, 21), "1000", -1},
    {"Panel1", "QWidget", "GroupBox2", R(296, 16, 205, 89), "", -1},
    {"RadioButton1", "QRadioButton", "Panel1", R(8, 8, 189, 17), "Linear step size:", 1},
    {"RadioButton2", "QRadioButton", "Panel1", R(8, 36, 189, 17), "Logarithmic step size f(n) : f(n-1):", 0},
    {"RadioButton3", "QRadioButton", "Panel1", R(8, 64, 189, 17), "Single frequencies only:", 0},
    {"Edit3", "QLineEdit", "GroupBox2", R(508, 24, 121, 21), "1", -1},
    {"Edit4", "QLineEdit", "GroupBox2", R(508, 48, 121, 21), "1,05", -1},
    {"BitBtn6", "QPushButton", "GroupBox2", R(508, 72, 121, 25), "&List...", -1},
    {"Label6", "QLabel", "GroupBox2", R(308, 116, 146, 13), "Dwell time per frequency in ms:", -1},
    {"Edit5", "QLineEdit", "GroupBox2", R(508, 112, 121, 21), "500", -1},
    {"GroupBox4", "QGroupBox", FreqOptions, R(8, 348, 637, 85), "Interpolation between curve points:", -1},
    {"Panel2", "QWidget", "GroupBox4", R(8, 16, 213, 65), "", -1},
    {"RadioButton4", "QRadioButton", "Panel2", R(4, 4, 201, 17), "Linear", 0},
    {"RadioButton5", "QRadioButton", "Panel2", R(4, 24, 201, 17), "Logarithmic", 0},
    {"RadioButton6", "QRadioButton", "Panel2", R(4, 44, 201, 17), "Automatic (equal step size type)", 1},
    {"Bevel1", "TBevel", "GroupBox4", R(288, 12, 13, 65), "left line", -1},
    {"CheckBox1", "QCheckBox", "GroupBox4", R(308, 24, 213, 17), "Warning in case of interpolation", 1},
    {"CheckBox2", "QCheckBox", "GroupBox4", R(308, 52, 213, 17), "Warning in case of extrapolation", 1},
};

// In the frequency scale dialog the clipping group sits above the scale type group on screen
// although it is listed second. Its radio buttons in Panel1 run RadioButton1, 2, 9, 3 from top to
// bottom.
const ControlRow FreqScaleControls[] = {
    {"GroupBox1", "QGroupBox", FreqScale, R(8, 212, 421, 89), "Frequency scale type:", -1},
    {"RadioButton4", "QRadioButton", "GroupBox1", R(8, 24, 201, 17), "Linear", 0},
    {"RadioButton5", "QRadioButton", "GroupBox1", R(8, 44, 201, 17), "Logarithmic", 0},
    {"RadioButton6", "QRadioButton", "GroupBox1", R(8, 64, 201, 17), "Automatic (equal step size type)", 1},
    {"GroupBox2", "QGroupBox", FreqScale, R(8, 4, 421, 201), "Frequency scale clipping:", -1},
    {"Panel1", "QWidget", "GroupBox2", R(4, 16, 409, 101), "", -1},
    {"RadioButton1", "QRadioButton", "Panel1", R(4, 8, 401, 17), "Automatic, show all frequency ranges in the same window at a time", 1},
    {"RadioButton2", "QRadioButton", "Panel1", R(4, 32, 401, 17), "Automatic, show all frequency range in the same window one after another", 0},
    {"RadioButton9", "QRadioButton", "Panel1", R(4, 56, 401, 17), "Automatic, show every frequency range in an extra window", 0},
    {"RadioButton3", "QRadioButton", "Panel1", R(4, 80, 401, 17), "Fixed:", 0},
    {"Label1", "QLabel", "GroupBox2", R(28, 124, 22, 13), "Unit:", -1},
    {"Label2", "QLabel", "GroupBox2", R(28, 148, 44, 13), "Minimum:", -1},
    {"Label3", "QLabel", "GroupBox2", R(28, 172, 47, 13), "Maximum:", -1},
    {"ComboBox1", "QComboBox", "GroupBox2", R(116, 120, 121, 21), "MHz", -1},
    {"Edit1", "QLineEdit", "GroupBox2", R(116, 144, 121, 21), "1", -1},
    {"Edit2", "QLineEdit", "GroupBox2", R(116, 168, 121, 21), "1000", -1},
    {"GroupBox3", "QGroupBox", FreqScale, R(8, 372, 421, 69), "Frequency scale for different windows:", -1},
    {"RadioButton7", "QRadioButton", "GroupBox3", R(8, 24, 289, 17), "Apply these view options to all windows", 1},
    {"RadioButton8", "QRadioButton", "GroupBox3", R(8, 44, 289, 17), "Apply these view options to foreground window only", 0},
    {"GroupBox4", "QGroupBox", FreqScale, R(8, 308, 421, 57), "Display digits after decimal separator:", -1},
    {"Label4", "QLabel", "GroupBox4", R(8, 28, 85, 13), "Maximum number:", -1},
    {"Edit3", "QLineEdit", "GroupBox4", R(120, 24, 121, 21), "6", -1},
};

// GroupBox2 has an empty title. The stop-condition buttons run 5, 4, 3 from top to bottom. Label4
// and Label5 sit in Panel2, while Edit7 and Edit8 belong to GroupBox1.
const ControlRow YOptionsControls[] = {
    {"GroupBox2", "QGroupBox", YOptions, R(4, 4, 637, 97), "", -1},
    {"Label1", "QLabel", "GroupBox2", R(8, 20, 22, 13), "Unit:", -1},
    {"Label2", "QLabel", "GroupBox2", R(8, 44, 44, 13), "Minimum:", -1},
    {"Label3", "QLabel", "GroupBox2", R(8, 68, 47, 13), "Maximum:", -1},
    {"ComboBox1", "QComboBox", "GroupBox2", R(96, 16, 121, 21), "V/m", -1},
    {"Edit1", "QLineEdit", "GroupBox2", R(96, 40, 121, 21), "0", -1},
    {"Edit2", "QLineEdit", "GroupBox2", R(96, 64, 121, 21), "100", -1},
    {"Panel1", "QWidget", "GroupBox2", R(296, 8, 205, 61), "", -1},
    {"RadioButton1", "QRadioButton", "Panel1", R(8, 8, 189, 17), "Linear step size:", 1},
    {"RadioButton2", "QRadioButton", "Panel1", R(8, 36, 189, 17), "Logarithmic step size Y(n) : Y(n-1):", 0},
    {"Edit3", "QLineEdit", "GroupBox2", R(508, 16, 121, 21), "1", -1},
    {"Edit4", "QLineEdit", "GroupBox2", R(508, 40, 121, 21), "1,05", -1},
    {"GroupBox1", "QGroupBox", YOptions, R(4, 108, 637, 149), "Levelling stops, after this tolerance condition is fulfilled:", -1},
    {"Panel2", "QWidget", "GroupBox1", R(4, 16, 273, 129), "", -1},
    {"RadioButton5", "QRadioButton", "Panel2", R(4, 8, 189, 17), "Level = Target or above", 0},
    {"RadioButton4", "QRadioButton", "Panel2", R(4, 36, 189, 17), "Level = Target \u00b1 0.5 step size", 1},
    {"RadioButton3", "QRadioButton", "Panel2", R(4, 64, 109, 17), "Level = Target", 0},
    {"Label4", "QLabel", "Panel2", R(112, 64, 17, 13), "+ %", -1},
    {"Label5", "QLabel", "Panel2", R(115, 88, 14, 13), "- %", -1},
    {"Edit7", "QLineEdit", "GroupBox1", R(144, 76, 121, 21), "10", -1},
    {"Edit8", "QLineEdit", "GroupBox1", R(144, 100, 121, 21), "10", -1},
};

// Same layout as the frequency scale dialog with two clipping choices. RadioButton9 stands above
// RadioButton3.
const ControlRow YScaleControls[] = {
    {"GroupBox1", "QGroupBox", YScale, R(8, 164, 345, 89), "Level scale type:", -1},
    {"RadioButton4", "QRadioButton", "GroupBox1", R(8, 24, 201, 17), "Linear", 0},
    {"RadioButton5", "QRadioButton", "GroupBox1", R(8, 44, 201, 17), "Logarithmic", 0},
    {"RadioButton6", "QRadioButton", "GroupBox1", R(8, 64, 201, 17), "Automatic (equal step size type)", 1},
    {"GroupBox2", "QGroupBox", YScale, R(8, 8, 345, 153), "Level scale clipping:", -1},
    {"Panel1", "QWidget", "GroupBox2", R(4, 16, 237, 57), "", -1},
    {"RadioButton9", "QRadioButton", "Panel1", R(4, 8, 229, 17), "Automatic (equal strength parameters)", 1},
    {"RadioButton3", "QRadioButton", "Panel1", R(4, 32, 229, 17), "Fixed:", 0},
    {"Label1", "QLabel", "GroupBox2", R(28, 76, 22, 13), "Unit:", -1},
    {"Label2", "QLabel", "GroupBox2", R(28, 100, 44, 13), "Minimum:", -1},
    {"Label3", "QLabel", "GroupBox2", R(28, 124, 47, 13), "Maximum:", -1},
    {"ComboBox1", "QComboBox", "GroupBox2", R(116, 72, 121, 21), "V/m", -1},
    {"Edit1", "QLineEdit", "GroupBox2", R(116, 96, 121, 21), "1", -1},
    {"Edit2", "QLineEdit", "GroupBox2", R(116, 120, 121, 21), "1000", -1},
    {"GroupBox3", "QGroupBox", YScale, R(8, 324, 345, 69), "Level scale for different windows:", -1},
    {"RadioButton7", "QRadioButton", "GroupBox3", R(8, 24, 289, 17), "Apply these view options to all windows", 1},
    {"RadioButton8", "QRadioButton", "GroupBox3", R(8, 44, 289, 17), "Apply these view options to foreground window only", 0},
    {"GroupBox4", "QGroupBox", YScale, R(8, 260, 345, 57), "Display digits after decimal separator:", -1},
    {"Label4", "QLabel", "GroupBox4", R(8, 28, 85, 13), "Maximum number:", -1},
    {"Edit3", "QLineEdit", "GroupBox4", R(120, 24, 121, 21), "3", -1},
};

// GroupAM, GroupPM and GroupSpecial all start at (8, 184) and so share one place;
// modulationSwitching checks that no two of them are ever on screen together. Amplitude,
// RadioButton5, is the initial type.
const ControlRow ModOptionsControls[] = {
    {"GroupBox1", "QGroupBox", ModOptions, R(8, 8, 457, 125), "Modulation type (select type to display more options):", -1},
    {"RadioButton4", "QRadioButton", "GroupBox1", R(8, 24, 201, 17), "No modulation", 0},
    {"RadioButton5", "QRadioButton", "GroupBox1", R(8, 48, 201, 17), "Amplitude modulation", 1},
    {"RadioButton6", "QRadioButton", "GroupBox1", R(8, 72, 201, 17), "Pulse modulation", 0},
    {"RadioButton10", "QRadioButton", "GroupBox1", R(8, 96, 201, 17), "Special", 0},
    {"GroupGeneral", "QGroupBox", ModOptions, R(8, 140, 457, 37), "", -1},
    {"CheckBox1", "QCheckBox", "GroupGeneral", R(8, 12, 297, 17), "Switch Modulation off while levelling (recommended)", 1},
    {"GroupAM", "QGroupBox", ModOptions, R(8, 184, 457, 297), "Amplitude modulation:", -1},
    {"Panel1", "QWidget", "GroupAM", R(8, 16, 401, 49), "", -1},
    {"RadioButton1", "QRadioButton", "Panel1", R(0, 8, 373, 17), "Use RF generator internal modulation source", 1},
    {"RadioButton2", "QRadioButton", "Panel1", R(0, 28, 373, 17), "Use external modulation source", 0},
    {"Bevel1", "TBevel", "GroupAM", R(8, 68, 437, 13), "top line", -1},
    {"Label1", "QLabel", "GroupAM", R(8, 88, 49, 13), "AM depth:", -1},
    {"Edit2", "QLineEdit", "GroupAM", R(96, 84, 121, 21), "80", -1},
    {"Label4", "QLabel", "GroupAM", R(224, 88, 8, 13), "%", -1},
    {"Label2", "QLabel", "GroupAM", R(8, 112, 53, 13), "Frequency:", -1},
    {"Edit1", "QLineEdit", "GroupAM", R(96, 108, 121, 21), "1000", -1},
    {"Label3", "QLabel", "GroupAM", R(224, 112, 166, 13), "Hz   (for internal modulation source)", -1},
    {"CheckBox2", "QCheckBox", "GroupAM", R(8, 136, 401, 17), "Soft modulation on/off switching (minimize/refresh AM depth, recommended)", 1},
    {"Bevel2", "TBevel", "GroupAM", R(8, 164, 437, 13), "top line", -1},
    {"Label6", "QLabel", "GroupAM", R(8, 176, 53, 13), "If AM is on:", -1},
    {"CheckBox3", "QCheckBox", "GroupAM", R(8, 200, 393, 17), "Reduce RF power, so RF signal peak is the same as for AM off", 0},
    {"CheckBox5", "QCheckBox", "GroupAM", R(8, 224, 437, 17), "Reduce RF power, so RMS equivalent of RF signal peak is the same as for AM off", 0},
    {"Label7", "QLabel", "GroupAM", R(28, 244, 143, 13), "(according ISO 11451, 11452)", -1},
    {"CheckBox4", "QCheckBox", "GroupAM", R(8, 268, 201, 17), "Reduce RF generator power limit for:", 1},
    {"Edit3", "QLineEdit", "GroupAM", R(216, 264, 121, 21), "6", -1},
    {"Label5", "QLabel", "GroupAM", R(344, 268, 13, 13), "dB", -1},
    {"GroupPM", "QGroupBox", ModOptions, R(8, 184, 457, 161), "Pulse modulation:", -1},
    {"Panel2", "QWidget", "GroupPM", R(8, 16, 401, 49), "", -1},
    {"RadioButton3", "QRadioButton", "Panel2", R(0, 8, 373, 17), "Use RF generator internal modulation source", 1},
    {"RadioButton7", "QRadioButton", "Panel2", R(0, 28, 373, 17), "Use external modulation source", 0},
    {"Bevel3", "TBevel", "GroupPM", R(8, 68, 437, 13), "top line", -1},
    {"Label12", "QLabel", "GroupPM", R(8, 84, 144, 13), "For internal modulation source:", -1},
    {"Label8", "QLabel", "GroupPM", R(8, 108, 53, 13), "Duty cycle:", -1},
    {"Edit5", "QLineEdit", "GroupPM", R(96, 104, 121, 21), "50", -1},
    {"Label11", "QLabel", "GroupPM", R(224, 108, 8, 13), "%", -1},
    {"Label9", "QLabel", "GroupPM", R(8, 132, 53, 13), "Frequency:", -1},
    {"Edit4", "QLineEdit", "GroupPM", R(96, 128, 121, 21), "1000", -1},
    {"Label10", "QLabel", "GroupPM", R(224, 132, 13, 13), "Hz", -1},
    {"GroupSpecial", "QGroupBox", ModOptions, R(8, 184, 457, 297), "Special modulation:", -1},
    {"BitBtn4", "QPushButton", "GroupSpecial", R(374, 20, 75, 25), "Edit...", -1},
    {"Label13", "QLabel", "GroupSpecial", R(8, 28, 264, 13), "Execute these actions, when modulation is switched on:", -1},
    {"ListBox1", "QListWidget", "GroupSpecial", R(8, 52, 441, 61), "", -1},
    {"BitBtn5", "QPushButton", "GroupSpecial", R(374, 128, 75, 25), "Edit...", -1},
    {"Label14", "QLabel", "GroupSpecial", R(8, 136, 264, 13), "Execute these actions, when modulation is switched off:", -1},
    {"ListBox2", "QListWidget", "GroupSpecial", R(8, 160, 441, 61), "", -1},
    {"Bevel4", "TBevel", "GroupSpecial", R(8, 228, 437, 13), "top line", -1},
    {"Label17", "QLabel", "GroupSpecial", R(8, 244, 163, 13), "Display this text if modulation is on:", -1},
    {"Edit7", "QLineEdit", "GroupSpecial", R(8, 264, 437, 21), "Modulation on", -1},
};
#undef R

// Ties a form name to its control table. count comes from std::size, so a row added to a table
// needs no other change.
struct FormTable
{
    const char *form;
    const ControlRow *rows;
    std::size_t count;
};
// controls_data iterates this to produce one test row for each control of every dialog.
const FormTable ControlTables[] = {
    {FreqOptions, FreqOptionsControls, std::size(FreqOptionsControls)},
    {FreqScale, FreqScaleControls, std::size(FreqScaleControls)},
    {YOptions, YOptionsControls, std::size(YOptionsControls)},
    {YScale, YScaleControls, std::size(YScaleControls)},
    {ModOptions, ModOptionsControls, std::size(ModOptionsControls)},
};

/*
    The size a control ends up with: the design size, widened where the
    system's font needs more room for the caption than the design font did.
*/
QRect ExpectedRect(const QWidget *w, const QRect &design)
{
    // The number of pixels the caption lacks at the design width. Zero or less means the design
    // rectangle already fits and is expected unchanged.
    int missing = 0;
    // For a label, the size hint's width minus the design width: a label designed 22 wide whose
    // size hint is 26 lacks 4 pixels. For check boxes and radio buttons, the caption's advance
    // minus the room the style leaves beside the indicator at the design width.
    if (auto *label = qobject_cast<const QLabel *>(w))
        missing = label->sizeHint().width() - design.width();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w);
             button && (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)))
        missing = button->fontMetrics().horizontalAdvance(button->text()) - CaptionRoom(button, design.width()).width();
    if (missing <= 0)
        return design;
    QRect r = design;
    // Only labels are treated as right-aligned here. Such a label grows to the left, so its right
    // edge stays where the design put it; everything else grows to the right. A right-aligned
    // label at x 112, width 17, that lacks 3 pixels becomes x 109, width 20.
    auto *label = qobject_cast<const QLabel *>(w);
    if (label && (label->alignment() & Qt::AlignRight))
        r.setLeft(r.left() - missing);
    else
        r.setWidth(r.width() + missing);
    return r;
}

// Which option groups of the modulation dialog show: "G A P S", a dash for each hidden one.
QString VisibleGroups(const TFormVEXAModOptions &dialog)
{
    // The order is General, AM, PM, Special, matching the "visible" column of the modulation test
    // data. isVisible reports on-screen state, so a group only counts as shown while the dialog
    // itself is shown.
    return QStringList{dialog.GroupGeneral->isVisible() ? "G" : "-", dialog.GroupAM->isVisible() ? "A" : "-",
                       dialog.GroupPM->isVisible() ? "P" : "-", dialog.GroupSpecial->isVisible() ? "S" : "-"}
        .join(QLatin1Char(' '));
}

/*
    Watches the modulation dialog's groups while a type changes: how often
    a group is shown, and how often a type group is shown while another
    type group, which shares its place, is still on screen.
*/
struct TGroupWatch : QObject
{
    // Filters all four groups. The watch must be created after the starting state is set, so that
    // only the switch under test is counted.
    explicit TGroupWatch(TFormVEXAModOptions &dialog) : m_dialog(dialog)
    {
        for (QGroupBox *g : {dialog.GroupAM, dialog.GroupPM, dialog.GroupSpecial, dialog.GroupGeneral})
            g->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // ShowToParent comes when show or setVisible(true) is called on the group itself, not when
        // the window is exposed. Returning false leaves the event to reach the group: the filter
        // only observes.
        if (e->type() != QEvent::ShowToParent)
            return false;
        ++shows;
        // At the moment a group is shown, each other type group that is already visible counts as
        // one overlap. Showing GroupGeneral never counts. A switch that shows the new group before
        // hiding the old one is caught even when the end state is right.
        for (QGroupBox *g : {m_dialog.GroupAM, m_dialog.GroupPM, m_dialog.GroupSpecial})
            if (g != o && g->isVisibleTo(&m_dialog) && o != m_dialog.GroupGeneral)
                ++overlaps;
        return false;
    }
    // Counts every ShowToParent on any of the four groups, GroupGeneral included.
    int shows = 0;
    int overlaps = 0;

private:
    // A reference, so the dialog must outlive the watch. The tests declare the watch after the
    // dialog, so it is destroyed first.
    TFormVEXAModOptions &m_dialog;
};

} // namespace

// Each private slot is a test function. A slot ending in _data supplies the rows for the slot of
// the same name, and cleanup runs after every test function.
class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void windowSettings_data();
    void windowSettings();
    void controls_data();
    void controls();
    void dropDownLists_data();
    void dropDownLists();
    void rangeGrid();
    void toolbar_data();
    void toolbar();
    void dialogActions_data();
    void dialogActions();
    void tabOrder_data();
    void tabOrder();
    void arrowKeysFollowTabOrder_data();
    void arrowKeysFollowTabOrder();
    void closingKeepsValues_data();
    void closingKeepsValues();
    void pressingWithoutClosing_data();
    void pressingWithoutClosing();
    void closeQueryDecides();
    void altCharacterWithoutAccessKeyDoesNothing_data();
    void altCharacterWithoutAccessKeyDoesNothing();
    void modulationSwitching_data();
    void modulationSwitching();
    void modulationTransitions_data();
    void modulationTransitions();
    void hiddenGroupsKeepTheirValues();
    void desktopCentre_data();
    void desktopCentre();
    void centredFirstThenWhereLeft_data();
    void centredFirstThenWhereLeft();
    void mainWindowKeysDoNothingWhileOpen_data();
    void mainWindowKeysDoNothingWhileOpen();
    void captionsFitAndNothingOverlaps_data();
    void captionsFitAndNothingOverlaps();
};

// The loop repeats until no modal widget remains, since closing one may leave another active.
void TestDialogs::cleanup()
{
    // A failed check inside a modal loop may leave the dialog open.
    while (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
}

// ---------------------------------------------------------------- the form

void TestDialogs::windowSettings_data()
{
    // Rows give the title, the fixed size, where the hidden image list sits and whether a
    // close-query handler is set.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("imageList");
    QTest::addColumn<bool>("closeQuery");
    // Only the frequency parameters dialog comes with a close-query handler. The image list's
    // position differs from form to form.
    QTest::newRow("frequency parameters") << FreqOptions << "Frequency parameters" << QSize(650, 468) << QPoint(412, 418) << true;
    QTest::newRow("frequency scale") << FreqScale << "Frequency scale" << QSize(437, 477) << QPoint(352, 390) << false;
    QTest::newRow("level parameters") << YOptions << "Level parameters" << QSize(648, 293) << QPoint(436, 250) << false;
    QTest::newRow("level scale") << YScale << "Level scale" << QSize(362, 431) << QPoint(280, 190) << false;
    QTest::newRow("modulation parameters") << ModOptions << "Modulation parameters" << QSize(472, 513) << QPoint(372, 475) << false;
}

void TestDialogs::windowSettings()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QPoint, imageList);
    QFETCH(bool, closeQuery);
    auto dialog = CreateDialog(form);
    // The dialog is created but never shown, so title, size, flags and font must all be set by
    // construction alone.
    QCOMPARE(dialog->objectName(), form);
    QCOMPARE(dialog->windowTitle(), caption);
    QVERIFY(dialog->isHidden());
    // Fixed size, movable, system menu and close box only.
    QCOMPARE(dialog->size(), client);
    QCOMPARE(dialog->minimumSize(), client);
    QCOMPARE(dialog->maximumSize(), client);
    const Qt::WindowFlags flags = dialog->windowFlags();
    // WindowType_Mask isolates the window type from the hint bits, so this compares the type
    // alone. The hint checks follow.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
    // The dialog font uses the design pixel size that the geometry tables are measured in.
    QCOMPARE(dialog->font().pixelSize(), TParamDialogFrame::DesignFontPixels);
    // Its own invisible image list.
    QVERIFY(dialog->FrameImageList1);
    QCOMPARE(dialog->FrameImageList1->objectName(), QStringLiteral("FrameImageList1"));
    QCOMPARE(dialog->FrameImageList1->parentWidget(), dialog.get());
    // Every form places a 73 by 49 image list; only its position varies.
    QCOMPARE(dialog->FrameImageList1->geometry(), QRect(imageList, QSize(73, 49)));
    QVERIFY(dialog->FrameImageList1->isHidden());
    // Converting to bool tests whether a handler is assigned, not what the handler does.
    QCOMPARE(bool(dialog->OnCloseQuery), closeQuery);
}

void TestDialogs::controls_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked");
    // Rows are named "<form> <control>", for example "FormVEXAFreqScale RadioButton9", so a
    // failure names the exact control.
    for (const FormTable &table : ControlTables)
        for (std::size_t i = 0; i < table.count; ++i) {
            const ControlRow &r = table.rows[i];
            // Texts are read as UTF-8 because some captions hold the plus-minus sign.
            QTest::addRow("%s %s", table.form, r.name) << table.form << r.name << r.kind << r.parent << r.rect
                                                        << QString::fromUtf8(r.text) << r.checked;
        }
}

void TestDialogs::controls()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(int, checked);
    auto dialog = CreateDialog(form);
    // findChildren searches the whole tree, so a count of exactly one catches both a missing
    // control and a name used twice.
    const QList<QWidget *> named = dialog->findChildren<QWidget *>(name);
    QCOMPARE(named.size(), 1);
    QWidget *w = named.first();
    // className is the most derived class, so a subclass fails here instead of passing as its
    // base.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
    QVERIFY(w->parentWidget());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // The expected geometry is the design rectangle, widened by ExpectedRect where the caption
    // needs more room in the running font.
    QCOMPARE(w->geometry(), ExpectedRect(w, rect));
    // No control is disabled.
    QVERIFY(w->isEnabled());

    // A widget matching none of the kinds below, such as a grid, a list or a panel, leaves shown
    // empty, which is what the tables give for those rows.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(w))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        shown = button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(w))
        shown = group->title();
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        shown = edit->text();
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        shown = combo->currentText();
    else if (auto *bevel = qobject_cast<TBevel *>(w))
        shown = bevel->shape() == TBevel::bsTopLine ? QStringLiteral("top line") : QStringLiteral("left line");
    QCOMPARE(shown, text);
    // For buttons, -1 in the table reads as unchecked, so push buttons must never be checked.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(int(button->isChecked()), checked == -1 ? 0 : checked);
    // Labels must use plain text, so their captions are never read as markup.
    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestDialogs::dropDownLists_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("items");
    // Frequency units from mHz to GHz. MHz at index 3 is the initial choice checked below.
    const QStringList frequencyUnits{"mHz", "Hz", "kHz", "MHz", "GHz"};
    const QStringList levelUnits{QStringLiteral("nV/m"),   QStringLiteral("\u00b5V/m"),   QStringLiteral("mV/m"),
                                 QStringLiteral("V/m"),    QStringLiteral("kV/m"),        QStringLiteral("MV/m"),
                                 QStringLiteral("dBnV/m"), QStringLiteral("dB\u00b5V/m"), QStringLiteral("dBmV/m"),
                                 QStringLiteral("dBV/m"),  QStringLiteral("dBkV/m"),      QStringLiteral("dBMV/m")};
    QTest::newRow("frequency parameters") << FreqOptions << frequencyUnits;
    QTest::newRow("frequency scale") << FreqScale << frequencyUnits;
    QTest::newRow("level parameters") << YOptions << levelUnits;
    QTest::newRow("level scale") << YScale << levelUnits;
}

void TestDialogs::dropDownLists()
{
    QFETCH(QString, form);
    QFETCH(QStringList, items);
    auto dialog = CreateDialog(form);
    auto *combo = Child<QComboBox>(dialog.get(), QStringLiteral("ComboBox1"));
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());  // one of the units, no free text
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, items);
    // Index 3 is MHz in the frequency lists and V/m in the level lists, matching the unit given in
    // the control tables.
    QCOMPARE(combo->currentIndex(), 3);
    // The micro sign, not the Greek letter mu.
    for (const QString &item : std::as_const(shown))
        QVERIFY(!item.contains(QChar(0x03BC)));
}

void TestDialogs::rangeGrid()
{
    TFormVEXAFreqOptions dialog;
    QTableWidget *grid = dialog.StringGrid1;
    // Seven columns whose header items exist but carry no text.
    QCOMPARE(grid->columnCount(), 7);
    QCOMPARE(grid->rowCount(), 1);  // the blank data row below the fixed header row
    // Column widths in pixels. Together they take 612 pixels, within the grid's 621-pixel width.
    const int widths[] = {118, 118, 46, 116, 49, 116, 49};
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(grid->columnWidth(c), widths[c]);
        QVERIFY(grid->horizontalHeaderItem(c));
        QCOMPARE(grid->horizontalHeaderItem(c)->text(), QString());
        // A cell with no item and a cell with an empty item both count as blank.
        QVERIFY(!grid->item(0, c) || grid->item(0, c)->text().isEmpty());
    }
    QVERIFY(grid->horizontalHeader()->isVisibleTo(&dialog));
    QCOMPARE(grid->horizontalHeader()->height(), 18);
    QCOMPARE(grid->rowHeight(0), 18);
    // Only the column header shows; the row header is hidden.
    QVERIFY(!grid->verticalHeader()->isVisibleTo(&dialog));
    QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!grid->horizontalHeader()->sectionsMovable());
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    // With no edit triggers the grid cannot be edited from the keyboard. Without tab navigation,
    // Tab leaves the grid for the next control, which tabOrder relies on.
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!grid->tabKeyNavigation());
    QCOMPARE(grid->currentRow(), 0);

    // Typing into the grid, Add and Delete change nothing.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    grid->setFocus();
    // Digits and F2 are sent while the grid has focus; none of them may open an editor or change a
    // cell.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_F2, Qt::Key_2})
        Press(&dialog, key);
    // Add and Delete are clicked directly. The grid must still hold exactly one blank row
    // afterwards, and the dialog must still be open.
    dialog.BitBtn4->click();
    dialog.BitBtn5->click();
    QCOMPARE(grid->rowCount(), 1);
    for (int c = 0; c < 7; ++c)
        QVERIFY(!grid->item(0, c) || grid->item(0, c)->text().isEmpty());
    QVERIFY(dialog.isVisible());
}

// ---------------------------------------------------------------- the frame

void TestDialogs::toolbar_data()
{
    QTest::addColumn<QString>("form");
    // One row per form, named after its object name.
    for (const char *form : AllForms)
        QTest::newRow(form) << form;
}

void TestDialogs::toolbar()
{
    QFETCH(QString, form);
    auto dialog = CreateDialog(form);
    TDialogToolBar *bar = dialog->ToolBar1;
    QCOMPARE(bar->objectName(), QStringLiteral("ToolBar1"));
    // The toolbar spans the full dialog width along its bottom 27 pixels. For the 477-pixel-high
    // frequency scale dialog it starts at y 450.
    QCOMPARE(bar->geometry(), QRect(0, dialog->height() - 27, dialog->width(), 27));

    struct Expected
    {
        const char *name;
        int left, width;
        const char *text;
    };
    // Buttons follow left to right with no gaps: each left is the previous left plus its width.
    // Help ends at 150 + 75 = 225, where the 8-pixel ToolButton2 begins; the tool buttons then sit
    // at 233, 256 and 279.
    const Expected buttons[] = {{"BitBtn1", 0, 75, "OK"},       {"BitBtn2", 75, 75, "Cancel"},
                                {"BitBtn3", 150, 75, "&Help"},  {"ToolButton2", 225, 8, ""},
                                {"ToolButton1", 233, 23, ""},   {"ToolButton3", 256, 23, ""},
                                {"ToolButton4", 279, 23, ""}};
    for (const Expected &e : buttons) {
        QWidget *w = Child(bar, QString::fromLatin1(e.name));
        QVERIFY2(w, e.name);
        QCOMPARE(w->parentWidget(), bar);
        // Below the 2-pixel edge line, 25 pixels high.
        QCOMPARE(w->geometry(), QRect(e.left, 2, e.width, 25));
        // Only push buttons are checked for caption and icon here. The separator and the tool
        // buttons are checked below.
        if (auto *push = qobject_cast<QPushButton *>(w)) {
            QCOMPARE(push->text(), QString::fromLatin1(e.text));
            QVERIFY(!push->icon().isNull());
        }
    }
    // OK is the default button, which is why Enter in an edit accepts the dialog in
    // closingKeepsValues.
    QVERIFY(dialog->BitBtn1->isDefault());
    QVERIFY(!dialog->BitBtn2->isDefault() && !dialog->BitBtn3->isDefault());
    // The 8-pixel item between the push buttons and the tool buttons draws a vertical line.
    QCOMPARE(dialog->ToolButton2->frameShape(), QFrame::VLine);

    // The tool buttons show their actions' pictures and hints, and take no focus.
    struct Tool
    {
        QToolButton *button;
        int picture;
        const char *tip;
    };
    // Picture numbers index the frame's image list and equal the ImageIndex values of the matching
    // actions checked in dialogActions.
    const Tool tools[] = {{dialog->ToolButton1, 7, "Load settings of this window from a file"},
                          {dialog->ToolButton3, 8, "Save settings of this window into a file"},
                          {dialog->ToolButton4, 46, "Disable / reenable features of this window"}};
    const TImageList *pictures = dialog->FrameImageList1->ImageListAll;
    for (const Tool &t : tools) {
        QCOMPARE(t.button->toolTip(), QString::fromLatin1(t.tip));
        // The 16 by 16 rendering is compared pixel by pixel with the image list's picture, so an
        // icon with the right index but a different rendering fails.
        QCOMPARE(t.button->icon().pixmap(16, 16).toImage(), pictures->Pixmap(t.picture).toImage());
        QVERIFY(t.button->isEnabled());
        QVERIFY(t.button->autoRaise());
        // NoFocus keeps the tool buttons out of the tab chain, which is why the expected tab
        // orders start with the three push buttons only.
        QCOMPARE(t.button->focusPolicy(), Qt::NoFocus);
        // Either the button has no text, or it shows the icon alone.
        QVERIFY(t.button->text().isEmpty() || t.button->toolButtonStyle() == Qt::ToolButtonIconOnly);
    }
}

void TestDialogs::dialogActions_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : AllForms)
        QTest::newRow(form) << form;
}

void TestDialogs::dialogActions()
{
    QFETCH(QString, form);
    auto dialog = CreateDialog(form);
    TActionManager *manager = dialog->ActionManagerDialog;
    QCOMPARE(manager->objectName(), QStringLiteral("ActionManagerDialog"));
    // The manager takes its pictures from the same image list as the toolbar, so action images and
    // tool button icons share indices.
    QCOMPARE(manager->Images, dialog->FrameImageList1->ImageListAll);
    QCOMPARE(manager->StyleName, QStringLiteral("XP Style"));
    // No categories, or one empty category, both mean the actions are not categorised.
    QVERIFY(manager->Categories().isEmpty() || manager->Categories() == QStringList{QString()});

    struct Expected
    {
        const char *name, *caption, *hint;
        int image;
        bool handled;
    };
    // Listed in the manager's order. Only the first three have execute handlers; the four
    // step-by-step actions have none. The first four use their names as captions.
    const Expected expected[] = {
        {"ActionDialogLoad", "ActionDialogLoad", "Load settings of this window from a file", 7, true},
        {"ActionDialogSave", "ActionDialogSave", "Save settings of this window into a file", 8, true},
        {"ActionDialogLock", "ActionDialogLock", "Disable / reenable features of this window", 46, true},
        {"ActionDialogStepByStep", "ActionDialogStepByStep", "Guide through this window step by step", 47, false},
        {"ActionDialogBack", "Back", "Go back one step", 26, false},
        {"ActionDialogNext", "Next", "Go forward one step", 24, false},
        {"ActionDialogCancelStepByStep", "Cancel", "Do not apply and loose settings and close window", 18, false},
    };
    // The count is compared first, so the loop below cannot index past the expected table.
    QCOMPARE(manager->ActionCount(), int(std::size(expected)));
    for (int i = 0; i < manager->ActionCount(); ++i) {
        TCustomAction *a = manager->Actions(i);
        QCOMPARE(a->Name(), QString::fromLatin1(expected[i].name));
        // dynamic_cast checks that each action is a TAction, not merely a TCustomAction.
        QVERIFY(dynamic_cast<TAction *>(a));
        QCOMPARE(a->Caption(), QString::fromLatin1(expected[i].caption));
        QCOMPARE(a->Hint(), QString::fromLatin1(expected[i].hint));
        QCOMPARE(a->ImageIndex(), expected[i].image);
        // No action has a shortcut. mainWindowKeysDoNothingWhileOpen gives one temporarily to test
        // that the dialog's manager is asked first.
        QCOMPARE(a->ShortCut(), TShortCut(0));
        QCOMPARE(bool(a->OnExecute), expected[i].handled);
        // Every action is parented to the dialog.
        QCOMPARE(a->parent(), dialog.get());
    }
    // The named members point to the same objects that the manager lists at positions 0 and 6.
    QCOMPARE(static_cast<TCustomAction *>(dialog->ActionDialogLoad), manager->Actions(0));
    QCOMPARE(static_cast<TCustomAction *>(dialog->ActionDialogCancelStepByStep), manager->Actions(6));
}

// ---------------------------------------------------------------- keyboard

void TestDialogs::tabOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("select");  // a radio button clicked before the first showing
    QTest::addColumn<QStringList>("order");
    // Every walk starts on the three push buttons of the toolbar, since OK receives the first
    // focus.
    const QStringList bar{"BitBtn1", "BitBtn2", "BitBtn3"};
    // Tab visits only the checked button of each radio group. Rows with a select value therefore
    // differ from the plain rows only in which button of that group appears.
    QTest::newRow("frequency parameters")
        << FreqOptions << ""
        << bar + QStringList{"StringGrid1", "BitBtn4", "BitBtn5", "RadioButton1", "Edit1", "Edit2", "ComboBox1",
                             "Edit3", "Edit4", "Edit5", "BitBtn6", "RadioButton6", "CheckBox1", "CheckBox2"};
    QTest::newRow("frequency parameters, single frequencies")
        << FreqOptions << "RadioButton3"
        << bar + QStringList{"StringGrid1", "BitBtn4", "BitBtn5", "RadioButton3", "Edit1", "Edit2", "ComboBox1",
                             "Edit3", "Edit4", "Edit5", "BitBtn6", "RadioButton6", "CheckBox1", "CheckBox2"};
    QTest::newRow("frequency scale")
        << FreqScale << ""
        << bar + QStringList{"RadioButton6", "RadioButton1", "Edit1", "Edit2", "ComboBox1", "RadioButton7", "Edit3"};
    QTest::newRow("frequency scale, fixed")
        << FreqScale << "RadioButton3"
        << bar + QStringList{"RadioButton6", "RadioButton3", "Edit1", "Edit2", "ComboBox1", "RadioButton7", "Edit3"};
    QTest::newRow("level parameters")
        << YOptions << ""
        << bar + QStringList{"RadioButton1", "Edit1", "Edit2", "ComboBox1", "Edit3", "Edit4", "RadioButton4",
                             "Edit7", "Edit8"};
    QTest::newRow("level scale")
        << YScale << ""
        << bar + QStringList{"RadioButton6", "RadioButton9", "Edit1", "Edit2", "ComboBox1", "RadioButton7", "Edit3"};
    // In the modulation dialog, controls in hidden groups are skipped. With amplitude selected the
    // AM controls follow; with none selected, even CheckBox1 of GroupGeneral is gone and only the
    // type group remains.
    QTest::newRow("modulation, amplitude")
        << ModOptions << ""
        << bar + QStringList{"RadioButton5", "RadioButton1", "Edit1", "Edit2", "CheckBox2", "CheckBox3",
                             "CheckBox4", "Edit3", "CheckBox5", "CheckBox1"};
    QTest::newRow("modulation, pulse") << ModOptions << "RadioButton6"
                                       << bar + QStringList{"RadioButton6", "CheckBox1", "RadioButton3", "Edit4", "Edit5"};
    QTest::newRow("modulation, special")
        << ModOptions << "RadioButton10"
        << bar + QStringList{"RadioButton10", "CheckBox1", "Edit7", "ListBox1", "ListBox2", "BitBtn4", "BitBtn5"};
    QTest::newRow("modulation, none") << ModOptions << "RadioButton4" << bar + QStringList{"RadioButton4"};
}

void TestDialogs::tabOrder()
{
    QFETCH(QString, form);
    QFETCH(QString, select);
    QFETCH(QStringList, order);
    auto dialog = CreateDialog(form);
    // The radio button is clicked before the dialog is shown, so the first showing already
    // reflects the choice.
    if (!select.isEmpty())
        Child<QRadioButton>(dialog.get(), select)->click();
    QString firstFocus;
    QStringList walked;
    bool ran = false;
    RunModal(dialog.get(), [&] {
        firstFocus = FocusName();
        walked << firstFocus;
        // Tab is pressed at most twice the expected length. The walk stops on returning to the
        // first focus, so a longer cycle shows up as extra names, and a chain that never returns
        // still ends.
        for (int i = 0; i < 2 * int(order.size()); ++i) {
            Press(dialog.get(), Qt::Key_Tab);
            if (FocusName() == firstFocus)
                break;
            walked << FocusName();
        }
    }, &ran);
    QVERIFY(ran);
    // OK must hold the focus when the dialog opens.
    QCOMPARE(firstFocus, QStringLiteral("BitBtn1"));
    QCOMPARE(walked, order);
}

void TestDialogs::arrowKeysFollowTabOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Clipping choices: tab order RadioButton1, 2, 3 ("Fixed:"), 9, while 9 stands above 3 on screen.
    QTest::newRow("scale: first, down") << FreqScale << "RadioButton1" << int(Qt::Key_Down) << "RadioButton2";
    QTest::newRow("scale: second, down to Fixed") << FreqScale << "RadioButton2" << int(Qt::Key_Down) << "RadioButton3";
    QTest::newRow("scale: Fixed, down to extra window") << FreqScale << "RadioButton3" << int(Qt::Key_Down) << "RadioButton9";
    QTest::newRow("scale: extra window, right wraps") << FreqScale << "RadioButton9" << int(Qt::Key_Right) << "RadioButton1";
    QTest::newRow("scale: first, up wraps") << FreqScale << "RadioButton1" << int(Qt::Key_Up) << "RadioButton9";
    QTest::newRow("scale: extra window, left to Fixed") << FreqScale << "RadioButton9" << int(Qt::Key_Left) << "RadioButton3";
    // Stop conditions: tab order runs from the bottom of the panel to the top.
    QTest::newRow("level: middle, down goes up") << YOptions << "RadioButton4" << int(Qt::Key_Down) << "RadioButton5";
    QTest::newRow("level: middle, right goes up") << YOptions << "RadioButton4" << int(Qt::Key_Right) << "RadioButton5";
    QTest::newRow("level: middle, up goes down") << YOptions << "RadioButton4" << int(Qt::Key_Up) << "RadioButton3";
    QTest::newRow("level: middle, left goes down") << YOptions << "RadioButton4" << int(Qt::Key_Left) << "RadioButton3";
    QTest::newRow("level: top, down wraps to bottom") << YOptions << "RadioButton5" << int(Qt::Key_Down) << "RadioButton3";
    QTest::newRow("level scale: automatic, down to Fixed") << YScale << "RadioButton9" << int(Qt::Key_Down) << "RadioButton3";
    QTest::newRow("level scale: Fixed, down wraps") << YScale << "RadioButton3" << int(Qt::Key_Down) << "RadioButton9";
    QTest::newRow("step kind: linear, down") << FreqOptions << "RadioButton1" << int(Qt::Key_Down) << "RadioButton2";
    QTest::newRow("scope: all, down") << FreqScale << "RadioButton7" << int(Qt::Key_Down) << "RadioButton8";
}

void TestDialogs::arrowKeysFollowTabOrder()
{
    QFETCH(QString, form);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    auto dialog = CreateDialog(form);
    // Both buttons are looked up, and their presence is checked before anything is dereferenced.
    auto *start = Child<QRadioButton>(dialog.get(), from);
    auto *target = Child<QRadioButton>(dialog.get(), to);
    QVERIFY(start && target);
    // Clicking first makes the start button the checked one, and so the group's tab stop, before
    // focus is placed on it.
    start->click();
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // TabFocusReason gives the focus as keyboard navigation would.
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(FocusName(), from);
    // The spy is created just before the key press, so only the click caused by the arrow is
    // counted.
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    Press(dialog.get(), Qt::Key(key));
    QCOMPARE(FocusName(), to);
    QVERIFY(target->isChecked());
    QVERIFY(!start->isChecked());
    // The arrow key must both move the focus and check the target, emitting clicked exactly once
    // as a user click does; setChecked alone would not emit clicked.
    QCOMPARE(clicked.size(), 1);
    // The selected button is the group's only tab stop.
    const QList<QRadioButton *> group = target->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    for (QRadioButton *b : group)
        QCOMPARE(bool(b->focusPolicy() & Qt::TabFocus), b == target);
}

// ---------------------------------------------------------------- closing

void TestDialogs::closingKeepsValues_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");
    // Two ways accept and three reject. Every way must leave the user's values in the dialog.
    const std::pair<const char *, int> ways[] = {{"OK", QDialog::Accepted},
                                                 {"Cancel", QDialog::Rejected},
                                                 {"Enter in an edit", QDialog::Accepted},
                                                 {"Esc", QDialog::Rejected},
                                                 {"close box", QDialog::Rejected}};
    // 5 forms times 5 ways gives 25 rows, named "<form>, <way>".
    for (const char *form : AllForms)
        for (const auto &[way, result] : ways)
            QTest::addRow("%s, %s", form, way) << form << way << result;
}

void TestDialogs::closingKeepsValues()
{
    QFETCH(QString, form);
    QFETCH(QString, way);
    QFETCH(int, result);
    auto dialog = CreateDialog(form);
    TParamDialogFrame *d = dialog.get();
    QStringList left;
    QStringList executed;
    // Records every action the dialog's manager executes. No way of closing may run any of them.
    connect(d->ActionManagerDialog, &TActionManager::ActionExecuted, d,
            [&executed](TCustomAction *a) { executed << a->Name(); });
    const int got = RunModal(d, [&] {
        // Values are changed inside the modal loop and then recorded, so the snapshot holds what
        // the user left just before closing.
        ChangeEverything(d);
        left = Snapshot(d);
        // The close box is sent to the QWindow, which goes through the window system's close
        // request rather than a widget slot. Esc goes through the window like any key.
        if (way == QLatin1String("OK"))
            d->BitBtn1->click();
        else if (way == QLatin1String("Cancel"))
            d->BitBtn2->click();
        else if (way == QLatin1String("Esc"))
            Press(d, Qt::Key_Escape);
        else if (way == QLatin1String("close box"))
            d->windowHandle()->close();
        else {
            // Enter is sent from the first edit that is visible relative to the dialog.
            // ChangeEverything may have switched the modulation type, and edits in hidden groups
            // cannot take focus.
            QLineEdit *edit = nullptr;
            for (QLineEdit *e : d->findChildren<QLineEdit *>())
                if (e->isVisibleTo(d)) {
                    edit = e;
                    break;
                }
            QVERIFY(edit);
            edit->setFocus(Qt::TabFocusReason);
            // Enter in a line edit reaches the default button OK, so this way must accept.
            Press(d, Qt::Key_Return);
        }
        // Checked inside the callback, before anything after it could close a dialog that stayed
        // open.
        QVERIFY2(!d->isVisible(), "the dialog stays open");
    });
    // The result code must match the way of closing.
    QCOMPARE(got, result);
    QVERIFY(!left.isEmpty());
    // After closing, the values must still equal the snapshot: no way of closing resets or
    // restores them.
    QCOMPARE(Snapshot(d), left);
    QVERIFY(executed.isEmpty());

    // The next showing opens with what the user left.
    QStringList reopened;
    // The second showing is not closed by the callback; its snapshot, taken while open, must equal
    // what was left.
    RunModal(d, [&] { reopened = Snapshot(d); });
    QCOMPARE(reopened, left);
}

void TestDialogs::pressingWithoutClosing_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("executes");  // the dialog action that runs, if any
    for (const char *form : AllForms) {
        // Six presses for every form: Help by button, by Alt+H and by F1, then the three tool
        // buttons. Only the tool buttons run a dialog action.
        QTest::addRow("%s, Help", form) << form << "BitBtn3" << "";
        QTest::addRow("%s, Alt+H", form) << form << "Alt+H" << "";
        QTest::addRow("%s, F1", form) << form << "F1" << "";
        QTest::addRow("%s, load", form) << form << "ToolButton1" << "ActionDialogLoad";
        QTest::addRow("%s, save", form) << form << "ToolButton3" << "ActionDialogSave";
        QTest::addRow("%s, lock", form) << form << "ToolButton4" << "ActionDialogLock";
    }
    // Mnemonics that only the frequency parameters dialog has: Add, Delete and List....
    QTest::newRow("frequency parameters, Alt+A") << FreqOptions << "Alt+A" << "";
    QTest::newRow("frequency parameters, Alt+D") << FreqOptions << "Alt+D" << "";
    QTest::newRow("frequency parameters, Alt+L") << FreqOptions << "Alt+L" << "";
    // The modulation dialog's first Edit... button.
    QTest::newRow("modulation, Edit...") << ModOptions << "BitBtn4" << "";
}

void TestDialogs::pressingWithoutClosing()
{
    QFETCH(QString, form);
    QFETCH(QString, press);
    QFETCH(QString, executes);
    auto dialog = CreateDialog(form);
    TParamDialogFrame *d = dialog.get();
    QStringList executed;
    connect(d->ActionManagerDialog, &TActionManager::ActionExecuted, d,
            [&executed](TCustomAction *a) { executed << a->Name(); });
    const QStringList before = Snapshot(d);
    bool stayedOpen = false;
    QStringList during;
    RunModal(d, [&] {
        if (press.startsWith(QLatin1String("Alt+"))) {
            // A mnemonic presses its button; the press shows for a moment before the click.
            const QChar letter = press.back();
            QPushButton *target = nullptr;
            // The last push button whose text contains '&' followed by the letter is taken as the
            // target. '&H' finds Help.
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->text().contains(QLatin1Char('&') + letter))
                    target = b;
            QVERIFY(target);
            QSignalSpy clicked(target, &QAbstractButton::clicked);
            // The key code is the letter's offset from Key_A: 'D' gives Key_A + 3, which is Key_D.
            // This holds for upper-case letters, which is how the rows spell them.
            Press(d, Qt::Key(Qt::Key_A + (letter.unicode() - 'A')), Qt::AltModifier);
            // QTRY_COMPARE waits, because the click follows the shown press after a delay instead
            // of coming with the key itself.
            QTRY_COMPARE(clicked.size(), 1);
        } else if (press == QLatin1String("F1")) {
            Press(d, Qt::Key_F1);
        } else {
            auto *button = Child<QAbstractButton>(d, press);
            QVERIFY(button);
            button->click();
        }
        // Lets queued events, such as a deferred close, run before the dialog's visibility is
        // read.
        QCoreApplication::processEvents();
        stayedOpen = d->isVisible();
        during = Snapshot(d);
    });
    QVERIFY(stayedOpen);
    // One snapshot is taken before showing and one while open. Nothing pressed may change a value.
    QCOMPARE(during, before);
    // Tool buttons must run exactly their own action once. Help, its mnemonic, F1 and the other
    // buttons must run none.
    QCOMPARE(executed, executes.isEmpty() ? QStringList() : QStringList{executes});
}

void TestDialogs::altCharacterWithoutAccessKeyDoesNothing_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Each row pairs a focused edit or unit list with an Alt combination that is no access key in
    // that dialog.
    const int alt = Qt::AltModifier, shiftAlt = Qt::ShiftModifier | Qt::AltModifier;
    QTest::newRow("frequency parameters, Minimum, Shift+Alt+P") << FreqOptions << "Edit1" << int(Qt::Key_P) << shiftAlt;
    QTest::newRow("frequency parameters, Minimum, Alt+X") << FreqOptions << "Edit1" << int(Qt::Key_X) << alt;
    QTest::newRow("frequency parameters, Minimum, Alt+1") << FreqOptions << "Edit1" << int(Qt::Key_1) << alt;
    QTest::newRow("frequency parameters, unit list, Alt+G") << FreqOptions << "ComboBox1" << int(Qt::Key_G) << alt;
    QTest::newRow("level parameters, unit list, Alt+N") << YOptions << "ComboBox1" << int(Qt::Key_N) << alt;
    QTest::newRow("level parameters, unit list, Alt+K") << YOptions << "ComboBox1" << int(Qt::Key_K) << alt;
}

void TestDialogs::altCharacterWithoutAccessKeyDoesNothing()
{
    QFETCH(QString, form);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto dialog = CreateDialog(form);
    TParamDialogFrame *d = dialog.get();
    auto *target = Child(d, focus);
    QVERIFY(target);
    const QStringList before = Snapshot(d);
    QStringList after;
    bool stayedOpen = false;
    bool plainKeyTypes = true;
    RunModal(d, [&] {
        target->setFocus();
        // Waits until the focus has really arrived, since focus in a just-activated modal window
        // can settle a moment later.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        Press(d, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        stayedOpen = d->isVisible();
        after = Snapshot(d);
        // The same key without Alt still reaches the control.
        if (auto *edit = qobject_cast<QLineEdit *>(target)) {
            // The edit's length before the plain key. Exactly one more character means the key
            // reached it. For a combo box the check is skipped and plainKeyTypes stays true.
            const qsizetype was = edit->text().size();
            Press(d, Qt::Key(key));
            plainKeyTypes = edit->text().size() == was + 1;
        }
    });
    QVERIFY(stayedOpen);
    QCOMPARE(after, before);
    QVERIFY2(plainKeyTypes, "the same key without Alt did not reach the control");
}

void TestDialogs::closeQueryDecides()
{
    // Replaces the dialog's close-query handler with one the test controls.
    TFormVEXAFreqOptions dialog;
    int asked = 0;
    bool allow = false;
    // The handler checks the sender and answers with the current allow flag, counting each
    // question.
    dialog.OnCloseQuery = [&](QObject *sender, bool &canClose) {
        QCOMPARE(sender, static_cast<QObject *>(&dialog));
        ++asked;
        canClose = allow;
    };
    bool refused = false;
    // OK, Esc and the close box are each refused while allow is false. Cancel is then let through,
    // so the modal loop ends.
    RunModal(&dialog, [&] {
        dialog.BitBtn1->click();
        Press(&dialog, Qt::Key_Escape);
        dialog.windowHandle()->close();
        refused = dialog.isVisible();
        allow = true;
        dialog.BitBtn2->click();
    });
    QVERIFY(refused);
    // One question per attempt: OK, Esc, close box and Cancel.
    QCOMPARE(asked, 4);
    QVERIFY(!dialog.isVisible());

    // The dialog's own handler lets every close through.
    bool canClose = true;
    // Called directly, the dialog's own close-query method leaves canClose true.
    dialog.FormCloseQuery(&dialog, canClose);
    QVERIFY(canClose);
}

// ---------------------------------------------------------------- modulation groups

void TestDialogs::modulationSwitching_data()
{
    QTest::addColumn<QString>("from");     // selected before the step; empty: as created
    QTest::addColumn<QString>("step");     // a button to click, or an arrow key
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("visible");  // of GroupGeneral, GroupAM, GroupPM, GroupSpecial
    // from is clicked before the step. An empty from means RadioButton5, the initial amplitude
    // choice. The type order is none, amplitude, pulse, special, and arrow keys wrap at both ends.
    QTest::newRow("as created") << "" << "" << "RadioButton5" << "G A - -";
    QTest::newRow("click none") << "" << "RadioButton4" << "RadioButton4" << "- - - -";
    QTest::newRow("click pulse") << "" << "RadioButton6" << "RadioButton6" << "G - P -";
    QTest::newRow("click special") << "" << "RadioButton10" << "RadioButton10" << "G - - S";
    QTest::newRow("click amplitude after pulse") << "RadioButton6" << "RadioButton5" << "RadioButton5" << "G A - -";
    QTest::newRow("click pulse after none") << "RadioButton4" << "RadioButton6" << "RadioButton6" << "G - P -";
    QTest::newRow("click the selected one") << "RadioButton6" << "RadioButton6" << "RadioButton6" << "G - P -";
    QTest::newRow("down from amplitude") << "" << "Down" << "RadioButton6" << "G - P -";
    QTest::newRow("down from pulse") << "RadioButton6" << "Down" << "RadioButton10" << "G - - S";
    QTest::newRow("down from special wraps") << "RadioButton10" << "Down" << "RadioButton4" << "- - - -";
    QTest::newRow("right from none") << "RadioButton4" << "Right" << "RadioButton5" << "G A - -";
    QTest::newRow("up from amplitude") << "" << "Up" << "RadioButton4" << "- - - -";
    QTest::newRow("up from none wraps") << "RadioButton4" << "Up" << "RadioButton10" << "G - - S";
    QTest::newRow("left from special") << "RadioButton10" << "Left" << "RadioButton6" << "G - P -";
}

void TestDialogs::modulationSwitching()
{
    QFETCH(QString, from);
    QFETCH(QString, step);
    QFETCH(QString, selected);
    QFETCH(QString, visible);
    TFormVEXAModOptions dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // An empty from falls back to RadioButton5, which is clicked again although it is already
    // checked.
    QRadioButton *start = from.isEmpty() ? dialog.RadioButton5 : Child<QRadioButton>(&dialog, from);
    start->click();
    // The focus goes to the start button so that arrow keys reach the type group.
    start->setFocus(Qt::TabFocusReason);

    // The three type groups share one place: never two of them on screen together.
    TGroupWatch watch(dialog);

    // Arrow steps go through the window. A named step is a mouse press and release at (8, 8) in
    // the button's coordinates, not a call to click().
    if (step == QLatin1String("Down"))
        Press(&dialog, Qt::Key_Down);
    else if (step == QLatin1String("Up"))
        Press(&dialog, Qt::Key_Up);
    else if (step == QLatin1String("Left"))
        Press(&dialog, Qt::Key_Left);
    else if (step == QLatin1String("Right"))
        Press(&dialog, Qt::Key_Right);
    else if (!step.isEmpty())
        QTest::mouseClick(Child<QRadioButton>(&dialog, step), Qt::LeftButton, {}, QPoint(8, 8));

    // The expected button must be checked after the step.
    QVERIFY(Child<QRadioButton>(&dialog, selected)->isChecked());
    QCOMPARE(VisibleGroups(dialog), visible);
    QCOMPARE(watch.overlaps, 0);
    // When the step clicks the button that is already selected, no group may be shown again.
    if (step == from)
        QCOMPARE(watch.shows, 0);  // the selected button's handler does not run again
    // The type group's focus followed the keys.
    if (!step.isEmpty() && !step.startsWith(QLatin1String("Radio")))
        QCOMPARE(FocusName(), selected);
    // The window keeps its size whatever shows.
    QCOMPARE(dialog.size(), QSize(472, 513));
}

// Every switch from one modulation type to another, and to itself, by a click: the groups of the
// new type show, the others hide (Special to Amplitude hides the Special group), never stacked.
void TestDialogs::modulationTransitions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("visible");  // of GroupGeneral, GroupAM, GroupPM, GroupSpecial
    const struct
    {
        const char *button, *name, *visible;
    } types[] = {
        {"RadioButton4", "none", "- - - -"},
        {"RadioButton5", "amplitude", "G A - -"},
        {"RadioButton6", "pulse", "G - P -"},
        {"RadioButton10", "special", "G - - S"},
    };
    // 4 times 4 gives 16 rows, each type to itself included, named "<from> to <to>".
    for (const auto &from : types)
        for (const auto &to : types)
            QTest::addRow("%s to %s", from.name, to.name) << from.button << to.button << to.visible;
}

void TestDialogs::modulationTransitions()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, visible);
    TFormVEXAModOptions dialog;
    dialog.show();
    // Exposure is enough here, because only mouse clicks are sent and no keys.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *start = Child<QRadioButton>(&dialog, from);
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(start->isChecked());
    // Recorded so a switch to the same type can be shown to leave the groups as they were.
    const QString before = VisibleGroups(dialog);

    TGroupWatch watch(dialog);
    auto *target = Child<QRadioButton>(&dialog, to);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(target->isChecked());
    // The groups shown must be those of the new type, with none of the shared place stacked.
    QCOMPARE(VisibleGroups(dialog), visible);
    QCOMPARE(watch.overlaps, 0);
    if (from == to)
        QCOMPARE(before, visible);
    // A group shows or hides with all its controls.
    for (QGroupBox *g : {dialog.GroupAM, dialog.GroupPM, dialog.GroupSpecial})
        for (const QWidget *w : g->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!w->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(w->isVisible() == g->isVisible(), qPrintable(w->objectName()));
}

void TestDialogs::hiddenGroupsKeepTheirValues()
{
    // For the first part the dialog is never shown. Clicks change the selection and the groups'
    // visibility relative to the dialog.
    TFormVEXAModOptions dialog;
    // Values are set in the AM group, the AM source panel, the PM group and the Special group. A
    // reset of any hidden group would then change the snapshot.
    dialog.Edit2->setText(QStringLiteral("30"));
    dialog.CheckBox3->click();
    dialog.RadioButton2->click();
    dialog.Edit5->setText(QStringLiteral("25"));
    dialog.Edit7->setText(QStringLiteral("AM 1 kHz"));
    const QStringList before = Snapshot(&dialog);
    // Goes through pulse, special and none and back to amplitude. The selection ends where it
    // started, so the two snapshots can be compared as a whole.
    for (QRadioButton *type : {dialog.RadioButton6, dialog.RadioButton10, dialog.RadioButton4, dialog.RadioButton5})
        type->click();
    QCOMPARE(Snapshot(&dialog), before);

    // "Special" closed with OK or Cancel opens as "Special".
    dialog.RadioButton10->click();
    // OK closes the first showing. The second showing checks the state the dialog reopens with.
    RunModal(&dialog, [&] { dialog.BitBtn1->click(); });
    bool special = false;
    RunModal(&dialog, [&] {
        special = dialog.RadioButton10->isChecked() && dialog.GroupSpecial->isVisible() && dialog.GroupGeneral->isVisible()
                  && !dialog.GroupAM->isVisible() && !dialog.GroupPM->isVisible();
    });
    QVERIFY(special);
    // Edit2 in the AM group keeps its value while hidden across both showings.
    QCOMPARE(dialog.Edit2->text(), QStringLiteral("30"));
}

// ---------------------------------------------------------------- where the dialog opens

void TestDialogs::desktopCentre_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("at");
    // The expected top-left is half the spare room on each axis: (1280 - 652) / 2 = 314 and (800 -
    // 490) / 2 = 155.
    QTest::newRow("even") << QSize(1280, 800) << QSize(652, 490) << QPoint(314, 155);
    // (1280 - 437) / 2 is 421.5, expected as 421; (800 - 477) / 2 is 161.5, expected as 161.
    QTest::newRow("fraction dropped") << QSize(1280, 800) << QSize(437, 477) << QPoint(421, 161);
    // A desktop two screens wide: (3840 - 650) / 2 = 1595 and (1080 - 468) / 2 = 306.
    QTest::newRow("two screens side by side") << QSize(3840, 1080) << QSize(650, 468) << QPoint(1595, 306);
    // A window exactly as big as the desktop has no spare room and opens at the origin.
    QTest::newRow("exactly the desktop") << QSize(640, 480) << QSize(640, 480) << QPoint(0, 0);
    // A window larger than the desktop on both axes is expected at the origin, not at a negative
    // position.
    QTest::newRow("larger than the desktop") << QSize(600, 400) << QSize(650, 468) << QPoint(0, 0);
    // Only the axis that does not fit is expected at 0. The 650-pixel width exceeds 600, so x is
    // 0, while y is (800 - 468) / 2 = 166.
    QTest::newRow("wider only") << QSize(600, 800) << QSize(650, 468) << QPoint(0, 166);
}

void TestDialogs::desktopCentre()
{
    QFETCH(QSize, desktop);
    QFETCH(QSize, window);
    QFETCH(QPoint, at);
    // The desktop starts at the origin, so the expected point is relative to its top-left.
    QCOMPARE(TFormPosition::Centre(QRect(QPoint(0, 0), desktop), window), at);
}

void TestDialogs::centredFirstThenWhereLeft_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : AllForms)
        QTest::newRow(form) << form;
}

void TestDialogs::centredFirstThenWhereLeft()
{
    QFETCH(QString, form);
    // The desktop of all screens together, not the screen the dialog would land on by itself.
    const QScreen *primary = QGuiApplication::primaryScreen();
    // virtualSize covers all screens together. With the two offscreen screens set up in main it is
    // 2304 by 1024.
    const QSize desktop = primary->virtualSize();
    // The check only means something with two screens or more, so a single screen fails the test
    // instead of passing it trivially.
    QVERIFY2(primary->virtualSiblings().size() > 1, "the test runs on two screens");
    auto dialog = CreateDialog(form);
    TParamDialogFrame *d = dialog.get();
    QPoint first, second, third;
    QSize outer;
    RunModal(d, [&] {
        // frameGeometry includes the window frame, so centring is checked for the outer size the
        // user sees.
        first = d->frameGeometry().topLeft();
        outer = d->frameGeometry().size();
        d->BitBtn1->click();
    });
    // The first showing is centred on the combined desktop using the outer size.
    QCOMPARE(first, TFormPosition::Centre(QRect(QPoint(0, 0), desktop), outer));
    // On the combined desktop a centred dialog reaches past the primary screen. The 650 by 468
    // dialog lands at x 827 and ends beyond the primary's 1024 pixels. Lying wholly inside the
    // primary screen would mean it was centred on that screen.
    QVERIFY(!primary->geometry().contains(QRect(first, outer)));
    RunModal(d, [&] {
        second = d->frameGeometry().topLeft();
        // The dialog is moved while open, then cancelled. The position it is closed at is kept
        // either way.
        d->move(37, 23);  // where the user drags it
        d->BitBtn2->click();
    });
    // The second showing reopens at the first position instead of centring again.
    QCOMPARE(second, first);
    RunModal(d, [&] { third = d->frameGeometry().topLeft(); });
    QCOMPARE(third, QPoint(37, 23));
}

// ---------------------------------------------------------------- with the main window

void TestDialogs::mainWindowKeysDoNothingWhileOpen_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("mainAction");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int ctrl = int(Qt::ControlModifier), shift = int(Qt::ShiftModifier);
    // Each row names the main-window action that opens a dialog, that dialog, and a main-window
    // action whose shortcut is pressed.
    QTest::newRow("frequency, Ctrl+M") << "ActionParamsFrequency" << FreqOptions << "ActionParamsModOnOff" << int(Qt::Key_M) << ctrl;
    QTest::newRow("level, Shift+Left") << "ActionParamsLevel" << YOptions << "ActionMarkerPeakLeft" << int(Qt::Key_Left) << shift;
    QTest::newRow("modulation, Ctrl+M") << "ActionParamsModulation" << ModOptions << "ActionParamsModOnOff" << int(Qt::Key_M) << ctrl;
    QTest::newRow("frequency scale, Shift+R") << "ActionViewFrequency" << FreqScale << "ActionViewRefresh" << int(Qt::Key_R) << shift;
    QTest::newRow("level scale, Ctrl+T") << "ActionViewLevel" << YScale << "ActionParamsEUTCheck" << int(Qt::Key_T) << ctrl;
}

void TestDialogs::mainWindowKeysDoNothingWhileOpen()
{
    QFETCH(QString, opener);
    QFETCH(QString, form);
    QFETCH(QString, mainAction);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TFormVEXAMain main;
    main.resize(1000, 700);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // The test creates the five global dialog instances itself. The array below takes ownership
    // and deletes them when the test ends.
    FormVEXAFreqOptions = new TFormVEXAFreqOptions;
    FormVEXAFreqScale = new TFormVEXAFreqScale;
    FormVEXAYOptions = new TFormVEXAYOptions;
    FormVEXAYScale = new TFormVEXAYScale;
    FormVEXAModOptions = new TFormVEXAModOptions;
    const std::unique_ptr<QWidget> owned[] = {std::unique_ptr<QWidget>(FormVEXAFreqOptions),
                                              std::unique_ptr<QWidget>(FormVEXAFreqScale),
                                              std::unique_ptr<QWidget>(FormVEXAYOptions),
                                              std::unique_ptr<QWidget>(FormVEXAYScale),
                                              std::unique_ptr<QWidget>(FormVEXAModOptions)};
    // Picks the owned dialog whose object name matches form. The lambda returns null if none
    // matches, and the check below catches that.
    auto *dialog = qobject_cast<TParamDialogFrame *>(
        [&]() -> QWidget * {
            for (const auto &w : owned)
                if (w->objectName() == form)
                    return w.get();
            return nullptr;
        }());
    QVERIFY(dialog);

    QStringList mainRan, dialogRan;
    // One recorder per manager, so the test can tell which manager handled a key.
    connect(main.ActionManagerTest, &TActionManager::ActionExecuted, &main,
            [&mainRan](TCustomAction *a) { mainRan << a->Name(); });
    connect(dialog->ActionManagerDialog, &TActionManager::ActionExecuted, dialog,
            [&dialogRan](TCustomAction *a) { dialogRan << a->Name(); });
    const auto k = Qt::Key(key);
    const auto m = Qt::KeyboardModifiers(modifiers);

    // The key works in the main window.
    Press(&main, k, m);
    // In the main window the key runs exactly its own action.
    QCOMPARE(mainRan, QStringList{mainAction});
    mainRan.clear();

    // While the dialog is open the key does nothing. The dialog's own manager
    // is asked first: an action of its own with that key runs.
    TCustomAction *opening = main.ActionManagerTest->FindAction(opener);
    // The shortcut of the main window's action. The dialog's lock action borrows it below.
    const TShortCut shortCut = main.ActionManagerTest->FindAction(mainAction)->ShortCut();
    QVERIFY(opening);
    // A zero shortcut would make the reassignment below test nothing.
    QVERIFY(shortCut != 0);
    QList<QWidget *> shown;
    OnNextModal([&](QWidget *modal) {
        shown << modal;
        // The first press comes while the dialog's lock action has no shortcut, so neither manager
        // may run anything.
        Press(modal, k, m);
        QVERIFY(mainRan.isEmpty() && dialogRan.isEmpty());
        // The lock action temporarily takes the main action's shortcut. The second press must run
        // it in the dialog. The shortcut is cleared again before the check, so a failing
        // comparison cannot leave it bound.
        dialog->ActionDialogLock->SetShortCut(shortCut);
        Press(modal, k, m);
        dialog->ActionDialogLock->SetShortCut(0);
        QCOMPARE(dialogRan, QStringList{"ActionDialogLock"});
        QVERIFY(modal->isVisible());
        // Changes all values while the dialog is open, so the reopening below can check that they
        // survive.
        ChangeEverything(modal);
    });
    // Executing the opening action shows the dialog modally, and the callback above runs while it
    // is open.
    QVERIFY(opening->Execute());
    // The main manager records the opening action itself and nothing else.
    QCOMPARE(mainRan, QStringList{opener});  // the opening action itself, nothing else
    const QStringList left = Snapshot(dialog);

    // The same instance opens every time, with what the user left in it.
    QStringList reopened;
    OnNextModal([&](QWidget *modal) {
        shown << modal;
        reopened = Snapshot(modal);
    });
    QVERIFY(opening->Execute());
    // Both showings received the same dialog object.
    QCOMPARE(shown, (QList<QWidget *>{dialog, dialog}));
    // The second showing opens with the values the first left behind.
    QCOMPARE(reopened, left);
}

// ---------------------------------------------------------------- looks

void TestDialogs::captionsFitAndNothingOverlaps_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("select");
    QTest::newRow("frequency parameters") << FreqOptions << "";
    QTest::newRow("frequency scale") << FreqScale << "";
    QTest::newRow("level parameters") << YOptions << "";
    QTest::newRow("level scale") << YScale << "";
    QTest::newRow("modulation, amplitude") << ModOptions << "";
    // Pulse and special are selected before showing, so their groups are the ones checked for fit
    // and overlap.
    QTest::newRow("modulation, pulse") << ModOptions << "RadioButton6";
    QTest::newRow("modulation, special") << ModOptions << "RadioButton10";
}

void TestDialogs::captionsFitAndNothingOverlaps()
{
    QFETCH(QString, form);
    QFETCH(QString, select);
    auto dialog = CreateDialog(form);
    if (!select.isEmpty())
        Child<QRadioButton>(dialog.get(), select)->click();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QWidget *d = dialog.get();
    struct Shown
    {
        const QWidget *w;
        QRect drawn;
    };
    QList<Shown> leaves;
    QList<Shown> groups;
    const QList<QWidget *> all = d->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        // Only named widgets visible relative to the dialog are checked, so hidden modulation
        // groups and their controls are skipped.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(d))
            continue;
        const QString where = w->objectName();
        // Inside its parent: nothing is cut off at an edge.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(where));
        // The caption fits.
        if (auto *label = qobject_cast<const QLabel *>(w)) {
            // A label's size hint must fit its width, and the font height its height.
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(where));
            QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(where));
        } else if (auto *button = qobject_cast<const QAbstractButton *>(w);
                   button && (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w))) {
            // For switches, the room the style leaves beside the indicator must take the whole
            // caption.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= CaptionRoom(button, w->width()).width(),
                     qPrintable(where));
        } else if (auto *push = qobject_cast<const QPushButton *>(w)) {
            // A push button needs its text width without the '&', plus the icon width and 4 pixels
            // of spacing if there is an icon, plus the style margin on each side. A 40-pixel text
            // with a 16-pixel icon and a 6-pixel margin needs 40 + 20 + 12 = 72, within a 75-pixel
            // button.
            const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
            const int glyph = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            const int text = push->fontMetrics().horizontalAdvance(QString(push->text()).remove(QLatin1Char('&')));
            QVERIFY2(text + glyph + 2 * margin <= push->width(), qPrintable(where));
        } else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
            // A combo's size hint, which covers its longest item, must fit its width.
            QVERIFY2(combo->sizeHint().width() <= combo->width(), qPrintable(where));
        } else if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
            QVERIFY2(edit->minimumSizeHint().height() <= edit->height(), qPrintable(where));
        }
        if (auto *group = qobject_cast<const QGroupBox *>(w)) {
            QFont bold = group->font();
            bold.setBold(true);
            // Titles are measured in a bold copy of the group's font, plus 16 pixels.
            QVERIFY2(QFontMetrics(bold).horizontalAdvance(group->title()) + 16 <= group->width(), qPrintable(where));
            // Groups are kept with their whole rectangle in dialog coordinates. Leaves are kept
            // with only the area they paint.
            groups << Shown{w, QRect(w->mapTo(d, QPoint(0, 0)), w->size())};
        } else if (IsLeaf(w)) {
            leaves << Shown{w, DrawnRect(w, d)};
        }
    }
    // The toolbar joins the groups, so no group may reach down into it.
    groups << Shown{dialog->ToolBar1, dialog->ToolBar1->geometry()};
    // Every pair is compared once, so n leaves give n(n - 1) / 2 checks. Each failure names both
    // controls.
    for (qsizetype i = 0; i < leaves.size(); ++i)
        for (qsizetype j = i + 1; j < leaves.size(); ++j)
            QVERIFY2(!leaves[i].drawn.intersects(leaves[j].drawn),
                     qPrintable(leaves[i].w->objectName() + QStringLiteral(" overlaps ") + leaves[j].w->objectName()));
    // Groups are compared the same way, the toolbar included.
    for (qsizetype i = 0; i < groups.size(); ++i)
        for (qsizetype j = i + 1; j < groups.size(); ++j)
            QVERIFY2(!groups[i].drawn.intersects(groups[j].drawn),
                     qPrintable(groups[i].w->objectName() + QStringLiteral(" overlaps ") + groups[j].w->objectName()));
    // No control covers a group's caption.
    for (const Shown &g : std::as_const(groups)) {
        auto *group = qobject_cast<const QGroupBox *>(g.w);
        // Groups without a title, such as GroupBox2 in the level parameters dialog, have no
        // caption to protect.
        if (!group || group->title().isEmpty())
            continue;
        // The style computes the caption rectangle for this group's title and font in the group's
        // coordinates. It is then mapped into the dialog and compared with every leaf.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const QRect inDialog(group->mapTo(d, caption.topLeft()), caption.size());
        for (const Shown &leaf : std::as_const(leaves))
            QVERIFY2(!leaf.drawn.intersects(inDialog),
                     qPrintable(leaf.w->objectName() + QStringLiteral(" covers the caption of ") + group->objectName()));
    }
}

/*
    Headless runs get two screens of different sizes side by side, so that
    the desktop of all screens differs from the primary screen.
*/
int main(int argc, char **argv)
{
    // The temporary directory lives until main returns, so the config file exists for the whole
    // run.
    QTemporaryDir screens;
    // Only offscreen runs are reconfigured. Other platforms keep their real screens, where
    // centredFirstThenWhereLeft needs two screens.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        const QString config = screens.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        // Two screens: 1024 by 768 at x 0 and 1280 by 1024 at x 1024, together 2304 by 1024, both
        // at 96 DPI with device pixel ratio 1.
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [
                {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "right", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
            ]})");
        file.close();
        // The offscreen plugin takes the config file from the argument after the colon. The
        // variable is set before QApplication is created, which is when the plugin is loaded.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    QApplication app(argc, argv);
    // Font sizes are worked out at 96 DPI, the same DPI given to both offscreen screens.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // qExec runs every private slot of the test object in declaration order, each data function
    // before its test.
    TestDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogs.moc"
