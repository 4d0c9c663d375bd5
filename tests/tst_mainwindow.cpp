// The program's forms and the main frame: creation order, layout, splitter, bands, window actions, the run.
#include "actions/ActnMan.h"
#include "actions/IdleUpdate.h"
#include "dialogs/FVEXAFreqOpt.h"
#include "dialogs/FVEXAFreqScale.h"
#include "dialogs/FVEXAModOpt.h"
#include "dialogs/FVEXAYOpt.h"
#include "dialogs/FVEXAYScale.h"
#include "images/FRImageList.h"
#include "mainwindow/ActionBarViews.h"
#include "controls/AlignLayout.h"
#include "controls/CoolBar.h"
#include "mainwindow/FVEXAMain.h"
#include "controls/Panel.h"
#include "controls/Splitter.h"
#include "shell/Application.h"
#include "shell/FVEXAAbout.h"
#include "shell/Forms.h"

#include "TestUtil.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

// Qt Test runs each private slot below as one test function and calls init before each and cleanup
// after each, so every test starts with a new, unshown main window.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formsCreatedInOrderAndHidden();
    void frameLayout();
    void hiddenChecklistGivesWidthToDocuments();
    void bandsOneRowEachAndFollowTheirBar();
    void splitterLimits_data();
    void splitterLimits();
    void splitterAppliesWidthOnRelease();
    void wideChecklistGivesWayToANarrowWindow();
    void restoredWindowHasADefaultSizeOnItsScreen();
    void rightClickOnBarsOpensNoMenu();
    void windowActionsFollowDocumentWindows();
    void tilesOneAboveTheOtherAndSideBySide();
    void runShowsMaximisedAndEndsWithMainWindow();
    void idleUpdatesActionsOfVisibleControlsOnly();

private:
    // Owned by the test: made in init and deleted in cleanup. A test that replaces it must leave
    // the new window here so that cleanup deletes it.
    TFormVEXAMain *m_main = nullptr;
};

void TestMainWindow::init()
{
    m_main = new TFormVEXAMain;
    // A fixed 800 x 600 window gives the layout tests a known client area. The geometries they
    // expect are worked out from that area's width and height.
    m_main->resize(800, 600);
}

void TestMainWindow::cleanup()
{
    delete m_main;
    // Nulled so that the pointer never dangles between tests. The window is deleted here and in
    // restoredWindowHasADefaultSizeOnItsScreen.
    m_main = nullptr;
}

void TestMainWindow::formsCreatedInOrderAndHidden()
{
    Application->CreateForm(FormVEXAMain);  // stands in for the run's first form
    QVERIFY(FormVEXAMain);
    // Forms() lists the application's forms in creation order. The slice taken after this count
    // holds only what CreateProgramForms registers, which is checked entry by entry against the
    // table below.
    const int before = int(Application->Forms().size());
    CreateProgramForms(*Application);
    const QList<QPointer<QWidget>> forms = Application->Forms().mid(before);
    struct Expected
    {
        const char *name;
        const char *caption;
        int width, height;
    };
    // One row per form in the order of creation. A width of -1 means the form's size is not
    // checked.
    const Expected expected[] = {
        {"FormVEXAMain", "VEXA-TOLM", -1, -1},
        {"FormVEXAFreqOptions", "Frequency parameters", 650, 468},
        {"FormVEXAAbout", "About VEXA-TOLM", 379, 178},
        {"FormVEXAFreqScale", "Frequency scale", 437, 477},
        {"FormVEXAModOptions", "Modulation parameters", 472, 513},
        {"FormVEXAYOptions", "Level parameters", 648, 293},
        {"FormVEXAYScale", "Level scale", 362, 431},
    };
    // The count is compared first, so that indexing `expected` by the forms' positions stays in
    // range.
    QCOMPARE(forms.size(), qsizetype(std::size(expected)));
    for (int i = 0; i < forms.size(); ++i) {
        QVERIFY(forms[i]);
        QCOMPARE(forms[i]->objectName(), QString::fromLatin1(expected[i].name));
        QCOMPARE(forms[i]->windowTitle(), QString::fromLatin1(expected[i].caption));
        QVERIFY(forms[i]->isHidden());
        if (expected[i].width > 0)
            QCOMPARE(forms[i]->size(), QSize(expected[i].width, expected[i].height));
    }
    // Every window but About carries its own hidden image list; all six share one set of pixels.
    qint64 pixels = 0;
    // Index 2 is the About form, which has no image list. The other six are checked, and equal
    // pixmap cache keys show that they all draw from the same pixel data.
    for (int i : {0, 1, 3, 4, 5, 6}) {
        auto *frame = forms[i]->findChild<TFrameImageList *>(QStringLiteral("FrameImageList1"));
        QVERIFY2(frame, expected[i].name);
        QVERIFY(frame->isHidden());
        const qint64 key = frame->ImageListAll->Pixmap(7).cacheKey();
        QVERIFY(key != 0);
        // On the first pass `pixels` is still 0, so any key is accepted. From the second pass on,
        // each key must equal the one before it.
        QVERIFY(pixels == 0 || key == pixels);
        pixels = key;
    }
    QCOMPARE(static_cast<QWidget *>(FormVEXAAbout), forms[2].data());
    QCOMPARE(static_cast<QWidget *>(FormVEXAYScale), forms[6].data());
    // Destroying the forms must also reset the global form pointers; otherwise the check below
    // fails and later tests would see a stale main form.
    Application->DestroyForms();
    QVERIFY(!FormVEXAMain);
}

void TestMainWindow::frameLayout()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QCOMPARE(m_main->windowTitle(), QStringLiteral("VEXA-TOLM"));

    // Four managers, in component order.
    QList<TActionManager *> managers = m_main->findChildren<TActionManager *>(Qt::FindDirectChildrenOnly);
    QStringList names;
    for (TActionManager *m : managers)
        names << m->objectName();
    QCOMPARE(names, (QStringList{"ActionManagerTest", "ActionManagerChecklist", "ActionManagerDialog",
                                 "ActionManagerEquipment"}));
    for (TActionManager *m : managers)
        QCOMPARE(m->StyleName, QStringLiteral("XP Style"));

    QWidget *client = m_main->centralWidget();
    // Worked for an 800-pixel-wide client: the spacer takes the top 4 rows, the checklist takes x
    // 0 to 199, the splitter takes 200 to 203, and the document area starts at 204 with a width of
    // 596. The three lower parts all begin at y 4.
    QCOMPARE(m_main->Panel1->geometry(), QRect(0, 0, client->width(), 4));
    QCOMPARE(m_main->PanelChecklist->geometry(), QRect(0, 4, 200, client->height() - 4));
    QCOMPARE(m_main->SplitterChecklist->geometry(), QRect(200, 4, 4, client->height() - 4));
    QCOMPARE(m_main->MDIClient->geometry(), QRect(204, 4, client->width() - 204, client->height() - 4));
    QVERIFY(m_main->PanelDialog->isHidden());
    QCOMPARE(m_main->MDIClient->background().color(), QColor(0xAB, 0xAB, 0xAB));
    QVERIFY(m_main->StatusBar->isVisible());
    QVERIFY(m_main->StatusBar->isSizeGripEnabled());
    // The status bar must begin on the row right after the central widget ends, with no gap and no
    // overlap.
    QCOMPARE(client->geometry().bottom() + 1, m_main->StatusBar->geometry().top());
    QVERIFY(!m_main->FDialogForm);
    QVERIFY(m_main->PopupMenuTest);
    QCOMPARE(m_main->OpenDialog.Filter, QStringLiteral("All files (*.*)|*.*"));

    // The dialog panel, when shown, takes the whole document area.
    m_main->PanelDialog->show();
    // QTRY waits for the layout, which follows the show asynchronously. The document area must
    // shrink to 0 x 0 while the dialog panel holds its place.
    QTRY_COMPARE(m_main->PanelDialog->geometry(), QRect(204, 4, client->width() - 204, client->height() - 4));
    QCOMPARE(m_main->MDIClient->size(), QSize(0, 0));
    m_main->PanelDialog->hide();
    QTRY_COMPARE(m_main->MDIClient->width(), client->width() - 204);
    QCOMPARE(m_main->MDIClient->x(), 204);
}

void TestMainWindow::hiddenChecklistGivesWidthToDocuments()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    m_main->PanelChecklist->hide();
    // With the checklist gone, the splitter moves to x 0 and the documents start right after its 4
    // pixels.
    QTRY_COMPARE(m_main->SplitterChecklist->x(), 0);
    QCOMPARE(m_main->MDIClient->x(), 4);
    m_main->PanelChecklist->show();
    QTRY_COMPARE(m_main->MDIClient->x(), 204);
}

void TestMainWindow::bandsOneRowEachAndFollowTheirBar()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    const QList<TCoolBand *> &bands = m_main->CoolBarTest->Bands();
    // These three lists run in parallel with the bands: entry i of each list describes band i.
    // Only the menu bar and the first two toolbars start out shown.
    const QList<QWidget *> controls{m_main->MenuBarTest,         m_main->ActionToolBarStandard,
                                    m_main->ActionToolBarSweep,  m_main->ActionToolBarCurves,
                                    m_main->ActionToolBarMarker, m_main->ActionToolBarSetLevelAndFrequency};
    const QList<bool> visible{true, true, true, false, false, false};
    const QList<int> minHeights{25, 26, 26, 26, 26, 26};
    QCOMPARE(bands.size(), controls.size());
    // The menu bar stays a band of the window even where the desktop offers a global menu.
    QVERIFY(!m_main->MenuBarTest->isNativeMenuBar());
    QVERIFY(m_main->MenuBarTest->isVisibleTo(m_main));
    for (int i = 0; i < bands.size(); ++i) {
        QCOMPARE(bands[i]->Control(), controls[i]);
        QCOMPARE(bands[i]->isVisible(), visible[i]);
        QCOMPARE(bands[i]->MinHeight(), minHeights[i]);
    }
    // The cool bar is the window's menu widget, so all bands live in the main window's menu area
    // rather than in its client.
    QCOMPARE(m_main->menuWidget(), static_cast<QWidget *>(m_main->CoolBarTest));
    QVERIFY(bands[1]->y() > bands[0]->y());
    QVERIFY(bands[2]->y() > bands[1]->y());
    // The second band lies below the first and shares its x, so each band has a row of its own,
    // starting at the same left edge.
    QCOMPARE(bands[1]->x(), bands[2]->x());
    const int heightBefore = m_main->CoolBarTest->height();

    // Showing a toolbar brings its band back in its own row, in band order.
    m_main->ActionToolBarCurves->show();
    QTRY_VERIFY(bands[3]->isVisible());
    QTRY_VERIFY(bands[3]->y() > bands[2]->y());
    QTRY_VERIFY(m_main->CoolBarTest->height() > heightBefore);
    m_main->ActionToolBarCurves->hide();
    QTRY_VERIFY(!bands[3]->isVisible());
    // Hiding the toolbar again must give back exactly the height it added. QTRY allows for the
    // relayout to happen later.
    QTRY_COMPARE(m_main->CoolBarTest->height(), heightBefore);
    // The spacer keeps its 4 pixels whatever the cool bar's height.
    QCOMPARE(m_main->Panel1->height(), 4);
}

void TestMainWindow::splitterLimits_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("width");
    // Worked limits: the width is at least 100, and at most the client width minus 6. For an
    // 800-pixel client that is 794, which with the splitter's 4 pixels leaves 2 for the documents.
    // A 90-pixel client gives 100, because the minimum wins over the right limit.
    QTest::newRow("in range") << 300 << 800 << 300;
    QTest::newRow("below the panel minimum") << 50 << 800 << 100;
    QTest::newRow("snap at the minimum size") << 2 << 800 << 100;
    QTest::newRow("negative") << -40 << 800 << 100;
    QTest::newRow("right limit leaves 2 pixels") << 1000 << 800 << 794;
    QTest::newRow("exactly the right limit") << 794 << 800 << 794;
    QTest::newRow("narrow window") << 300 << 90 << 100;
}

void TestMainWindow::splitterLimits()
{
    QFETCH(int, requested);
    QFETCH(int, clientWidth);
    QFETCH(int, width);
    m_main->show();
    // ClampWidth is checked on its own, with the client width passed in, so no drag or resize is
    // needed to reach each edge case.
    QCOMPARE(m_main->SplitterChecklist->ClampWidth(requested, clientWidth), width);
}

void TestMainWindow::splitterAppliesWidthOnRelease()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    TSplitter *splitter = m_main->SplitterChecklist;
    const QPoint grip(2, 50);
    QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
    // The move is built by hand so that it carries the held left button, as a real drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(120, 0)), splitter->mapToGlobal(QPointF(grip + QPoint(120, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QCOMPARE(m_main->PanelChecklist->width(), 200);  // only the hatched line moves while dragging
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, grip + QPoint(120, 0));
    // 200 + 120 = 320 once the button is released. The documents then start after the splitter at
    // 324.
    QTRY_COMPARE(m_main->PanelChecklist->width(), 320);
    QTRY_COMPARE(m_main->MDIClient->x(), 324);

    const int client = m_main->centralWidget()->width();
    QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, grip + QPoint(5000, 0));
    // A drag far to the right stops at the right limit. The panel is client - 6 wide, leaving 2
    // pixels of document area.
    QTRY_COMPARE(m_main->PanelChecklist->width(), client - 6);
    QTRY_COMPARE(client - m_main->MDIClient->x(), 2);

    QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, grip - QPoint(5000, 0));
    // A drag far to the left stops at the panel's minimum of 100.
    QTRY_COMPARE(m_main->PanelChecklist->width(), 100);
}

void TestMainWindow::wideChecklistGivesWayToANarrowWindow()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    TSplitter *splitter = m_main->SplitterChecklist;
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 50));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(2 + 500, 50));
    // 200 + 500 = 700 pixels asked for by the user.
    QTRY_COMPARE(m_main->PanelChecklist->width(), 700);

    // The user makes the window narrower than the panel: the window takes that width, the panel gives way.
    QVERIFY(m_main->minimumSizeHint().width() < 400);
    m_main->resize(450, 600);
    QTRY_COMPARE(m_main->width(), 450);
    const int client = m_main->centralWidget()->width();
    // The panel shrinks to client - 4, so that the splitter's 4 pixels end at the right edge of
    // the client.
    QTRY_COMPARE(m_main->PanelChecklist->width(), client - 4);
    QCOMPARE(m_main->SplitterChecklist->geometry(), QRect(client - 4, 4, 4, m_main->centralWidget()->height() - 4));
    // Not below its own minimum width, which is all it holds the window to.
    m_main->resize(50, 600);
    QTRY_VERIFY(m_main->PanelChecklist->width() >= 100);
    // Room again, and the panel has the width the user gave it.
    m_main->resize(1000, 600);
    QTRY_COMPARE(m_main->PanelChecklist->width(), 700);
    QCOMPARE(m_main->MDIClient->x(), 704);
}

void TestMainWindow::restoredWindowHasADefaultSizeOnItsScreen()
{
    delete m_main;
    // A fresh window that has never been shown, so no earlier geometry affects the restored size.
    m_main = new TFormVEXAMain;
    const QRect free = m_main->screen()->availableGeometry();
    const QSize expected = TFormVEXAMain::DefaultRestoredSize(m_main->screen());
    // Worked example: a free area of 1920 x 1040 gives 1440 x 780. A free area of 1024 x 600 gives
    // 768 x 450, which is raised to 804 x 488. Neither result may exceed the free area itself.
    QCOMPARE(expected, QSize(free.width() * 3 / 4, free.height() * 3 / 4).expandedTo(QSize(804, 488)).boundedTo(free.size()));
    m_main->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    m_main->showNormal();
    QTRY_VERIFY(!m_main->isMaximized());
    QTRY_COMPARE(m_main->size(), expected);
    // Wide enough for the whole menu bar: no entry is folded away.
    QTRY_VERIFY(m_main->MenuBarTest->actionAt(QPoint(m_main->MenuBarTest->width() - 2, 5)) == nullptr);
    const QList<QAction *> entries = m_main->MenuBarTest->actions();
    QVERIFY(!entries.isEmpty());
    QVERIFY(m_main->MenuBarTest->actionGeometry(entries.constLast()).right() < m_main->MenuBarTest->width());
}

void TestMainWindow::rightClickOnBarsOpensNoMenu()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    // With no popup menu from createPopupMenu, the main window offers no menu for showing and
    // hiding bars on a right-click.
    QVERIFY(!m_main->createPopupMenu());
    for (QWidget *bar : {static_cast<QWidget *>(m_main->ActionToolBarStandard), static_cast<QWidget *>(m_main->MenuBarTest),
                         static_cast<QWidget *>(m_main->CoolBarTest)}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 5), bar->mapToGlobal(QPoint(20, 5)));
        QApplication::sendEvent(bar, &event);
        // Events are processed after each context-menu event so that a popup opened late would
        // still be caught before the check.
        QCoreApplication::processEvents();
        QVERIFY2(!QApplication::activePopupWidget(), qPrintable(bar->objectName()));
    }
}

void TestMainWindow::windowActionsFollowDocumentWindows()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    // The actions are parented to the main window, so cleanup deletes them along with it.
    QList<TCustomAction *> actions{new TWindowCascade(m_main), new TWindowTileHorizontal(m_main),
                                   new TWindowTileVertical(m_main), new TWindowMinimizeAll(m_main),
                                   new TWindowArrange(m_main)};
    auto *close = new TWindowClose(m_main);
    actions << close;
    for (TCustomAction *a : actions) {
        m_main->ActionManagerTest->AddAction(a);
        // The actions are disabled as soon as they are added, before any update runs.
        QVERIFY(!a->Enabled());
    }
    // Update is called directly instead of waiting for an idle pass, so each check sees the state
    // right after the change.
    auto updateAll = [&] {
        for (TCustomAction *a : actions)
            a->Update();
    };
    updateAll();
    for (TCustomAction *a : actions)
        QVERIFY(!a->Enabled());

    QMdiSubWindow *doc = m_main->MDIClient->addSubWindow(new QWidget);
    doc->show();
    // With one active document window, every window action must become enabled. The class name in
    // a failure names the action that stayed disabled.
    m_main->MDIClient->setActiveSubWindow(doc);
    updateAll();
    for (TCustomAction *a : actions)
        QVERIFY2(a->Enabled(), qPrintable(a->metaObject()->className()));

    QVERIFY(close->Execute());
    // Closing completes later, so QTRY waits until no document windows remain before the actions
    // are updated again.
    QTRY_COMPARE(m_main->MDIChildCount(), 0);
    updateAll();
    for (TCustomAction *a : actions)
        QVERIFY(!a->Enabled());
}

void TestMainWindow::tilesOneAboveTheOtherAndSideBySide()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QList<QMdiSubWindow *> docs;
    for (int i = 0; i < 3; ++i) {
        docs << m_main->MDIClient->addSubWindow(new QWidget);
        docs.last()->show();
    }
    // One document is maximised first, to show that tiling brings it back to normal.
    docs[1]->showMaximized();
    const QRect area = m_main->MDIClient->viewport()->rect();
    // Front to back: the active window takes the first place; tiling keeps the stacking order.
    QList<QMdiSubWindow *> order = m_main->MDIClient->subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists windows from the back to the front. Reversed, the list runs front to
    // back, with the current window first.
    std::reverse(order.begin(), order.end());
    QCOMPARE(order.constFirst(), m_main->MDIClient->currentSubWindow());
    m_main->TileHorizontal();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!order[i]->isMaximized());
        QCOMPARE(order[i]->geometry().left(), 0);
        QCOMPARE(order[i]->width(), area.width());
        // The tiles are spread by integer division. For a viewport 540 high, the three windows
        // start at y 0, 180 and 360.
        QCOMPARE(order[i]->y(), area.height() * i / 3);
    }
    m_main->TileVertical();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(order[i]->y(), 0);
        QCOMPARE(order[i]->height(), area.height());
        QCOMPARE(order[i]->x(), area.width() * i / 3);
    }
    m_main->MinimizeAll();
    for (QMdiSubWindow *d : docs)
        QVERIFY(d->isMinimized());
}

void TestMainWindow::runShowsMaximisedAndEndsWithMainWindow()
{
    Application->CreateForm(FormVEXAMain);
    bool wasMaximised = false;
    // The zero-delay timer fires only once Run's event loop is going. It records the window's
    // state at that moment and then ends the run by closing the window. With the window as the
    // timer's context, the call is dropped if the window is already gone.
    QTimer::singleShot(0, FormVEXAMain, [&wasMaximised] {
        wasMaximised = FormVEXAMain->isMaximized() && FormVEXAMain->isVisible();
        FormVEXAMain->close();
    });
    // Run returns 0 once the main window closes, and the forms are cleared by the time it returns.
    QCOMPARE(Application->Run(), 0);
    QVERIFY(wasMaximised);
    QVERIFY(!FormVEXAMain);
    QVERIFY(Application->Forms().isEmpty());
}

void TestMainWindow::idleUpdatesActionsOfVisibleControlsOnly()
{
    QWidget shown, hidden;
    QWidget alsoShown;
    TAction onShown, onHidden;
    // The counters record how often each action's update handler runs, for the shown controls and
    // for the hidden one separately.
    int shownUpdates = 0, hiddenUpdates = 0;
    onShown.OnUpdate = [&shownUpdates](QObject *) { ++shownUpdates; };
    onHidden.OnUpdate = [&hiddenUpdates](QObject *) { ++hiddenUpdates; };
    TIdleActionUpdater &updater = TIdleActionUpdater::Instance();
    updater.AddClient(&shown, &onShown);
    updater.AddClient(&alsoShown, &onShown);  // one action on two controls: updated once a pass
    updater.AddClient(&hidden, &onHidden);
    shown.show();
    alsoShown.show();

    // A pass started by hand reaches only the actions of visible controls.
    updater.UpdateVisibleActions();
    QCOMPARE(shownUpdates, 1);
    QCOMPARE(hiddenUpdates, 0);

    // The event loop running dry is an idle moment (a real loop: it waits for events).
    auto runLoop = [] {
        QEventLoop loop;
        // The 30 ms timer ends the loop after it has gone idle at least once. That is why the
        // checks below ask for one update or more, not for an exact count.
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
    };
    shownUpdates = 0;
    runLoop();
    QVERIFY(shownUpdates >= 1);
    QCOMPARE(hiddenUpdates, 0);

    hidden.show();
    runLoop();
    QVERIFY(hiddenUpdates >= 1);
    // The updater is shared by the whole process, so the stack objects registered here are removed
    // before they are destroyed at the end of the test.
    updater.RemoveClient(&shown);
    updater.RemoveClient(&alsoShown);
    updater.RemoveClient(&hidden);
}

int main(int argc, char *argv[])
{
    return RunWithProgramApplication<TestMainWindow>(argc, argv);
}

#include "tst_mainwindow.moc"
