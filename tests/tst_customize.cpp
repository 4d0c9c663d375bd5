// The customise dialog and customise mode: bars shown and hidden, entries moved, removed and added, kept in the layout file.
#include "actions/ActnBars.h"
#include "actions/ActnMan.h"
#include "mainwindow/ActionBarViews.h"
#include "mainwindow/CustomizeDlg.h"
#include "mainwindow/FVEXAMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Gives one string per entry: "-" for a separator, the action's name for an action entry, and the
// caption otherwise, so menus appear by caption such as "&File".
QStringList Captions(const TActionClients &items)
{
    QStringList result;
    for (int i = 0; i < items.Count(); ++i)
        result << (items[i].IsSeparator() ? QStringLiteral("-") : items[i].Action ? items[i].Action->Name() : items[i].Caption);
    return result;
}

// The payload names the entry at top-level index index of bar, serialised through TItemPath in the
// dialog's item MIME type. The caller owns the returned object; the tests hold it in a unique_ptr.
QMimeData *ItemData(const QString &bar, int index)
{
    auto *data = new QMimeData;
    data->setData(QLatin1String(TCustomizeDlg::ItemMime), TItemPath{bar, {index}}.ToString().toUtf8());
    return data;
}

// The offscreen platform ends every drag at once: the tests that drag run under Xvfb (tst_customize_drags).
#define SKIP_WITHOUT_REAL_DRAGS()                                                                        \
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))                                 \
    QSKIP("real drags need a window system: tst_customize_drags runs this under Xvfb")

// A point of a widget in its window, where mouse input for it arrives.
QPoint InWindow(const QWidget *widget, const QPoint &pos)
{
    // QTest::mouseClick on a window handle takes window coordinates, so a point of a child widget
    // is mapped up to its top-level window first.
    return widget->mapTo(widget->window(), pos);
}

/*
    Drags with the mouse as a user does, with real input from the X server
    (xdotool): a press on `from`, moves past the drag distance and on to
    `to`, and the release there. Returns once the mouse is up and the drop
    has been handled.
*/
void DragWithMouse(QWidget *from, const QPoint &fromPos, QWidget *to, const QPoint &toPos)
{
    // xdotool moves the real pointer, so both ends are mapped to global screen coordinates.
    const QPoint a = from->mapToGlobal(fromPos);
    const QPoint b = to->mapToGlobal(toPos);
    auto at = [](const QPoint &p) { return QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}; };
    const QStringList pause{QStringLiteral("sleep"), QStringLiteral("0.1")};
    // Each step is followed by a 0.1 second sleep, which gives the application time to handle each
    // event before the next one arrives.
    QStringList steps = at(a) + pause + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + pause;
    // The moves of 4 and then 12 pixels right of the press start the drag at its source; the
    // pointer then stops 4 pixels short of the target point before reaching it, so the target sees
    // a move before the release.
    for (const QPoint &p : {a + QPoint(4, 0), a + QPoint(12, 0), b - QPoint(4, 0), b})
        steps += at(p) + pause;
    steps += QStringList{QStringLiteral("mouseup"), QStringLiteral("1")} + pause;
    QProcess xdotool;
    // The whole sequence is passed as arguments to a single xdotool run.
    xdotool.start(QStringLiteral("xdotool"), steps);
    QVERIFY2(xdotool.waitForStarted(5000), "xdotool did not start");
    // QTRY_VERIFY_WITH_TIMEOUT spins the event loop while it polls, so the application handles the
    // press, drag and drop while xdotool is still running; a blocking waitForFinished would not
    // process them.
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 10000);
    QCOMPARE(xdotool.exitCode(), 0);
    // Handles events queued by the drop before the caller inspects the model.
    QCoreApplication::processEvents();
}

// An empty action name gives an empty payload, which the drop turns into a separator, as the
// "separator from the dialog" data row shows.
QMimeData *ActionData(const QString &action)
{
    auto *data = new QMimeData;
    data->setData(QLatin1String(TCustomizeDlg::ActionMime), action.toUtf8());
    return data;
}

} // namespace

// Each test gets a fresh main window from init, and cleanup deletes it; the layout file lives in
// m_dir.
class TestCustomize : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogOpensOnceNotModalWithBarsInOrder();
    void uncheckingAToolbarHidesItAndClearsItsEntry();
    void keyboardArrangement();
    void menuBarEntriesMoveButAreNeverDeleted();
    void dropsMoveAndAddEntries_data();
    void dropsMoveAndAddEntries();
    void arrangementSurvivesSaveAndLoad();
    void captionOptionApplies();
    void resetToDesign();
    void customiseModeDragsInsteadOfExecuting();
    void options();
    void menuDraggedOntoAToolbarOpensItsEntries();
    void clickOpensMenusAndTheirEntriesDrag();
    void actionListKeepsWhatIsDragged();
    void enterInAFreshDialogChangesNothing();
    void dialogShowsTheModelAsItIs();
    void largeIconsAreKept();

private:
    // Opens the dialog the way the menu does, by executing the customise action. It is placed at y
    // 420, below the 380-pixel-high main window at the origin, so drags cross from one window to
    // the other. A second call brings the same dialog forward.
    TCustomizeDlg *Open()
    {
        m_main->ActionManagerTest->FindAction(QStringLiteral("ActionViewCustomize"))->Execute();
        TCustomizeDlg *dlg = m_main->CustomizeDlg();
        dlg->move(0, 420);
        QCoreApplication::processEvents();
        return dlg;
    }
    // The bars model of the current main window; after Restart it refers to the new window's
    // manager.
    TActionBars &Bars() { return m_main->ActionManagerTest->ActionBars(); }
    // Returns the popup menu of the top-level menu-bar entry at index, as a TActionMenu.
    TActionMenu *TopMenu(int index) const
    {
        return qobject_cast<TActionMenu *>(m_main->MenuBarTest->actions().value(index)->menu());
    }
    //! Saves the layout, makes the main window anew and reads it back, as the next run does.
    void Restart()
    {
        // The file is written into the temporary directory, so each test starts without a layout
        // file from an earlier test.
        const QString file = m_dir.filePath(QStringLiteral("VEXA.act"));
        m_main->ActionManagerTest->SaveLayoutToFile(file);
        delete m_main;
        // Unlike the restarts inside single tests, the new window is shown and exposed before the
        // layout is read, as at a real start.
        m_main = new TFormVEXAMain;
        m_main->resize(780, 380);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        m_main->ActionManagerTest->LoadLayoutFromFile(file);
    }
    // Returns the named bar's entries in the model; the tests compare these rather than the
    // widgets, which follow the model later.
    TActionClients &Bar(const char *name) { return Bars().FindBar(QString::fromLatin1(name))->Items(); }
    // Selects the bar by its list text; if no row matches, the selection stays as it was. Changing
    // the current row makes the dialog show that bar's entries and caption option.
    void SelectBar(TCustomizeDlg *dlg, const char *name)
    {
        for (int i = 0; i < dlg->BarList->count(); ++i)
            if (dlg->BarList->item(i)->text() == QLatin1String(name))
                dlg->BarList->setCurrentRow(i);
    }
    // Replaced whenever a test rebuilds the main window, so helpers always reach the live window
    // through this member.
    TFormVEXAMain *m_main = nullptr;
    // One temporary directory for the whole test object, removed when the object is destroyed;
    // each test writes the same VEXA.act file in it.
    QTemporaryDir m_dir;
};

void TestCustomize::init()
{
    m_main = new TFormVEXAMain;
    // The customise dialog opens below it, so that drags from the one to the other cross windows.
    m_main->resize(780, 380);
    // At the origin, with the dialog moved to y 420 by Open, the two windows do not overlap on
    // screen.
    m_main->move(0, 0);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestCustomize::cleanup()
{
    // Closing the dialog ends customise mode on the manager itself.
    if (m_main->CustomizeDlg())
        m_main->CustomizeDlg()->close();
    // Checked after every test, including those that never opened the dialog.
    QVERIFY(!Bars().Customizing());
    delete m_main;
    m_main = nullptr;

}

void TestCustomize::dialogOpensOnceNotModalWithBarsInOrder()
{
    TCustomizeDlg *dlg = Open();
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    QVERIFY(!dlg->isModal());
    QVERIFY(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(Bars().Customizing());
    QCOMPARE(Open(), dlg);  // brought forward, not made again

    QStringList names;
    for (int i = 0; i < dlg->BarList->count(); ++i)
        names << dlg->BarList->item(i)->text();
    QCOMPARE(names, (QStringList{"MenuBarTest", "ActionToolBarSweep", "ActionToolBarCurves", "ActionToolBarMarker",
                                 "ActionToolBarSetLevelAndFrequency", "ActionToolBarStandard"}));
    // The design's visibility: the menu bar, Sweep and Standard are shown, while Curves, Marker
    // and SetLevelAndFrequency start hidden.
    const QList<bool> checked{true, true, false, false, false, true};
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2((dlg->BarList->item(i)->checkState() == Qt::Checked) == checked[i], qPrintable(names[i]));
    QVERIFY(!m_main->ActionToolBarSweep->isHidden());  // opening the dialog hides nothing
    QVERIFY(!(dlg->BarList->item(0)->flags() & Qt::ItemIsEnabled));  // the menu bar cannot be hidden

    // Categories in order of first occurrence, actions in list order, with a separator to drag.
    QCOMPARE(dlg->CategoryList->item(0)->text(), QStringLiteral("?"));
    // Categories follow the catalogue's first-occurrence order, in which "File" is third from last
    // of the twelve.
    dlg->CategoryList->setCurrentRow(dlg->CategoryList->count() - 3);  // "File"
    QCOMPARE(dlg->CategoryList->currentItem()->text(), QStringLiteral("File"));
    QCOMPARE(dlg->ActionList->item(0)->text(), QStringLiteral("Load setup and curves..."));
    // The 23 File actions counted in tst_catalogue, plus one separator row offered for dragging.
    QCOMPARE(dlg->ActionList->count(), 23 + 1);
    dlg->close();
    QVERIFY(!Bars().Customizing());
}

void TestCustomize::uncheckingAToolbarHidesItAndClearsItsEntry()
{
    TCustomizeDlg *dlg = Open();
    // Row 5 is the Standard toolbar; unchecking it hides the widget and clears the model's Visible
    // flag.
    dlg->BarList->item(5)->setCheckState(Qt::Unchecked);
    QVERIFY(m_main->ActionToolBarStandard->isHidden());
    QVERIFY(!Bars().FindBar("ActionToolBarStandard")->Visible);
    TCustomAction *toggle = m_main->ActionManagerTest->FindAction(QStringLiteral("ActionToolbarsStandard"));
    // Update refreshes the toggle action from the bar's state, so its checked mark follows the
    // hidden toolbar.
    toggle->Update();
    QVERIFY(!toggle->Checked());
    // Row 3 is the Marker toolbar, hidden by design; checking it shows it.
    dlg->BarList->item(3)->setCheckState(Qt::Checked);
    QVERIFY(!m_main->ActionToolBarMarker->isHidden());
}

void TestCustomize::keyboardArrangement()
{
    TCustomizeDlg *dlg = Open();
    SelectBar(dlg, "ActionToolBarSweep");
    const QStringList design = Captions(Bar("ActionToolBarSweep"));
    dlg->ItemList->setCurrentRow(0);
    dlg->MoveDown->click();
    QStringList expected = design;
    // Moving row 0 down swaps the first two entries, and the selection follows the moved entry to
    // row 1.
    expected.swapItemsAt(0, 1);
    QCOMPARE(Captions(Bar("ActionToolBarSweep")), expected);
    QCOMPARE(dlg->ItemList->currentRow(), 1);
    dlg->MoveUp->click();
    QCOMPARE(Captions(Bar("ActionToolBarSweep")), design);

    // The Sweep design's separator sits at index 2; removing it leaves 5 entries.
    dlg->ItemList->setCurrentRow(2);  // the separator
    dlg->RemoveItem->click();
    expected = design;
    expected.removeAt(2);
    QCOMPARE(Captions(Bar("ActionToolBarSweep")), expected);

    dlg->CategoryList->setCurrentRow(0);  // "?"
    // The "?" category has 7 actions, so rows 0 to 6 are actions and row 6 is About.
    dlg->ActionList->setCurrentRow(6);    // About
    dlg->ItemList->setCurrentRow(0);
    // With row 0 selected the new entry goes in after it, at index 1; the separator added next
    // lands right after the About entry, at index 2.
    dlg->AddAction->click();
    QCOMPARE(Captions(Bar("ActionToolBarSweep")).at(1), QStringLiteral("ActionAboutVEXA"));
    dlg->AddSeparator->click();
    QCOMPARE(Captions(Bar("ActionToolBarSweep")).at(2), QStringLiteral("-"));
    // The toolbar shows what the entry holds.
    QTRY_COMPARE(m_main->ActionToolBarSweep->actions().size(), qsizetype(Bar("ActionToolBarSweep").Count()));
}

void TestCustomize::menuBarEntriesMoveButAreNeverDeleted()
{
    TCustomizeDlg *dlg = Open();
    SelectBar(dlg, "MenuBarTest");
    QVERIFY(!dlg->RemoveItem->isEnabled());
    // RemoveItem refuses any menu-bar entry and returns false, so the bar keeps its 10 top-level
    // menus.
    QVERIFY(!Bars().RemoveItem(Bar("MenuBarTest"), 0));
    QCOMPARE(Bar("MenuBarTest").Count(), 10);
    // Dropped off every bar: nothing happens to a menu-bar entry.
    dlg->ItemList->setCurrentRow(9);
    dlg->MoveUp->click();
    QCOMPARE(Bar("MenuBarTest")[8].Caption, QStringLiteral("?"));
    QTRY_COMPARE(m_main->MenuBarTest->actions().at(8)->text(), QStringLiteral("?"));
}

// kind is "move N" for Sweep entry N, "menu N" for menu-bar entry N, or "action NAME" for a
// catalogue action, where an empty name means a separator. sweepCount is the Sweep bar's size
// afterwards: 6 when nothing leaves or joins it, 5 when an entry moves to Standard, 7 when one is
// added.
void TestCustomize::dropsMoveAndAddEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expectedAtIndex");
    QTest::addColumn<int>("sweepCount");
    QTest::newRow("button to a new place on its bar") << "move 0" << "ActionToolBarSweep" << 6 << "ActionSweepPowerOnOff" << 6;
    QTest::newRow("button onto another bar") << "move 0" << "ActionToolBarStandard" << 0 << "ActionSweepPowerOnOff" << 5;
    QTest::newRow("new action from the dialog") << "action ActionCurveMath" << "ActionToolBarSweep" << 1 << "ActionCurveMath" << 7;
    QTest::newRow("separator from the dialog") << "action " << "ActionToolBarSweep" << 0 << "-" << 7;
    QTest::newRow("menu-bar entry moved along the bar") << "menu 9" << "MenuBarTest" << 0 << "?" << 6;
}

void TestCustomize::dropsMoveAndAddEntries()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(int, index);
    QFETCH(QString, expectedAtIndex);
    QFETCH(int, sweepCount);
    // Outside customise mode a drop does nothing.
    std::unique_ptr<QMimeData> early(ItemData("ActionToolBarSweep", 0));
    // Before the dialog opens, a drop is refused and changes nothing.
    QVERIFY(!ActionViews::Drop(*m_main->ActionManagerTest, TItemPath{target, {}}, index, early.get()));

    Open();
    std::unique_ptr<QMimeData> data;
    // mid(5) drops the five characters of "move " or "menu ", and mid(7) drops the seven of
    // "action ".
    if (kind.startsWith("move "))
        data.reset(ItemData("ActionToolBarSweep", kind.mid(5).toInt()));
    else if (kind.startsWith("menu "))
        data.reset(ItemData("MenuBarTest", kind.mid(5).toInt()));
    else
        data.reset(ActionData(kind.mid(7)));
    QVERIFY(ActionViews::Drop(*m_main->ActionManagerTest, TItemPath{target, {}}, index, data.get()));
    QCoreApplication::processEvents();  // the drop applies once the drag has ended
    QCOMPARE(Bar("ActionToolBarSweep").Count(), sweepCount);
    const TActionClients &items = Bars().FindBar(target)->Items();
    // An entry moved later on its own bar is taken out first, so it ends one place earlier than
    // the drop index: entry 0 dropped at index 6 of the six-entry Sweep bar ends at index 5, the
    // last place.
    const TActionClientItem &item = items[target == "ActionToolBarSweep" && kind.startsWith("move ") ? index - 1 : index];
    QCOMPARE(item.IsSeparator() ? QStringLiteral("-") : item.Action ? item.Action->Name() : item.Caption, expectedAtIndex);

    // The new arrangement survives the layout file.
    const QStringList targetItems = Captions(items), sweepItems = Captions(Bar("ActionToolBarSweep"));
    const QString file = m_dir.filePath(QStringLiteral("VEXA.act"));
    m_main->ActionManagerTest->SaveLayoutToFile(file);
    delete m_main;
    // The new window is not shown; the layout is read into the model only, which is enough to
    // compare entries.
    m_main = new TFormVEXAMain;
    m_main->ActionManagerTest->LoadLayoutFromFile(file);
    QCOMPARE(Captions(Bars().FindBar(target)->Items()), targetItems);
    QCOMPARE(Captions(Bar("ActionToolBarSweep")), sweepItems);
}

void TestCustomize::arrangementSurvivesSaveAndLoad()
{
    TCustomizeDlg *dlg = Open();
    SelectBar(dlg, "ActionToolBarCurves");
    dlg->ItemList->setCurrentRow(0);
    dlg->RemoveItem->click();
    // The combo's index is the enum's value, so setting it chooses coAll for the selected Curves
    // bar.
    dlg->CaptionOptions->setCurrentIndex(int(TCaptionOptions::coAll));
    // Edits the model entry's caption directly, so the file must keep a caption changed outside
    // the dialog.
    Bar("ActionToolBarCurves")[0].Caption = QStringLiteral("&Comment");
    // Row 2 is Curves; it is shown only in this run.
    dlg->BarList->item(2)->setCheckState(Qt::Checked);  // Curves shown in this run
    const QStringList arranged = Captions(Bar("ActionToolBarCurves"));
    const QString file = m_dir.filePath(QStringLiteral("VEXA.act"));
    m_main->ActionManagerTest->SaveLayoutToFile(file);
    delete m_main;

    m_main = new TFormVEXAMain;
    m_main->ActionManagerTest->LoadLayoutFromFile(file);
    QCOMPARE(Captions(Bar("ActionToolBarCurves")), arranged);
    QCOMPARE(Bar("ActionToolBarCurves")[0].Caption, QStringLiteral("&Comment"));
    // Entries, captions and the caption option are read back, but the next checks show visibility
    // returns to the design: Curves hidden and Standard shown.
    QCOMPARE(Bar("ActionToolBarCurves").CaptionOptions, TCaptionOptions::coAll);
    // Toolbar visibility is back to the design.
    QVERIFY(m_main->ActionToolBarCurves->isHidden());
    QVERIFY(!m_main->ActionToolBarStandard->isHidden());
}

void TestCustomize::captionOptionApplies()
{
    TCustomizeDlg *dlg = Open();
    SelectBar(dlg, "ActionToolBarSweep");
    dlg->CaptionOptions->setCurrentIndex(int(TCaptionOptions::coAll));
    // coAll gives buttons with text beside the icon, and coNone icon-only buttons; the style
    // follows once events are processed.
    QTRY_COMPARE(m_main->ActionToolBarSweep->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    dlg->CaptionOptions->setCurrentIndex(int(TCaptionOptions::coNone));
    dlg->ApplyToAll->click();
    // ApplyToAll copies the combo's option to every toolbar; the loop starts at 1 because index 0
    // is the menu bar, which keeps coAll.
    for (int i = 1; i < Bars().Count(); ++i)
        QCOMPARE(Bars()[i].Items().CaptionOptions, TCaptionOptions::coNone);
    QCOMPARE(Bar("MenuBarTest").CaptionOptions, TCaptionOptions::coAll);  // toolbars only
    QTRY_COMPARE(m_main->ActionToolBarSweep->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void TestCustomize::resetToDesign()
{
    // Without a layout file read at start there is no design copy: reset does nothing.
    TCustomizeDlg *dlg = Open();
    QVERIFY(!dlg->ResetBar->isEnabled());
    QVERIFY(!m_main->ActionManagerTest->ResetActionBar(QStringLiteral("ActionToolBarSweep")));
    dlg->close();

    // Snapshot of the design before an entry is removed and the layout saved.
    const QStringList design = Captions(Bar("ActionToolBarSweep"));
    Bars().RemoveItem(Bar("ActionToolBarSweep"), 0);
    const QString file = m_dir.filePath(QStringLiteral("VEXA.act"));
    m_main->ActionManagerTest->SaveLayoutToFile(file);
    delete m_main;
    m_main = new TFormVEXAMain;
    // Taken from the new window before the file is read, so it holds the built-in design, the copy
    // that reset goes back to.
    const QStringList fresh = Captions(Bar("ActionToolBarSweep"));
    m_main->ActionManagerTest->LoadLayoutFromFile(file);
    QCOMPARE(Bar("ActionToolBarSweep").Count(), design.size() - 1);
    dlg = Open();
    // Reading a layout file at start enables reset, and reset then restores the design captured
    // before loading, not the saved arrangement.
    QVERIFY(dlg->ResetBar->isEnabled());
    SelectBar(dlg, "ActionToolBarSweep");
    dlg->ResetBar->click();
    QCOMPARE(Captions(Bar("ActionToolBarSweep")), fresh);
}

void TestCustomize::customiseModeDragsInsteadOfExecuting()
{
    int runs = 0;
    TCustomAction *stop = m_main->ActionManagerTest->FindAction(QStringLiteral("ActionSweepStop"));
    // Replaces the handler with a counter, so the test sees whether a click executes the action.
    stop->OnExecute = [&runs](QObject *) { ++runs; };
    // The last button of the Sweep toolbar is the Stop action.
    auto *button = qobject_cast<QToolButton *>(
        m_main->ActionToolBarSweep->widgetForAction(m_main->ActionToolBarSweep->actions().constLast()));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(runs, 1);
    Open();
    QTest::mouseClick(button, Qt::LeftButton);
    // With the dialog open, clicks start drags instead of executing; closing it restores normal
    // clicks.
    QCOMPARE(runs, 1);  // customise mode: a click does not execute
    m_main->CustomizeDlg()->close();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(runs, 2);
}

void TestCustomize::options()
{
    TCustomizeDlg *dlg = Open();
    dlg->LargeIcons->setChecked(true);
    // Large icons are 24 by 24 and small ones 16 by 16, applied at once to the toolbar widgets.
    QCOMPARE(m_main->ActionToolBarSweep->iconSize(), QSize(24, 24));
    dlg->LargeIcons->setChecked(false);
    QCOMPARE(m_main->ActionToolBarSweep->iconSize(), QSize(16, 16));

    // Applies the hint rule and tells the bars to rebuild, so tooltips include the shortcut text
    // in parentheses.
    m_main->ActionManagerTest->ApplyHintRule();
    Bars().NotifyChanged();
    auto stopTip = [this] { return m_main->ActionToolBarSweep->actions().constLast()->toolTip(); };
    QTRY_COMPARE(stopTip(), QStringLiteral("Stop (F10)"));
    dlg->ShortCutsInTips->setChecked(false);
    QTRY_COMPARE(stopTip(), QStringLiteral("Stop"));
    dlg->ShowTips->setChecked(false);
    QVERIFY(!Bars().ShowHints);
    // Index 2 of the animation combo enables the fade effect, and index 0 turns menu animation
    // off.
    dlg->MenuAnimation->setCurrentIndex(2);
    QVERIFY(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    dlg->MenuAnimation->setCurrentIndex(0);
    QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
}

void TestCustomize::menuDraggedOntoAToolbarOpensItsEntries()
{
    SKIP_WITHOUT_REAL_DRAGS();
    Open();
    TActionMainMenuBar *menuBar = m_main->MenuBarTest;
    TActionToolBar *sweep = m_main->ActionToolBarSweep;
    const QRect last = sweep->actionGeometry(sweep->actions().constLast());
    // The drop point is 12 pixels right of the last button, which puts the dragged File menu at
    // the end of the Sweep toolbar.
    DragWithMouse(menuBar, menuBar->actionGeometry(menuBar->actions().at(0)).center(), sweep,
                  QPoint(last.right() + 12, last.center().y()));
    // The File entry moves: the toolbar gains a seventh entry and the menu bar drops to 9.
    QTRY_COMPARE(Bar("ActionToolBarSweep").Count(), 7);
    QCOMPARE(Bar("ActionToolBarSweep")[6].Caption, QStringLiteral("&File"));
    QCOMPARE(Bar("MenuBarTest").Count(), 9);
    m_main->CustomizeDlg()->close();

    // The button shows its caption (it has no picture) and opens the whole File menu.
    QStringList executed;
    connect(m_main->ActionManagerTest, &TActionManager::ActionExecuted, this,
            [&executed](TCustomAction *a) { executed << a->Name(); });
    auto *button = qobject_cast<QToolButton *>(sweep->widgetForAction(sweep->actions().at(6)));
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("&File"));
    int rows = 0;
    // The timer is set before the click because opening an instant-popup button's menu runs its
    // own event loop; the zero-delay timer fires inside that loop, when the popup is up, and ends
    // it with Return.
    QTimer::singleShot(0, this, [&rows] {
        auto *menu = qobject_cast<TActionMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        rows = int(menu->actions().size());
        for (QAction *row : menu->actions())
            if (const TActionClientItem *item = menu->ItemOf(row); item && item->Action
                && item->Action->Name() == QLatin1String("ActionFileSaveAllCurvesInActiveWindow"))
                menu->setActiveAction(row);
        // Chosen from the keyboard, as a menu entry is.
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // 22 rows, the File menu's level-1 entries in tst_catalogue's menus_data.
    QCOMPARE(rows, 22);
    QCOMPARE(executed, QStringList{"ActionFileSaveAllCurvesInActiveWindow"});
    const TActionClientItem &fileEntry = Bar("ActionToolBarSweep")[6];
    // Opening the menu raised the File entry's usage count, and choosing the entry at index 9
    // raised that entry's.
    QCOMPARE(fileEntry.UsageCount, 1);
    QCOMPARE(fileEntry.Items()[9].UsageCount, 1);
    // Its entries' shortcuts still work, and count nothing.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
    QCOMPARE(executed.size(), 2);
    QCOMPARE(fileEntry.Items()[9].UsageCount, 1);

    // The next run has the File menu on the Sweep toolbar, working the same.
    Restart();
    // After the restart the File entry on Sweep still holds its 22 entries, and its button opens
    // the menu at once.
    QCOMPARE(Bar("ActionToolBarSweep")[6].Items().Count(), 22);
    QTRY_COMPARE(m_main->ActionToolBarSweep->actions().size(), qsizetype(7));
    QAction *fileRow = m_main->ActionToolBarSweep->actions().at(6);
    QVERIFY(qobject_cast<TActionMenu *>(fileRow->menu()));
    auto *again = qobject_cast<QToolButton *>(m_main->ActionToolBarSweep->widgetForAction(fileRow));
    QCOMPARE(again->popupMode(), QToolButton::InstantPopup);
}

void TestCustomize::clickOpensMenusAndTheirEntriesDrag()
{
    SKIP_WITHOUT_REAL_DRAGS();
    Open();
    TActionMainMenuBar *menuBar = m_main->MenuBarTest;
    // A click (no move) opens the Sweep menu; nothing is dragged.
    const QPoint title = InWindow(menuBar, menuBar->actionGeometry(menuBar->actions().at(2)).center());
    // A press and release with no movement opens the menu rather than starting a drag, and the
    // menu bar keeps its 10 entries.
    QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {}, title);
    QTRY_COMPARE(QApplication::activePopupWidget(), TopMenu(2));
    QCOMPARE(Bar("MenuBarTest").Count(), 10);
    TActionMenu *menu = TopMenu(2);
    QAction *stop = menu->actions().constLast();
    QCOMPARE(menu->ItemOf(stop)->Action->Name(), QStringLiteral("ActionSweepStop"));
    // Its entries drag: "Stop" goes to the front of the Standard toolbar.
    TActionToolBar *standard = m_main->ActionToolBarStandard;
    // Dropped 2 pixels in from the left edge, so Stop becomes the first entry of the Standard
    // toolbar.
    DragWithMouse(menu, menu->actionGeometry(stop).center(), standard, QPoint(2, standard->height() / 2));
    // Standard grows from 19 to 20 entries.
    QTRY_COMPARE(Bar("ActionToolBarStandard").Count(), 20);
    QCOMPARE(Bar("ActionToolBarStandard")[0].Action->Name(), QStringLiteral("ActionSweepStop"));
    // The Sweep menu drops from 11 entries to 10, so dragging from a menu moves the entry rather
    // than copying it.
    QCOMPARE(Bar("MenuBarTest")[2].Items().Count(), 10);
    // A click on an entry in customise mode executes nothing.
    QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {}, title);
    QTRY_VERIFY(QApplication::activePopupWidget());
    menu = TopMenu(2);
    QStringList executed;
    connect(m_main->ActionManagerTest, &TActionManager::ActionExecuted, this,
            [&executed](TCustomAction *a) { executed << a->Name(); });
    // Clicks the menu's first entry; no ActionExecuted signal arrives while customising.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(0)).center());
    QVERIFY(executed.isEmpty());
    menu->close();
}

void TestCustomize::actionListKeepsWhatIsDragged()
{
    SKIP_WITHOUT_REAL_DRAGS();
    TCustomizeDlg *dlg = Open();
    // Tab 1 holds the category and action lists; the dialog must be exposed before its list items
    // can be dragged.
    dlg->Tabs->setCurrentIndex(1);
    dlg->CategoryList->setCurrentRow(0);  // "?"
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    const int offered = dlg->ActionList->count();
    TActionToolBar *sweep = m_main->ActionToolBarSweep;
    // About is row 6 and the separator is the last row. Both are dropped at the toolbar's left
    // edge, so the separator ends up before About.
    for (int row : {6, offered - 1}) {  // About, then the separator
        QListWidgetItem *item = dlg->ActionList->item(row);
        const QString caption = item->text();
        DragWithMouse(dlg->ActionList->viewport(), dlg->ActionList->visualItemRect(item).center(), sweep,
                      QPoint(2, sweep->height() / 2));
        QTRY_COMPARE(Bar("ActionToolBarSweep").Count(), row == 6 ? 7 : 8);
        // Dragging from the list copies: it still offers the same rows with the same texts.
        QCOMPARE(dlg->ActionList->count(), offered);
        QCOMPARE(dlg->ActionList->item(row)->text(), caption);
    }
    QCOMPARE(Captions(Bar("ActionToolBarSweep")).mid(0, 2), (QStringList{"-", "ActionAboutVEXA"}));
}

void TestCustomize::enterInAFreshDialogChangesNothing()
{
    // Snapshot of every bar's caption option, compared after the key presses.
    auto options = [this] {
        QList<TCaptionOptions> all;
        for (int i = 0; i < Bars().Count(); ++i)
            all << Bars()[i].Items().CaptionOptions;
        return all;
    };
    const QList<TCaptionOptions> design = options();
    TCustomizeDlg *dlg = Open();
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    // The menu bar comes first; it has no caption option to choose.
    QCOMPARE(dlg->BarList->currentRow(), 0);
    QCOMPARE(dlg->CaptionOptions->currentIndex(), int(TCaptionOptions::coAll));
    QVERIFY(!dlg->CaptionOptions->isEnabled() && !dlg->ApplyToAll->isEnabled());
    dlg->BarList->setFocus();
    // Return and keypad Enter with focus on the bar list press no button, so nothing changes and
    // the dialog stays open.
    QTest::keyClick(dlg->windowHandle(), Qt::Key_Return);
    QTest::keyClick(dlg->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(options(), design);
    QVERIFY(dlg->isVisible());

    // The combo shows the option of the bar selected; Enter presses a button the user moved to.
    SelectBar(dlg, "ActionToolBarSweep");
    // Selecting Sweep shows its own coNone, not the menu bar's coAll.
    QCOMPARE(dlg->CaptionOptions->currentIndex(), int(TCaptionOptions::coNone));
    dlg->CaptionOptions->setCurrentIndex(int(TCaptionOptions::coAll));
    dlg->ApplyToAll->setFocus();
    // With focus on ApplyToAll, Return presses it, copying coAll to every toolbar.
    QTest::keyClick(dlg->windowHandle(), Qt::Key_Return);
    for (int i = 1; i < Bars().Count(); ++i)
        QCOMPARE(Bars()[i].Items().CaptionOptions, TCaptionOptions::coAll);
}

void TestCustomize::dialogShowsTheModelAsItIs()
{
    TCustomizeDlg *dlg = Open();
    TCustomAction *marker = m_main->ActionManagerTest->FindAction(QStringLiteral("ActionToolbarsMarker"));
    QCOMPARE(dlg->BarList->item(3)->checkState(), Qt::Unchecked);
    // Executing the toggle while the dialog is open updates the Marker row's check mark at once.
    marker->Execute();  // View > Toolbars > Marker while the dialog is open
    QCOMPARE(dlg->BarList->item(3)->checkState(), Qt::Checked);
    marker->Execute();
    QCOMPARE(dlg->BarList->item(3)->checkState(), Qt::Unchecked);
    dlg->close();

    // After a reset the caption option shown is the design's again.
    Restart();
    dlg = Open();
    SelectBar(dlg, "ActionToolBarSweep");
    dlg->CaptionOptions->setCurrentIndex(int(TCaptionOptions::coAll));
    QCOMPARE(Bar("ActionToolBarSweep").CaptionOptions, TCaptionOptions::coAll);
    dlg->ResetBar->click();
    // Reset restores the design's caption option too, and the combo and item list are rebuilt from
    // the reset bar.
    QCOMPARE(Bar("ActionToolBarSweep").CaptionOptions, TCaptionOptions::coNone);
    QCOMPARE(dlg->CaptionOptions->currentIndex(), int(TCaptionOptions::coNone));
    QCOMPARE(dlg->ItemList->count(), Bar("ActionToolBarSweep").Count());
}

void TestCustomize::largeIconsAreKept()
{
    TCustomizeDlg *dlg = Open();
    dlg->Tabs->setCurrentIndex(2);
    dlg->LargeIcons->setChecked(true);
    QCOMPARE(m_main->ActionToolBarSweep->iconSize(), QSize(24, 24));
    // Large icons clear SmallIcons on toolbar entries only; the menu bar keeps small icons.
    QVERIFY(!Bar("ActionToolBarSweep").SmallIcons);
    QVERIFY(Bar("MenuBarTest").SmallIcons);  // menus keep small pictures
    dlg->close();
    Restart();
    // The icon size is saved with the layout, so the restarted window's toolbars keep large icons
    // and the dialog's checkbox shows it.
    QCOMPARE(m_main->ActionToolBarStandard->iconSize(), QSize(24, 24));
    dlg = Open();
    QVERIFY(dlg->LargeIcons->isChecked());
    dlg->LargeIcons->setChecked(false);
    QCOMPARE(m_main->ActionToolBarStandard->iconSize(), QSize(16, 16));
    Restart();
    // Turning large icons off is saved as well and survives the next restart.
    QCOMPARE(m_main->ActionToolBarStandard->iconSize(), QSize(16, 16));
}

// QTEST_MAIN supplies main and runs the slots; the .moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestCustomize)
#include "tst_customize.moc"
