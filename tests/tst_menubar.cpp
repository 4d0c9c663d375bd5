// The menu bar and toolbars built from the bar entries, and the handlers that act in this release.
#include "actions/ActnBars.h"
#include "actions/ActnMan.h"
#include "actions/HotKeys.h"
#include "dialogs/FVEXAFreqOpt.h"
#include "dialogs/FVEXAFreqScale.h"
#include "dialogs/FVEXAModOpt.h"
#include "dialogs/FVEXAYOpt.h"
#include "dialogs/FVEXAYScale.h"
#include "mainwindow/ActionBarViews.h"
#include "mainwindow/FVEXAMain.h"
#include "mainwindow/MenuKeyCues.h"
#include "controls/Panel.h"
#include "controls/Splitter.h"
#include "shell/FVEXAAbout.h"
#include "TestUtil.h"

#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyleOptionMenuItem>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// Exposes the style option of a row, which carries the shortcut column.
class MenuProbe : public TActionMenu
{
public:
    using TActionMenu::TActionMenu;
    // Fills a menu style option for the row the way the menu would paint it. The returned text is
    // the drawn caption, with the access-key marker dropped when underlines are off, followed by a
    // tab and the shortcut column when the row has one.
    QString RowText(const QAction *row) const
    {
        QStyleOptionMenuItem option;
        initStyleOption(&option, row);
        return option.text;
    }
};

} // namespace

// Each test function, and each data row of a data-driven test, runs between init and cleanup.
// Every run therefore starts with a freshly built main window, new usage counts and no document
// windows.
class TestMenuBar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void topLevelMenus();
    void autoHotKeys_data();
    void autoHotKeys();
    void menuRowsShowCaptionPictureAndShortcut();
    void accessKeysUnderlinedOnlyFromTheKeyboard();
    void openingMenuUpdatesItsActions();
    void usageCountedForMenuChoicesNotForKeys();
    void toolbarButtons_data();
    void toolbarButtons();
    void printButtonShowsNoToolTip();
    void toolbarToggles_data();
    void toolbarToggles();
    void actingHandlersOpenTheirWindowsModally_data();
    void actingHandlersOpenTheirWindowsModally();
    void germanShowsItsMessage();
    void checklistShowAndHide();
    void newWindowNamesByCount();
    void fileActionKeepsItsOwnFileName();
    void maximisedDocumentPutsItsButtonsOnTheMenuBar();

private:
    // The tests use the result directly without a null check, so every name passed here must exist
    // in the action manager.
    TCustomAction *Action(const char *name) const
    {
        return m_main->ActionManagerTest->FindAction(QString::fromLatin1(name));
    }
    // The index follows the order of the top-level entries checked in topLevelMenus: 0 is File, 2
    // Sweep, 3 Curve, 8 Window and 9 "?". qobject_cast gives null if the popup is not a
    // TActionMenu.
    TActionMenu *TopMenu(int index) const
    {
        return qobject_cast<TActionMenu *>(m_main->MenuBarTest->actions().value(index)->menu());
    }
    // Owned by the test: created in init and deleted and reset in cleanup.
    TFormVEXAMain *m_main = nullptr;
};

// The window is shown and waited on until exposed because later tests grab pixels, ask for action
// geometry and compare toolbar visibility, and all of these need a mapped window.
void TestMenuBar::init()
{
    m_main = new TFormVEXAMain;
    m_main->resize(1000, 700);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestMenuBar::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

void TestMenuBar::topLevelMenus()
{
    // The ten top-level captions in bar order; "?" carries no access-key marker.
    const QStringList captions{"&File",   "&Test parameters", "&Sweep", "&Curve",  "&Marker",
                               "S&et frequency", "Set &level", "&View", "&Window", "?"};
    const QList<QAction *> rows = m_main->MenuBarTest->actions();
    QCOMPARE(rows.size(), captions.size());
    QString keys;
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i]->text(), captions[i]);
        QVERIFY(rows[i]->menu());
        const QChar key = HotKeyOf(rows[i]->text());
        keys += key.isNull() ? QChar('-') : key;
    }
    // There is one character per entry, with '-' where HotKeyOf finds no key. The keys come back
    // uppercased, so "Set &level" contributes L and "S&et frequency" contributes E.
    QCOMPARE(keys, QStringLiteral("FTSCMELVW-"));
    TActionBarItem *bar = m_main->MenuBarTest->BarItem();
    QVERIFY(bar);
    // Only modify and move are allowed on the menu bar's entry; no other change flag is set.
    QCOMPARE(bar->ChangesAllowed, TChangesAllowed(caModify | caMove));
    QCOMPARE(bar->Items().CaptionOptions, TCaptionOptions::coAll);
    // One main window was created for this run, so exactly one session has been counted.
    QCOMPARE(m_main->ActionManagerTest->ActionBars().SessionCount, 1);
}

void TestMenuBar::autoHotKeys_data()
{
    // Each row pairs the input captions with the captions AutoHotKeys should return, in the same
    // order.
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("distinct keys stay") << QStringList{"&Open", "&Save"} << QStringList{"&Open", "&Save"};
    // Both captions claim S. The first keeps it, and "Start" moves to its next unused letter, t,
    // giving "S&tart".
    QTest::newRow("first keeps a contested key")
        << QStringList{"&Stop", "&Start"} << QStringList{"&Stop", "S&tart"};
    // P is taken by "&Print", so "Plot" gets l. The separator "-" is left alone, and "English"
    // takes the still-free E.
    QTest::newRow("caption without key gets a free one")
        << QStringList{"&Print", "Plot", "-", "English"} << QStringList{"&Print", "P&lot", "-", "&English"};
    // A is taken by "&Ab", so the unmarked "ab" is given its free letter b.
    QTest::newRow("nothing free: unchanged") << QStringList{"&Ab", "ab"} << QStringList{"&Ab", "a&b"};
    // "?" has no letter or digit to mark, so it stays without a key, and "&?x" keeps the key it
    // already names.
    QTest::newRow("only punctuation stays without") << QStringList{"?", "&?x"} << QStringList{"?", "&?x"};
    // "&&" is a literal ampersand, not a marker. With R taken by "&Rock", the marker goes before
    // B, giving "R&&&B".
    QTest::newRow("literal ampersand kept") << QStringList{"&Rock", "R&&B"} << QStringList{"&Rock", "R&&&B"};
    // S, E and T are taken by the first three captions, so "Set 1" falls through to the digit and
    // becomes "Set &1".
    QTest::newRow("digits count") << QStringList{"&Set", "S&et", "Se&t", "Set 1"}
                                  << QStringList{"&Set", "S&et", "Se&t", "Set &1"};
}

void TestMenuBar::autoHotKeys()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, expected);
    QCOMPARE(AutoHotKeys(captions), expected);
}

void TestMenuBar::menuRowsShowCaptionPictureAndShortcut()
{
    // A second menu on the same manager, pointed at bar entry 0 (File). Emitting aboutToShow fills
    // its rows without popping it up.
    MenuProbe file(m_main->ActionManagerTest, TItemPath{"MenuBarTest", {0}});
    emit file.aboutToShow();
    const QList<QAction *> rows = file.actions();
    // The count of 22 includes separator rows; row 5 is one of them.
    QCOMPARE(rows.size(), 22);
    QCOMPARE(rows[0]->text(), QStringLiteral("&Load setup and curves..."));
    // Drawn with the mouse in use: no access key underlined.
    QCOMPARE(file.RowText(rows[0]), QStringLiteral("Load setup and curves...\tCtrl+L"));
    QVERIFY(!rows[0]->icon().isNull());
    // The explicit marker in "Sav&e" is dropped from the drawn text, while the shortcut
    // Shift+Alt+S still follows the tab.
    QCOMPARE(rows[9]->text(), QStringLiteral("Sav&e all curves in the active window"));
    QCOMPARE(file.RowText(rows[9]), QStringLiteral("Save all curves in the active window\tShift+Alt+S"));
    QVERIFY(rows[5]->isSeparator());
    // Row 4 has no shortcut, so its drawn text has no tab part, and it also carries no picture.
    QCOMPARE(rows[4]->text(), QStringLiteral("&Factory default setup"));
    QCOMPARE(file.RowText(rows[4]), QStringLiteral("Factory default setup"));
    QVERIFY(rows[4]->icon().isNull());
    // No Qt shortcut stands behind a row: the dispatcher owns every key.
    for (QAction *row : rows)
        QVERIFY(row->shortcut().isEmpty());
    // Status-bar text from the long hint; the accessible text is the caption alone.
    QCOMPARE(rows[0]->statusTip(), QStringLiteral("Opens an existing file"));
    // The shortcut appears only in the style option's text, never in the action's own caption.
    QVERIFY(!rows[0]->text().contains('\t'));

    // The Sweep menu's last entry gives no caption of its own and shows its action's.
    MenuProbe sweep(m_main->ActionManagerTest, TItemPath{"MenuBarTest", {2}});
    emit sweep.aboutToShow();
    QCOMPARE(sweep.actions().constLast()->text(), QStringLiteral("Stop"));
}

void TestMenuBar::accessKeysUnderlinedOnlyFromTheKeyboard()
{
    TActionMainMenuBar *bar = m_main->MenuBarTest;
    QWindow *window = m_main->windowHandle();
    const TMenuKeyCues &cues = TMenuKeyCues::Instance();
    // "&Test parameters" as drawn: keyboard mode highlights "&File" only, so this entry changes by its underline alone.
    auto entry = [bar] { return bar->grab(bar->actionGeometry(bar->actions().at(1))).toImage(); };
    // Two event-loop passes let events posted while handling the first ones run too, before any
    // state is checked.
    auto settle = [] { QCoreApplication::processEvents(); QCoreApplication::processEvents(); };
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QVERIFY(!cues.Shown());
    // The unmarked look of the second entry is the baseline for telling whether underlines are
    // drawn.
    const QImage plain = entry();

    // Alt down: the bar underlines its keys; Alt up alone puts it in keyboard mode, where they stay.
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(cues.Shown());
    // A pixel difference from the baseline is the only sign that the entry's underline appeared.
    QVERIFY(entry() != plain);
    QTest::keyRelease(window, Qt::Key_Alt);
    settle();
    // Releasing Alt without another key hands focus to the menu bar, which is its keyboard mode.
    QCOMPARE(QApplication::focusWidget(), bar);
    QVERIFY(cues.Shown());
    // Esc ends the keyboard mode and the underlines with it.
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    QVERIFY(!cues.Shown());
    QCOMPARE(entry(), plain);

    // A menu opened with the mouse shows none, until a key is pressed in it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(0)).center());
    // The popup opens through the event loop, so the check retries until it appears.
    QTRY_VERIFY(QApplication::activePopupWidget());
    TActionMenu *menu = TopMenu(0);
    QCOMPARE(QApplication::activePopupWidget(), menu);
    QVERIFY(!cues.Shown());
    // Pressing any key inside a popup opened by the mouse turns the underlines on.
    QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
    QVERIFY(cues.Shown());
    // Two Escapes follow, one sent to the popup and one to the window; afterwards neither a popup
    // nor underlines remain.
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!cues.Shown());

    // The keys work the same without underlines: Alt+W opens the Window menu.
    QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
    // Index 8 is "&Window", whose key is W as checked in topLevelMenus.
    QTRY_COMPARE(QApplication::activePopupWidget(), TopMenu(8));
    // The menu was opened from the keyboard, so the underlines are on as soon as it opens.
    QVERIFY(cues.Shown());
    QTest::keyClick(TopMenu(8)->windowHandle(), Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    QVERIFY(!cues.Shown());
}

void TestMenuBar::openingMenuUpdatesItsActions()
{
    TCustomAction *help = Action("ActionHelpContents");
    TCustomAction *cascade = Action("ActionWindowCascade");
    // Enabled state is refreshed only when a menu opens, so the help action is still disabled at
    // this point.
    QVERIFY(!help->Enabled());
    TActionMenu *helpMenu = TopMenu(9);
    emit helpMenu->aboutToShow();
    QVERIFY(help->Enabled());
    QAction *row = nullptr;
    // ItemOf maps a row back to its bar entry. Rows with no entry are skipped by the null check,
    // and the loop keeps the row whose entry's action is help.
    for (QAction *a : helpMenu->actions())
        if (helpMenu->ItemOf(a) && helpMenu->ItemOf(a)->Action == help)
            row = a;
    QVERIFY(row);
    QVERIFY(row->isEnabled());

    // The window entries are grey without documents, and follow them.
    TActionMenu *windowMenu = TopMenu(8);
    emit windowMenu->aboutToShow();
    QVERIFY(!cascade->Enabled());
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    // The menu must be opened again after the document appears, because the Window actions are
    // re-evaluated only on aboutToShow.
    emit windowMenu->aboutToShow();
    QVERIFY(cascade->Enabled());
    QVERIFY(Action("ActionWindowClose")->Enabled());
}

void TestMenuBar::usageCountedForMenuChoicesNotForKeys()
{
    TActionBarItem *bar = m_main->MenuBarTest->BarItem();
    TActionClientItem &sweepMenu = bar->Items()[2];
    // The last entry of the Sweep menu is the Stop action.
    TActionClientItem &stop = sweepMenu.Items()[sweepMenu.Items().Count() - 1];
    QCOMPARE(stop.Action->Name(), QStringLiteral("ActionSweepStop"));
    TActionMenu *menu = TopMenu(2);
    emit menu->aboutToShow();
    // A single choice adds one to the chosen entry and one to its top-level Sweep entry.
    // LastSession takes the current session number, 1.
    menu->actions().constLast()->trigger();
    QCOMPARE(stop.UsageCount, 1);
    QCOMPARE(stop.LastSession, 1);
    QCOMPARE(sweepMenu.UsageCount, 1);

    // F10 executes the same action but counts nothing.
    m_main->activateWindow();
    // F10 is Stop's key, as its tool tip "Stop (F10)" shows; running the action through the key
    // leaves the counts unchanged.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_F10);
    QCOMPARE(stop.UsageCount, 1);

    // A submenu entry counts itself, its submenu entry and its top-level entry.
    TActionClientItem &curveMenu = bar->Items()[3];
    TActionClientItem &select = curveMenu.Items()[0];
    // The submenu entry already reads 1 before anything is chosen, so one choice inside it takes
    // it to 2.
    QCOMPARE(select.UsageCount, 1);
    // Path {3, 0, 1} means the Curve menu, then its first entry (a submenu), then that submenu's
    // second entry.
    ActionViews::Choose(*m_main->ActionManagerTest, TItemPath{"MenuBarTest", {3, 0, 1}});
    QCOMPARE(select.Items()[1].UsageCount, 1);
    QCOMPARE(select.UsageCount, 2);
    QCOMPARE(curveMenu.UsageCount, 1);
}

void TestMenuBar::toolbarButtons_data()
{
    // The item count includes separators, and visible states whether the bar is shown when the
    // window opens.
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("separators");
    QTest::addColumn<bool>("visible");
    QTest::newRow("Standard") << "ActionToolBarStandard" << 19 << 4 << true;
    QTest::newRow("Sweep") << "ActionToolBarSweep" << 6 << 1 << true;
    QTest::newRow("Curves") << "ActionToolBarCurves" << 9 << 2 << false;
    QTest::newRow("Marker") << "ActionToolBarMarker" << 17 << 2 << false;
    QTest::newRow("Set level and frequency") << "ActionToolBarSetLevelAndFrequency" << 17 << 1 << false;
}

void TestMenuBar::toolbarButtons()
{
    QFETCH(QString, bar);
    QFETCH(int, items);
    QFETCH(int, separators);
    QFETCH(bool, visible);
    auto *toolBar = m_main->findChild<TActionToolBar *>(bar);
    QVERIFY(toolBar);
    QCOMPARE(toolBar->isVisible(), visible);
    QCOMPARE(toolBar->actions().size(), items);
    int seps = 0;
    for (QAction *row : toolBar->actions()) {
        if (row->isSeparator()) {
            ++seps;
            continue;
        }
        QVERIFY(!row->icon().isNull());
        // Each non-separator row is drawn by a QToolButton in icon-only style. A non-empty
        // accessible name keeps these textless buttons nameable.
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(row));
        QVERIFY(button);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(!button->accessibleName().isEmpty());
    }
    QCOMPARE(seps, separators);
}

void TestMenuBar::printButtonShowsNoToolTip()
{
    // The hint rule is applied first so that rows carry the status tips and tool tips being
    // compared.
    m_main->ActionManagerTest->ApplyHintRule();
    auto tipOf = [this](TActionToolBar *bar, const char *action) -> QString {
        for (QAction *row : bar->actions())
            if (row->statusTip() == GetLongHint(Action(action)->Hint()) && row->toolTip() == ActionToolTip(*Action(action)))
                return row->toolTip();
        // Returned when no row on the bar matches, which makes the comparison fail visibly.
        return QStringLiteral("<none>");
    };
    QCOMPARE(tipOf(m_main->ActionToolBarSweep, "ActionSweepStart"), QStringLiteral("Start new sweep (Ctrl+F9)"));
    QCOMPARE(tipOf(m_main->ActionToolBarSweep, "ActionSweepStop"), QStringLiteral("Stop (F10)"));
    QCOMPARE(tipOf(m_main->ActionToolBarSweep, "ActionSweepPowerOnOff"), QStringLiteral("Power on/off (Shift+Alt+P)"));
    QCOMPARE(tipOf(m_main->ActionToolBarStandard, "ActionFileOpenSetup"), QStringLiteral("Open (Ctrl+L)"));

    // The print button (no hint) swallows the tool-tip event: Qt's caption fallback never shows.
    QToolButton *print = nullptr;
    for (QAction *row : m_main->ActionToolBarStandard->actions())
        if (row->text() == QStringLiteral("P&rint..."))
            print = qobject_cast<QToolButton *>(m_main->ActionToolBarStandard->widgetForAction(row));
    QVERIFY(print);
    QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), print->mapToGlobal(QPoint(4, 4)));
    // The call goes through a QObject pointer, where eventFilter is public, and still dispatches
    // to the toolbar's override. A true return means the tool-tip event was consumed.
    QVERIFY(static_cast<QObject *>(m_main->ActionToolBarStandard)->eventFilter(print, &tip));
}

void TestMenuBar::toolbarToggles_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("shownAtStart");
    QTest::newRow("Standard") << "ActionToolbarsStandard" << "ActionToolBarStandard" << true;
    QTest::newRow("Sweep") << "ActionToolbarsSweep" << "ActionToolBarSweep" << true;
    QTest::newRow("Curves") << "ActionToolbarsCurve" << "ActionToolBarCurves" << false;
    QTest::newRow("Marker") << "ActionToolbarsMarker" << "ActionToolBarMarker" << false;
    QTest::newRow("Level and frequency") << "ActionToolbarsLevelAndFrequency" << "ActionToolBarSetLevelAndFrequency" << false;
}

void TestMenuBar::toolbarToggles()
{
    QFETCH(QString, action);
    QFETCH(QString, bar);
    QFETCH(bool, shownAtStart);
    TCustomAction *toggle = m_main->ActionManagerTest->FindAction(action);
    QWidget *toolBar = m_main->findChild<QWidget *>(bar);
    // Checked reflects the bar's visibility only after Update, so it is called before each
    // reading.
    toggle->Update();
    QCOMPARE(toggle->Checked(), shownAtStart);
    // Execute returns true when the action handled the call; each call flips the bar's widget
    // visibility.
    QVERIFY(toggle->Execute());
    QCOMPARE(toolBar->isVisible(), !shownAtStart);
    toggle->Update();
    QCOMPARE(toggle->Checked(), !shownAtStart);
    QVERIFY(toggle->Execute());
    QCOMPARE(toolBar->isVisible(), shownAtStart);
    // Nothing of it reaches the bar entry.
    QVERIFY(m_main->ActionManagerTest->ActionBars().FindBar(bar)->Visible);
}

void TestMenuBar::actingHandlersOpenTheirWindowsModally_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("form");
    QTest::newRow("Frequency") << "ActionParamsFrequency" << "FormVEXAFreqOptions";
    QTest::newRow("Level") << "ActionParamsLevel" << "FormVEXAYOptions";
    QTest::newRow("Modulation") << "ActionParamsModulation" << "FormVEXAModOptions";
    QTest::newRow("Frequency scale") << "ActionViewFrequency" << "FormVEXAFreqScale";
    QTest::newRow("Level scale") << "ActionViewLevel" << "FormVEXAYScale";
    QTest::newRow("About") << "ActionAboutVEXA" << "FormVEXAAbout";
}

void TestMenuBar::actingHandlersOpenTheirWindowsModally()
{
    QFETCH(QString, action);
    QFETCH(QString, form);
    // The handlers open these global forms, so every form exists before the action runs, whichever
    // row is being tested.
    FormVEXAFreqOptions = new TFormVEXAFreqOptions;
    FormVEXAYOptions = new TFormVEXAYOptions;
    FormVEXAModOptions = new TFormVEXAModOptions;
    FormVEXAFreqScale = new TFormVEXAFreqScale;
    FormVEXAYScale = new TFormVEXAYScale;
    FormVEXAAbout = new TFormVEXAAbout;
    QString opened;
    // The callback records the object name of the next modal window. If none opens, the name stays
    // empty and the comparison fails.
    OnNextModal([&opened](QWidget *modal) { opened = modal->objectName(); });
    QVERIFY(m_main->ActionManagerTest->FindAction(action)->Execute());
    QCOMPARE(opened, form);
    // All six forms are deleted and their pointers reset, so the next data row never sees a
    // deleted form.
    for (QWidget *w : std::initializer_list<QWidget *>{FormVEXAFreqOptions, FormVEXAYOptions, FormVEXAModOptions,
                                                       FormVEXAFreqScale, FormVEXAYScale, FormVEXAAbout})
        delete w;
    FormVEXAFreqOptions = nullptr;
    FormVEXAYOptions = nullptr;
    FormVEXAModOptions = nullptr;
    FormVEXAFreqScale = nullptr;
    FormVEXAYScale = nullptr;
    FormVEXAAbout = nullptr;
}

void TestMenuBar::germanShowsItsMessage()
{
    QString text, title;
    int buttons = 0;
    // Captures the message box's text, title and button count while it is modal; a non-box modal
    // fails the check inside the callback.
    OnNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        buttons = int(box->buttons().size());
    });
    QVERIFY(Action("ActionGerman")->Execute());
    QCOMPARE(text, QStringLiteral("Die deutsche Version ist noch nicht implementiert."));
    // The message offers exactly one button.
    QCOMPARE(buttons, 1);
    QVERIFY(!title.isEmpty());
}

void TestMenuBar::checklistShowAndHide()
{
    TCustomAction *hide = Action("ActionViewChecklistHide");
    TCustomAction *show = Action("ActionViewChecklistShow");
    QVERIFY(hide->Execute());
    // Hiding the checklist hides both the panel and its splitter, so the document area moves to
    // the left edge.
    QVERIFY(m_main->PanelChecklist->isHidden());
    QVERIFY(m_main->SplitterChecklist->isHidden());
    // Layout happens later in the event loop, so the position is polled.
    QTRY_COMPARE(m_main->MDIClient->x(), 0);
    QVERIFY(show->Execute());
    QVERIFY(!m_main->PanelChecklist->isHidden());
    // When shown again, the splitter sits directly to the right of the panel, at x equal to the
    // panel's width.
    QTRY_COMPARE(m_main->SplitterChecklist->x(), m_main->PanelChecklist->width());
}

void TestMenuBar::newWindowNamesByCount()
{
    TCustomAction *newWindow = Action("ActionWindowNew");
    auto titles = [this] {
        QStringList t;
        for (QMdiSubWindow *w : m_main->MDIClient->subWindowList(QMdiArea::CreationOrder))
            t << w->windowTitle();
        return t;
    };
    newWindow->Execute();
    newWindow->Execute();
    // Two new windows are named NONAME1 and NONAME2.
    QCOMPARE(titles(), (QStringList{"NONAME1", "NONAME2"}));
    m_main->MDIClient->subWindowList(QMdiArea::CreationOrder).first()->close();
    QTRY_COMPARE(m_main->MDIChildCount(), 1);
    newWindow->Execute();
    // The name follows the number of open windows plus one, not a running counter. Closing NONAME1
    // leaves one window, so the next window is named NONAME2 again.
    QCOMPARE(titles(), (QStringList{"NONAME2", "NONAME2"}));
}

void TestMenuBar::fileActionKeepsItsOwnFileName()
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("setup.vxs"));
    // An empty file is created so the dialog has an existing file to select.
    QFile(chosen).open(QIODevice::WriteOnly);
    // The static cast reaches the file-open action's own Dialog, which holds the chosen name.
    auto *open = static_cast<TFileOpen *>(Action("ActionFileOpenSetup"));
    auto *openCurve = static_cast<TFileOpen *>(Action("ActionFileOpenCurve"));
    QStringList filters;
    OnNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        dialog->selectFile(chosen);
        // Accepting the dialog from inside the callback stores the selected file into the action.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(open->Execute());
    QCOMPARE(open->Dialog.FileName, chosen);
    QVERIFY(openCurve->Dialog.FileName.isEmpty());  // each action keeps its own name
    QCOMPARE(filters.size(), 1);                     // Qt's "All Files (*)" only: no filter of ours

    QStringList preselected;
    OnNextModal([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            preselected = dialog->selectedFiles();
    });
    QVERIFY(open->Execute());
    // Opening again preselects the name chosen in the previous run.
    QCOMPARE(preselected, QStringList{chosen});
    QCOMPARE(open->Dialog.FileName, chosen);  // cancelled: the name stays
}

void TestMenuBar::maximisedDocumentPutsItsButtonsOnTheMenuBar()
{
    m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
    QMdiSubWindow *doc = m_main->MDIClient->currentSubWindow();
    QVERIFY(doc);
    // With no maximised document, the menu bar has no corner buttons.
    QVERIFY(!m_main->MenuBarTest->cornerWidget(Qt::TopRightCorner));
    doc->showMaximized();
    QTRY_COMPARE(m_main->MenuBarTest->MaximizedChild(), doc);
    QWidget *buttons = m_main->MenuBarTest->cornerWidget(Qt::TopRightCorner);
    QVERIFY(buttons);
    // Three buttons are placed on the menu bar, and another corner widget appears on the left.
    QCOMPARE(buttons->findChildren<QToolButton *>().size(), 3);
    QVERIFY(m_main->MenuBarTest->cornerWidget(Qt::TopLeftCorner));
    QVERIFY(doc->windowFlags() & Qt::FramelessWindowHint);  // no second title bar inside the area

    // Restore from the menu bar: the buttons go and the window has its title bar again.
    buttons->findChildren<QToolButton *>().at(1)->click();
    QTRY_VERIFY(!m_main->MenuBarTest->MaximizedChild());
    QTRY_VERIFY(!m_main->MenuBarTest->cornerWidget(Qt::TopRightCorner));
    QVERIFY(!doc->isMaximized());
    QVERIFY(!(doc->windowFlags() & Qt::FramelessWindowHint));

    doc->showMaximized();
    QTRY_VERIFY(m_main->MenuBarTest->cornerWidget(Qt::TopRightCorner));
    // The button at index 2 closes the document. The window count drops to 0, and the corner
    // buttons go with it.
    m_main->MenuBarTest->cornerWidget(Qt::TopRightCorner)->findChildren<QToolButton *>().at(2)->click();
    QTRY_COMPARE(m_main->MDIChildCount(), 0);
    QTRY_VERIFY(!m_main->MenuBarTest->cornerWidget(Qt::TopRightCorner));
}

// Creates the application object and runs every private slot of TestMenuBar as a test.
QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
