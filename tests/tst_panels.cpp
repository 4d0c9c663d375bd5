// The checklist panel, the embedded dialog panel, and the main window's checklist, dialog and equipment managers.
#include "actions/ActnBars.h"
#include "actions/ActnMan.h"
#include "mainwindow/ActionBarViews.h"
#include "controls/AlignLayout.h"
#include "mainwindow/CHILDWIN.h"
#include "mainwindow/ChecklistPanel.h"
#include "mainwindow/DialogPanel.h"
#include "mainwindow/FVEXAMain.h"
#include "controls/Splitter.h"
#include "shell/Application.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include "controls/Memo.h"
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <stdexcept>

namespace {

/*
  Closes every modal window that opens while it lives and keeps its text.
  Whatever the code reports shows up in Texts instead of blocking the test.
*/
class ModalCatcher : public QObject
{
public:
    // The sweep starts at construction and stops when the object, and so its timer member, is
    // destroyed, so only dialogs that open within the catcher's scope are closed.
    ModalCatcher()
    {
        // An interval of zero fires on every pass of an event loop. That includes the nested loop
        // a modal dialog runs while it waits, so a dialog is closed soon after it opens.
        m_sweep.setInterval(0);
        connect(&m_sweep, &QTimer::timeout, this, [this] {
            // Only QDialog-based modal windows are handled. Any other active modal widget, or
            // none, gives a null pointer and the pass does nothing.
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal)
                return;
            auto *box = qobject_cast<QMessageBox *>(modal);
            // A message box adds its text and any other dialog adds its object name, which is
            // empty if it was never set.
            Texts << (box ? box->text() : modal->objectName());
            // Rejecting ends the dialog's loop as Cancel or Escape would, and the code that opened
            // it goes on.
            modal->reject();
        });
        m_sweep.start();
    }
    // Holds the texts in the order the dialogs appeared. Tests compare it with an expected list,
    // often an empty one to show that nothing was reported.
    QStringList Texts;

private:
    QTimer m_sweep;
};

// A form to host in the dialog panel, whose close query and hiding can be made to refuse or fail.
class HostedForm : public QWidget
{
public:
    // Yes accepts the close event, No ignores it so the close is refused, and Fails throws from
    // the handler.
    enum class Answer { Yes, No, Fails };
    Answer CloseAnswer = Answer::Yes;
    bool HideFails = false;
    // Counts every close event the form received, whatever it answered, so a test can tell whether
    // the form was asked at all.
    int Queries = 0;
    // A child line edit at a fixed place, used as a focus target inside the hosted form.
    QLineEdit *Edit;

    HostedForm()
    {
        // Once the form is hosted, the panel's caption row is expected to show this title.
        setWindowTitle(QStringLiteral("Hosted settings"));
        Edit = new QLineEdit(this);
        Edit->setGeometry(10, 10, 120, 22);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Counted before answering, so a refusing or throwing query still counts as one.
        ++Queries;
        if (CloseAnswer == Answer::Fails)
            throw std::runtime_error("The form cannot tell");
        // Ignoring the close event is how a Qt widget refuses to close. Otherwise the event stays
        // accepted.
        if (CloseAnswer == Answer::No)
            event->ignore();
    }
    // Throws from inside Qt's event delivery, which lets the tests see what happens when hiding
    // the form fails.
    void hideEvent(QHideEvent *) override
    {
        if (HideFails) {
            HideFails = false;  // fails once: the form can still go with the window
            throw std::runtime_error("The form cannot be hidden");
        }
    }
};

// Builds a name for at most two levels, the depth the checklist tree has. A root gives its own
// text, such as "Emission", and a task gives "Immunity/Test".
QString PathOf(QTreeWidgetItem *item)
{
    return item->parent() ? item->parent()->text(0) + QLatin1Char('/') + item->text(0) : item->text(0);
}

} // namespace

// Builds a fresh main window for each test and checks the checklist panel, the dialog panel and
// the four action managers through the window's public members.
class TestPanels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checklistAtStart();
    void checklistTreeNodes();
    void checklistTreeIsReadOnly();
    void checklistTreeShowsButtonsLinesAndRootLines();
    void selectionExpandsItsBranch_data();
    void selectionExpandsItsBranch();
    void upAndDownGoToTheLevelActions_data();
    void upAndDownGoToTheLevelActions();
    void hideAndShowChecklist_data();
    void hideAndShowChecklist();
    void checklistActions_data();
    void checklistActions();
    void checklistTasksAreOneRadioGroupThatNothingChanges();
    void checklistBarEntryNamesNoBar();
    void checklistManagerStaysOutOfTheLayoutFile();

    void dialogPanelHiddenAtStart();
    void dialogPanelRows();
    void dialogPanelButtons_data();
    void dialogPanelButtons();
    void helpTextSplitter_data();
    void helpTextSplitter();
    void dialogActions_data();
    void dialogActions();
    void okAndCancel_data();
    void okAndCancel();
    void hidingFailureLetsTheFormGo_data();
    void hidingFailureLetsTheFormGo();
    void f1RunsDialogHelpAndNothingElse_data();
    void f1RunsDialogHelpAndNothingElse();
    void equipmentActions();
    void ctrlF8DisablesPresetAll();

private:
    // Tests that click, type or read on-screen geometry need the window shown and active. A failed
    // QVERIFY here ends only this helper and leaves the test marked failed.
    void ShowAndActivate();
    QTreeWidgetItem *Node(const QString &path) const;
    void ClickNode(const QString &path);
    void Step(const QString &step);
    // Looks the action up by name in the test action manager and returns whatever FindAction gives
    // for that name.
    TCustomAction *TestAction(const char *name) const
    {
        return m_main->ActionManagerTest->FindAction(QString::fromLatin1(name));
    }
    TCustomAction *DialogAction(const QString &name) const { return m_main->ActionManagerDialog->FindAction(name); }
    TActionMenu *MenuCaptioned(const QString &caption) const;

    TFormVEXAMain *m_main = nullptr;
};

void TestPanels::init()
{
    // Qt Test calls init before each test function and each data row, so every row starts from a
    // new window at a fixed 800 by 600. The geometry expectations below depend on that size.
    m_main = new TFormVEXAMain;
    m_main->resize(800, 600);
}

void TestPanels::cleanup()
{
    // Deleting the window also deletes its child widgets, including a form still hosted in the
    // dialog panel. The pointer is nulled so that a later use fails plainly.
    delete m_main;
    m_main = nullptr;
}

void TestPanels::ShowAndActivate()
{
    m_main->show();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

QTreeWidgetItem *TestPanels::Node(const QString &path) const
{
    // Splits "Root/Task" at the slash and looks only at the first two parts. A root matches on its
    // text alone, a task must be a direct child of the named root, and no match gives null.
    const QStringList parts = path.split(QLatin1Char('/'));
    QTreeWidget *tree = m_main->TreeViewChecklist;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *root = tree->topLevelItem(i);
        // Roots with other text are skipped, so the search uses the first root whose text matches.
        if (root->text(0) != parts[0])
            continue;
        if (parts.size() == 1)
            return root;
        for (int j = 0; j < root->childCount(); ++j)
            if (root->child(j)->text(0) == parts[1])
                return root->child(j);
    }
    return nullptr;
}

void TestPanels::ClickNode(const QString &path)
{
    // Clicks the middle of the node's row in the viewport, as a user would, so the tree's own
    // selection and expansion handling runs.
    QTreeWidgetItem *node = Node(path);
    QVERIFY2(node, qPrintable(path));
    const QRect rect = m_main->TreeViewChecklist->visualItemRect(node);
    // A task under a collapsed root has an empty rectangle, so the root must be clicked open
    // first. The QVERIFY ends only this helper.
    QVERIFY2(rect.isValid(), qPrintable(path + QStringLiteral(" is not on screen")));
    QTest::mouseClick(m_main->TreeViewChecklist->viewport(), Qt::LeftButton, {}, rect.center());
}

TActionMenu *TestPanels::MenuCaptioned(const QString &caption) const
{
    // Matches the menu bar's top-level entries by full caption, ampersand included. It yields null
    // if no entry matches or if its menu is not a TActionMenu.
    for (QAction *top : m_main->MenuBarTest->actions())
        if (top->text() == caption)
            return qobject_cast<TActionMenu *>(top->menu());
    return nullptr;
}

// One user step on the checklist: a click on the cross, a menu entry or the toolbar button, or an action run directly.
void TestPanels::Step(const QString &step)
{
    // "cross" clicks the hide button in the checklist heading. The button must be visible, which
    // it no longer is once the panel is hidden.
    if (step == QLatin1String("cross")) {
        QVERIFY(m_main->ButtonChecklistHide->isVisible());
        QTest::mouseClick(m_main->ButtonChecklistHide, Qt::LeftButton);
        return;
    }
    if (step == QLatin1String("hide")) {
        // Runs the hide action itself with no button involved, and expects Execute to report that
        // the action was handled.
        QVERIFY(TestAction("ActionViewChecklistHide")->Execute());
        return;
    }
    if (step == QLatin1String("toolbar")) {
        // Finds the toolbar row by its caption, then clicks the tool button Qt created for that
        // action.
        for (QAction *row : m_main->ActionToolBarStandard->actions())
            if (row->text() == QLatin1String("S&how checklist")) {
                auto *button = qobject_cast<QToolButton *>(m_main->ActionToolBarStandard->widgetForAction(row));
                QVERIFY(button);
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        QFAIL("no checklist button on the Standard toolbar");
    }
    // Each menu step names its entry as "menu caption|entry caption", split at the bar below. For
    // example, "&View|Sh&ow checklist" gives the menu "&View" and the entry "Sh&ow checklist".
    const std::pair<QString, QString> entries[] = {{QStringLiteral("menu"), QStringLiteral("&View|Sh&ow checklist")},
                                                   {QStringLiteral("help checklist"), QStringLiteral("?|&Checklist")}};
    for (const auto &[name, where] : entries) {
        if (step != name)
            continue;
        TActionMenu *menu = MenuCaptioned(where.section(QLatin1Char('|'), 0, 0));
        QVERIFY(menu);
        // The menu is never actually shown, so aboutToShow is emitted by hand. Whatever the menu
        // does before opening therefore runs before its entries are read.
        emit menu->aboutToShow();
        for (QAction *row : menu->actions())
            if (row->text() == where.section(QLatin1Char('|'), 1)) {
                // trigger() runs the entry just as a click on it would.
                row->trigger();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no menu entry ") + where));
    }
    // Reached only for a step name that no branch knows, since every matched branch returns before
    // this point.
    QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

// ---------------------------------------------------------------- the checklist panel

void TestPanels::checklistAtStart()
{
    ShowAndActivate();
    // The create handler's hint rule changes the action after the button took it over: the caption stays empty.
    m_main->ActionManagerTest->ApplyHintRule();
    // The panel is 200 wide with a minimum of 100, at the left edge directly below Panel1.
    TPanel *panel = m_main->PanelChecklist;
    QCOMPARE(panel->x(), 0);
    QCOMPARE(panel->y(), m_main->Panel1->geometry().bottom() + 1);
    QCOMPARE(panel->width(), 200);
    QCOMPARE(panel->minimumWidth(), 100);

    TCaptionPanel *header = m_main->PanelChecklistHeader;
    QCOMPARE(header->parentWidget(), panel);
    // The heading sits inside the panel's two-pixel bevel: x and y are 2, the width is 200 - 2×2 =
    // 196 and the height is 22.
    QCOMPARE(header->geometry(), QRect(2, 2, 196, 22));
    QCOMPARE(header->Caption(), QStringLiteral("Select task:"));
    QCOMPARE(header->Alignment, Qt::Alignment(Qt::AlignLeft));

    // The cross stands at the heading's right end, picture only, with the action's hint as tool tip.
    TSpeedButton *cross = m_main->ButtonChecklistHide;
    QCOMPARE(cross->parentWidget(), header);
    // Aligned right inside the 196-wide heading, the 23-wide cross starts at 196 - 23 = 173.
    QCOMPARE(cross->geometry(), QRect(196 - 23, 0, 23, 22));
    QCOMPARE(cross->Align(), TAlign::alRight);
    QCOMPARE(cross->Caption(), QString());
    QVERIFY(!cross->icon().isNull());
    QVERIFY(cross->autoRaise());
    QCOMPARE(cross->focusPolicy(), Qt::NoFocus);
    QCOMPARE(cross->Action(), TestAction("ActionViewChecklistHide"));
    QCOMPARE(cross->toolTip(), QStringLiteral("Hide checklist"));

    // The heading keeps its layout when the panel changes width.
    m_main->ClientLayout()->SetExtent(panel, 150);
    QTRY_COMPARE(header->width(), 146);
    QCOMPARE(cross->geometry(), QRect(146 - 23, 0, 23, 22));
    QCOMPARE(cross->Caption(), QString());

    QTreeWidget *tree = m_main->TreeViewChecklist;
    // The tree fills the space below the heading. Its y is 2 + 22 = 24, and its height is the
    // panel height less both bevels and the heading, panel height - 4 - 22.
    QCOMPARE(tree->geometry(), QRect(2, 24, 146, panel->height() - 4 - 22));
    QCOMPARE(tree->topLevelItemCount(), 2);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        QVERIFY(!tree->topLevelItem(i)->isExpanded());
    QVERIFY(tree->selectedItems().isEmpty());
}

void TestPanels::checklistTreeNodes()
{
    // Tasks are direct children of the two roots, in this order, and none of them has children of
    // its own.
    const std::pair<const char *, QStringList> expected[] = {
        {"Immunity", {"Devices", "Calibration", "Field uniformity", "Test", "Transducer factor", "Documentation"}},
        {"Emission", {"Devices", "Test", "Transducer factor", "Antenna diagram", "Documentation"}},
    };
    QTreeWidget *tree = m_main->TreeViewChecklist;
    QCOMPARE(tree->topLevelItemCount(), int(std::size(expected)));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *root = tree->topLevelItem(i);
        QCOMPARE(root->text(0), QString::fromLatin1(expected[i].first));
        QStringList children;
        for (int j = 0; j < root->childCount(); ++j) {
            QTreeWidgetItem *child = root->child(j);
            children << child->text(0);
            QCOMPARE(child->childCount(), 0);
        }
        QCOMPARE(children, expected[i].second);
    }
    // No pictures: no node carries one, and the view reserves no room for any.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QVERIFY((*it)->icon(0).isNull());
        QVERIFY(!(*it)->data(0, Qt::DecorationRole).isValid());
    }
    QCOMPARE(tree->indentation(), 19);
    QCOMPARE(tree->frameShape(), QFrame::NoFrame);
    QVERIFY(tree->isHeaderHidden());
}

void TestPanels::checklistTreeShowsButtonsLinesAndRootLines()
{
    ShowAndActivate();
    QTreeWidget *tree = m_main->TreeViewChecklist;
    QTreeWidgetItem *immunity = Node(QStringLiteral("Immunity"));
    QTreeWidgetItem *emission = Node(QStringLiteral("Emission"));
    // Counts the pixels in an area that exactly equal the palette's Dark colour, the colour the
    // branch lines and box edges are expected to use.
    auto darkPixels = [tree](const QImage &image, const QRect &area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == tree->palette().color(QPalette::Dark).rgb();
        return count;
    };
    const int column = tree->indentation();  // the roots' branch column: [0, indentation)
    // Converting the grabbed viewport to RGB32 makes pixel() values comparable with QColor::rgb().
    auto grab = [tree] { return tree->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };

    // Collapsed: each root has a box with a plus, and the root line joins the two roots.
    QImage image = grab();
    const QRect first = tree->visualItemRect(immunity), second = tree->visualItemRect(emission);
    // With an indentation of 19, middle is 9 and the 9×9 box spans x 5 to 13. firstY is the
    // vertical centre of the first root's row.
    const int middle = column / 2, firstY = first.top() + first.height() / 2;
    const QRect box(middle - 4, firstY - 4, 9, 9);
    QVERIFY(darkPixels(image, QRect(box.topLeft(), QSize(9, 1))) >= 8);  // the box's top edge
    QCOMPARE(image.pixel(middle, firstY - 2), tree->palette().color(QPalette::Text).rgb());  // plus
    // The strip runs in the middle column from just under the first box down to 4 pixels above the
    // second root's centre, where its box begins, so it sees only the line between the roots. Two
    // dark pixels are enough, so the line may be dotted.
    const int between = darkPixels(image, QRect(middle, box.bottom() + 1, 1, second.top() + second.height() / 2 - 4 - box.bottom() - 1));
    QVERIFY2(between >= 2, "no root line between the roots");

    // Expanded: a minus, and dotted lines to the children.
    tree->expandItem(immunity);
    // Processing events lets the expansion lay out and repaint before the next grab.
    QCoreApplication::processEvents();
    image = grab();
    QCOMPARE(image.pixel(middle, firstY - 2), tree->palette().color(QPalette::Base).rgb());  // minus only
    const QRect child = tree->visualItemRect(immunity->child(0));
    QVERIFY(darkPixels(image, QRect(column, child.top(), column, child.height())) >= 6);  // line into the child
    QVERIFY(darkPixels(image, QRect(middle, child.top(), 1, child.height())) >= 4);  // the root line passes on
}

void TestPanels::checklistTreeIsReadOnly()
{
    ShowAndActivate();
    QTreeWidget *tree = m_main->TreeViewChecklist;
    tree->setFocus();
    QTreeWidgetItem *root = Node(QStringLiteral("Emission"));
    tree->setCurrentItem(root);
    // Tells Qt Test to expect the warning an item view gives when editing cannot start, so that
    // warning does not count as unexpected output.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    tree->editItem(root);  // even asked directly, no editor opens
    // A double-click, the other way to start editing, must not open an editor either, and must
    // leave the text as it was.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root).center());
    QVERIFY(!tree->findChild<QLineEdit *>());
    QCOMPARE(root->text(0), QStringLiteral("Emission"));
    QVERIFY(!(root->flags() & Qt::ItemIsEditable));
}

void TestPanels::selectionExpandsItsBranch_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("immunityOpen");
    QTest::addColumn<bool>("emissionOpen");
    QTest::addColumn<QString>("selected");
    // Clicks run in order. The two flags give each root's final expansion, and selected gives the
    // final selection as PathOf writes it.
    QTest::newRow("a root opens") << QStringList{"Immunity"} << true << false << "Immunity";
    QTest::newRow("the other root opens, the first closes") << QStringList{"Immunity", "Emission"} << false << true << "Emission";
    QTest::newRow("a task keeps its root open") << QStringList{"Immunity", "Immunity/Test"} << true << false << "Immunity/Test";
    // Clicking the other root after one of Emission's tasks switches the open branch: Emission
    // closes and Immunity opens.
    QTest::newRow("a task of the other root") << QStringList{"Emission", "Emission/Test", "Immunity"} << true << false
                                              << "Immunity";
    QTest::newRow("back from a task to its root") << QStringList{"Emission", "Emission/Antenna diagram", "Emission"}
                                                  << false << true << "Emission";
    QTest::newRow("clicking the selected root again") << QStringList{"Immunity", "Immunity"} << true << false << "Immunity";
}

void TestPanels::selectionExpandsItsBranch()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, immunityOpen);
    QFETCH(bool, emissionOpen);
    QFETCH(QString, selected);
    ShowAndActivate();
    // ActionEMSTest is the only checked task at start. It must still be checked after the clicks.
    TCustomAction *checkedBefore = m_main->ActionManagerChecklist->FindAction(QStringLiteral("ActionEMSTest"));
    for (const QString &path : clicks)
        ClickNode(path);
    QCOMPARE(Node(QStringLiteral("Immunity"))->isExpanded(), immunityOpen);
    QCOMPARE(Node(QStringLiteral("Emission"))->isExpanded(), emissionOpen);
    const QList<QTreeWidgetItem *> selection = m_main->TreeViewChecklist->selectedItems();
    QCOMPARE(selection.size(), 1);
    QCOMPARE(PathOf(selection.first()), selected);
    // Selecting a task starts nothing.
    QVERIFY(checkedBefore->Checked());
    // Neither the dialog panel nor a document window opens from a click in the tree.
    QVERIFY(m_main->PanelDialog->isHidden());
    QCOMPARE(m_main->MDIChildCount(), 0);
}

void TestPanels::upAndDownGoToTheLevelActions_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    QTest::newRow("Up") << int(Qt::Key_Up) << "ActionLevelUp";
    QTest::newRow("Down") << int(Qt::Key_Down) << "ActionLevelDown";
}

void TestPanels::upAndDownGoToTheLevelActions()
{
    QFETCH(int, key);
    QFETCH(QString, action);
    ShowAndActivate();
    // The two clicks open Immunity and select Field uniformity, a task with neighbours above and
    // below. If the tree handled an arrow key itself, the selection would move.
    ClickNode(QStringLiteral("Immunity"));
    ClickNode(QStringLiteral("Immunity/Field uniformity"));
    QTreeWidget *tree = m_main->TreeViewChecklist;
    tree->setFocus();
    QTRY_VERIFY(tree->hasFocus());
    QStringList ran;
    // Collects the name of every action the test manager runs while the key is handled.
    connect(m_main->ActionManagerTest, &TActionManager::ActionExecuted, this,
            [&ran](TCustomAction *a) { ran << a->Name(); });
    // Sent to the window's handle so the key takes the application's full key path, shortcuts
    // included, instead of going to one widget.
    QTest::keyClick(m_main->windowHandle(), Qt::Key(key));
    // Exactly the one level action runs, and it runs once.
    QCOMPARE(ran, QStringList{action});
    // The current and selected task stay put, so the tree did not use the arrow key to move.
    QCOMPARE(PathOf(tree->currentItem()), QStringLiteral("Immunity/Field uniformity"));
    QCOMPARE(tree->selectedItems().size(), 1);
    QCOMPARE(PathOf(tree->selectedItems().first()), QStringLiteral("Immunity/Field uniformity"));
}

void TestPanels::hideAndShowChecklist_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("visible");
    QTest::newRow("the cross hides") << QStringList{"cross"} << false;
    QTest::newRow("the View menu shows again") << QStringList{"cross", "menu"} << true;
    QTest::newRow("the toolbar button shows again") << QStringList{"cross", "toolbar"} << true;
    QTest::newRow("showing a visible panel") << QStringList{"menu", "toolbar"} << true;
    // "hide" after "cross" hides a panel that is already hidden, and the panel must stay hidden.
    QTest::newRow("hiding a hidden panel") << QStringList{"cross", "hide"} << false;
    QTest::newRow("hidden twice, shown once") << QStringList{"cross", "hide", "menu"} << true;
    QTest::newRow("help's Checklist leaves a visible panel") << QStringList{"help checklist"} << true;
    QTest::newRow("help's Checklist leaves a hidden panel") << QStringList{"cross", "help checklist"} << false;
}

void TestPanels::hideAndShowChecklist()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, visible);
    ShowAndActivate();
    // A width of the user's own first, which the panel keeps across hiding.
    TSplitter *splitter = m_main->SplitterChecklist;
    // Dragging the splitter from x 2 to x 62 widens the panel by 60 pixels, from 200 to 260.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 50));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(62, 50));
    QTRY_COMPARE(m_main->PanelChecklist->width(), 260);

    for (const QString &step : steps) {
        Step(step);
        // Step's QVERIFY and QFAIL only leave Step, so the failure flag is checked here to stop at
        // the first failed step.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(m_main->PanelChecklist->isVisible(), visible);
    QCOMPARE(splitter->isVisible(), visible);
    if (visible) {
        // Once shown again, the panel is back at the left and 260 wide, the 4-pixel splitter sits
        // at 260, and the document area starts at 264.
        QTRY_COMPARE(m_main->PanelChecklist->geometry().left(), 0);
        QCOMPARE(m_main->PanelChecklist->width(), 260);
        QTRY_COMPARE(splitter->x(), 260);
        QTRY_COMPARE(m_main->MDIClient->x(), 264);
    } else {
        // While the panel is hidden, the document area takes the whole central widget.
        QTRY_COMPARE(m_main->MDIClient->x(), 0);
        QCOMPARE(m_main->MDIClient->width(), m_main->centralWidget()->width());
    }
}

void TestPanels::checklistActions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("checked");
    // One row per action, in the manager's order. Group 0 marks the two disabled category entries
    // and group 1 marks the tasks.
    const struct
    {
        const char *name, *category, *caption;
        bool enabled;
        int group;
        bool checked;
    } rows[] = {
        {"ActionEMS", "Immunity", "Immunity:", false, 0, false},
        {"ActionEMSDevices", "Immunity", "Decices", true, 1, false},
        {"ActionEMSCalibrate", "Immunity", "Calibration", true, 1, false},
        {"ActionEMSFieldUniformity", "Immunity", "Field uniformity", true, 1, false},
        {"ActionEMSTest", "Immunity", "Test", true, 1, true},
        {"ActionEMSTransducer", "Immunity", "Transducer factor measurement", true, 1, false},
        {"ActionEMSDocumentation", "Immunity", "Documentation", true, 1, false},
        {"ActionEMI", "Emission", "Emission:", false, 0, false},
        {"ActionEMIDevices", "Emission", "Decices", true, 1, false},
        {"ActionEMITest", "Emission", "Test", true, 1, false},
        {"ActionEMITransducer", "Emission", "Transducer factor measurement", true, 1, false},
        {"ActionEMIAntennadiagram", "Emission", "Antenna diagram", true, 1, false},
        {"ActionEMIDocumentation", "Emission", "Documentation", true, 1, false},
    };
    // index is the action's position in the manager's list, which the test reads back with
    // Actions(index).
    int index = 0;
    for (const auto &r : rows) {
        QTest::newRow(r.name) << index << r.name << r.category << r.caption << r.enabled << r.group << r.checked;
        ++index;
    }
}

void TestPanels::checklistActions()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(int, group);
    QFETCH(bool, checked);
    TActionManager *manager = m_main->ActionManagerChecklist;
    // 13 actions: 2 category entries, 6 Immunity tasks and 5 Emission tasks.
    QCOMPARE(manager->ActionCount(), 13);
    TCustomAction *action = manager->Actions(index);
    QVERIFY(action);
    QCOMPARE(action->Name(), name);
    // Each action must be a TAction, not only a TCustomAction.
    QVERIFY(dynamic_cast<TAction *>(action));
    QCOMPARE(action->Category(), category);
    QCOMPARE(action->Caption(), caption);
    QCOMPARE(action->Enabled(), enabled);
    // Only the tasks check themselves when chosen, and the category entries do not.
    QCOMPARE(action->AutoCheck(), group == 1);
    QCOMPARE(action->GroupIndex(), group);
    QCOMPARE(action->Checked(), checked);
    // Nothing else: no picture, shortcut, hint or handler.
    QCOMPARE(action->ImageIndex(), -1);
    QCOMPARE(action->ShortCut(), TShortCut(0));
    QCOMPARE(action->Hint(), QString());
    QVERIFY(!action->OnExecute);
    QVERIFY(!action->OnUpdate);
    QVERIFY(!manager->Images);
    QCOMPARE(manager->StyleName, QStringLiteral("XP Style"));
}

void TestPanels::checklistTasksAreOneRadioGroupThatNothingChanges()
{
    TActionManager *manager = m_main->ActionManagerChecklist;
    // Returns the names of all checked actions in the manager's order. In a radio group that list
    // never holds more than one name.
    auto checked = [manager] {
        QStringList names;
        for (TCustomAction *a : manager->ActionList())
            if (a->Checked())
                names << a->Name();
        return names;
    };
    QCOMPARE(checked(), QStringList{"ActionEMSTest"});

    // Choosing a task does nothing: with no handler it turns disabled and the check stays.
    TCustomAction *devices = manager->FindAction(QStringLiteral("ActionEMSDevices"));
    // Execute returning false means nothing handled the action.
    QVERIFY(!devices->Execute());
    QVERIFY(!devices->Enabled());
    QCOMPARE(checked(), QStringList{"ActionEMSTest"});

    // One group across both categories: checking an Emission task unchecks the Immunity test.
    manager->FindAction(QStringLiteral("ActionEMIDocumentation"))->SetChecked(true);
    QCOMPARE(checked(), QStringList{"ActionEMIDocumentation"});
    // Checking an Immunity task unchecks the Emission one in turn.
    manager->FindAction(QStringLiteral("ActionEMSCalibrate"))->SetChecked(true);
    QCOMPARE(checked(), QStringList{"ActionEMSCalibrate"});
}

void TestPanels::checklistBarEntryNamesNoBar()
{
    TActionBars &bars = m_main->ActionManagerChecklist->ActionBars();
    // There is exactly one bar entry, with a session count of 20.
    QCOMPARE(bars.Count(), 1);
    QCOMPARE(bars.SessionCount, 20);
    const TActionBarItem &entry = bars[0];
    // The bar name is empty, so the entry holds its items without any bar to show them.
    QCOMPARE(entry.ActionBar, QString());
    QCOMPARE(entry.ChangesAllowed, TChangesAllowed(0));
    QVERIFY(!entry.AutoSize);

    const struct
    {
        const char *action;  // null: a separator
        bool shadow;
        TChangesAllowed changes;
    } expected[] = {
        {"ActionEMS", true, caAll},
        {"ActionEMSDevices", false, 0},
        {"ActionEMSCalibrate", false, 0},
        {"ActionEMSFieldUniformity", false, 0},
        {"ActionEMSTest", false, 0},
        {"ActionEMSTransducer", false, 0},
        {"ActionEMSDocumentation", false, 0},
        {nullptr, false, caAll},
        {"ActionEMI", true, caAll},
        {"ActionEMIDevices", false, caAll},
        {"ActionEMITest", false, caAll},
        {"ActionEMITransducer", false, caAll},
        {"ActionEMIAntennadiagram", false, caAll},
        {"ActionEMIDocumentation", false, caAll},
    };
    const TActionClients &items = entry.Items();
    // 14 items: the 13 actions plus one separator, the eighth item, between the Immunity and
    // Emission groups.
    QCOMPARE(items.Count(), int(std::size(expected)));
    for (int i = 0; i < items.Count(); ++i) {
        const TActionClientItem &item = items[i];
        // Failures are labelled "item 1", "item 2" and so on, by one-based position.
        const QByteArray where = "item " + QByteArray::number(i + 1);
        if (expected[i].action) {
            QVERIFY2(item.Action, where);
            QCOMPARE(item.Action->Name(), QString::fromLatin1(expected[i].action));
        } else {
            QVERIFY2(item.IsSeparator(), where);
        }
        // Only the two category entries carry a colour, and that colour must be the palette's
        // Dark.
        QCOMPARE(item.Color.isValid(), expected[i].shadow);
        if (expected[i].shadow)
            QCOMPARE(item.Color, QGuiApplication::palette().color(QPalette::Dark));
        // The Immunity tasks allow no changes, while the separator and the Emission entries allow
        // all.
        QCOMPARE(item.ChangesAllowed, expected[i].changes);
        QVERIFY2(!item.HasItems(), where);
    }
    // Bound to no bar: no control of the window shows any of these actions.
    for (TCustomAction *action : m_main->ActionManagerChecklist->ActionList())
        for (QWidget *w : m_main->findChildren<QWidget *>())
            if (auto *button = qobject_cast<TSpeedButton *>(w))
                QVERIFY(button->Action() != action);
}

void TestPanels::checklistManagerStaysOutOfTheLayoutFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The path is kept in a static so that the captureless lambda below, which must convert to the
    // plain function pointer ProgramPath holds, can still reach it.
    static QString directory;
    directory = dir.path() + QLatin1Char('/');
    // The current function is saved and put back right after the close query, before any check
    // that could end the test early, so later rows see the normal path.
    QString (*const before)() = TFormVEXAMain::ProgramPath;
    TFormVEXAMain::ProgramPath = [] { return directory; };
    bool canClose = true;
    // The close query writes the layout file VEXA.act into the directory ProgramPath returns.
    // canClose starts true, as it would for a normal close.
    m_main->FormCloseQuery(m_main, canClose);
    TFormVEXAMain::ProgramPath = before;

    QFile file(dir.filePath(QStringLiteral("VEXA.act")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("ActionViewChecklistShow"));  // the file holds ActionManagerTest's bars
    // No name of the other three managers, nor their actions or the checklist captions, may appear
    // in the file.
    for (const char *absent : {"ActionManagerChecklist", "ActionEMS", "ActionEMI", "Decices", "ActionManagerDialog",
                               "ActionDialog", "ActionPresetAll"})
        QVERIFY2(!content.contains(absent), absent);
}

// ---------------------------------------------------------------- the dialog panel

void TestPanels::dialogPanelHiddenAtStart()
{
    ShowAndActivate();
    QVERIFY(m_main->PanelDialog->isHidden());
    // At start, no form is hosted.
    QVERIFY(!m_main->FDialogForm);
    // With the dialog panel hidden, the document area starts to the right of the checklist: its
    // width of 200 plus the 4-pixel splitter gives 204.
    QCOMPARE(m_main->MDIClient->x(), 204);
    QVERIFY(m_main->MDIClient->width() > 0);
    // Its rows were laid out from the start: the small buttons show no caption even before it is ever shown.
    for (TSpeedButton *b : {m_main->ButtonLoad, m_main->ButtonSave, m_main->ButtonLock, m_main->ButtonStepByStep,
                            m_main->ButtonDialogHide})
        QCOMPARE(b->Caption(), QString());
    // The caption still shows its object name, which is its text until a form is hosted.
    QCOMPARE(m_main->PanelDialogCaption->Caption(), QStringLiteral("PanelDialogCaption"));
}

void TestPanels::dialogPanelRows()
{
    ShowAndActivate();
    auto *form = new HostedForm;
    // HostDialogForm hosts the form and shows the panel. Visibility is polled because the layout
    // may only complete once events have run.
    HostDialogForm(*m_main, form);
    QTRY_VERIFY(m_main->PanelDialog->isVisible());
    TPanel *panel = m_main->PanelDialog;
    // The panel covers the central widget from x 204, right of the checklist and its splitter, and
    // from y 4 down to the bottom.
    QTRY_COMPARE(panel->geometry(), QRect(204, 4, m_main->centralWidget()->width() - 204, m_main->centralWidget()->height() - 4));
    // w is the inner width between the two 2-pixel bevels, and h is the full height.
    const int w = panel->width() - 4, h = panel->height();
    QTRY_COMPARE(m_main->PanelDialogCaption->geometry(), QRect(2, 2, w, 22));
    // The rows stack from the top: caption 2 to 24, help 24 to 123 (99 high), splitter 123 to 127,
    // then the dialog area down to 44 above the inner bottom. The step-by-step row and the button
    // row, 22 each, fill that gap.
    QCOMPARE(m_main->PanelDialogHelp->geometry(), QRect(2, 24, w, 99));
    QCOMPARE(m_main->Splitter3->geometry(), QRect(2, 123, w, 4));
    // For h = 500, the dialog area is 500 - 2 - 127 - 44 = 327 high.
    QCOMPARE(m_main->PanelDialogInterface->geometry(), QRect(2, 127, w, h - 2 - 127 - 44));
    QCOMPARE(m_main->PanelDialogStepByStepButtons->geometry(), QRect(2, h - 2 - 44, w, 22));
    QCOMPARE(m_main->PanelDialogButtons->geometry(), QRect(2, h - 2 - 22, w, 22));
    // While the dialog panel is open, the document area is squeezed to nothing.
    QCOMPARE(m_main->MDIClient->size(), QSize(0, 0));

    // The hosted form fills the dialog area; the caption row names it.
    QCOMPARE(m_main->FDialogForm, static_cast<QWidget *>(form));
    QCOMPARE(form->parentWidget(), static_cast<QWidget *>(m_main->PanelDialogInterface));
    QCOMPARE(form->geometry(), m_main->PanelDialogInterface->rect());
    QCOMPARE(m_main->PanelDialogCaption->Caption(), QStringLiteral("Hosted settings"));

    TCaptionPanel *caption = m_main->PanelDialogCaption;
    // The caption has a light blue background with white bold text.
    QCOMPARE(caption->palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(caption->font().bold());
    QCOMPARE(caption->Alignment, Qt::Alignment(Qt::AlignLeft));

    QTextEdit *help = m_main->RichEditDialog;
    QCOMPARE(help->parentWidget(), static_cast<QWidget *>(m_main->PanelDialogHelp));
    QCOMPARE(help->geometry(), QRect(0, 0, w, 99));
    QCOMPARE(help->toPlainText(), QStringLiteral("Step by step explanation of user actions"));
    QVERIFY(help->isReadOnly());
    QCOMPARE(help->frameShape(), QFrame::NoFrame);
    // The help text can shrink to 22 pixels high.
    QCOMPARE(help->minimumHeight(), 22);
}

void TestPanels::dialogPanelButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("left");  // negative: counted from the row's right edge
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("statusText");
    // The rows the buttons sit on: the bottom button row, the step-by-step row above it, and the
    // caption row for the close button.
    const QString buttons = QStringLiteral("PanelDialogButtons"), steps = QStringLiteral("PanelDialogStepByStepButtons");
    const QString load = QStringLiteral("Load settings of this window from a file");
    const QString save = QStringLiteral("Save settings of this window into a file");
    const QString lock = QStringLiteral("Disable / reenable features of this window");
    const QString guide = QStringLiteral("Guide through this window step by step");
    const QString apply = QStringLiteral("Apply settings and close window");
    const QString cancel = QStringLiteral("Do not apply settings and close window");
    const QString abort = QStringLiteral("Do not apply and loose settings and close window");
    QTest::newRow("Load") << "ButtonLoad" << buttons << 0 << 23 << "ActionDialogLoad" << "" << load << load;
    QTest::newRow("Save") << "ButtonSave" << buttons << 23 << 23 << "ActionDialogSave" << "" << save << save;
    QTest::newRow("Lock") << "ButtonLock" << buttons << 46 << 23 << "ActionDialogLock" << "" << lock << lock;
    QTest::newRow("Step by step") << "ButtonStepByStep" << buttons << 69 << 23 << "ActionDialogStepByStep" << ""
                                  << guide << guide;
    // Right-aligned buttons get a negative left. OK at -240 with width 80 begins 240 pixels left
    // of the row's right edge, for example at 260 in a 500-wide row.
    QTest::newRow("OK") << "ButtonOK" << buttons << -240 << 80 << "ActionDialogOk" << "OK" << apply << apply;
    QTest::newRow("Cancel") << "ButtonCancel" << buttons << -160 << 80 << "ActionDialogCancel" << "Cancel" << cancel << cancel;
    // Help has neither a tool tip nor a status text. Back and Next have a status text but no tool
    // tip.
    QTest::newRow("Help") << "ButtonHelp" << buttons << -80 << 80 << "ActionDialogHelp" << "Help" << "" << "";
    QTest::newRow("Back") << "ButtonBack" << steps << -240 << 80 << "ActionDialogBack" << "Back" << ""
                          << "Go back one step";
    QTest::newRow("Next") << "ButtonContinue" << steps << -160 << 80 << "ActionDialogNext" << "Next" << ""
                          << "Go forward one step";
    QTest::newRow("Cancel step by step") << "ButtonAbort" << steps << -80 << 80 << "ActionDialogCancelStepByStep"
                                         << "Cancel" << "" << abort;
    // The close button in the caption row runs the same action as Cancel.
    QTest::newRow("Close") << "ButtonDialogHide" << "PanelDialogCaption" << -23 << 23 << "ActionDialogCancel" << ""
                           << cancel << cancel;
}

void TestPanels::dialogPanelButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, row);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusText);
    ShowAndActivate();
    HostDialogForm(*m_main, new HostedForm);
    // Buttons are found by object name among the panel's descendants, and each one's parent must
    // be the named row.
    auto *button = m_main->PanelDialog->findChild<TSpeedButton *>(name);
    QVERIFY(button);
    QWidget *rowPanel = button->parentWidget();
    QCOMPARE(rowPanel->objectName(), row);
    QTRY_VERIFY(button->isVisible());
    // A negative left is turned into a position counted from the row's right edge.
    const int x = left >= 0 ? left : rowPanel->width() + left;
    QTRY_COMPARE(button->geometry(), QRect(x, 0, width, 22));
    QCOMPARE(button->Action(), DialogAction(action));
    QCOMPARE(button->Caption(), caption);
    QCOMPARE(button->toolTip(), toolTip);
    QVERIFY(!button->icon().isNull());
    QVERIFY(button->autoRaise());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->isEnabled());

    // The status bar shows the hint of the button under the mouse.
    m_main->StatusBar->showMessage(QStringLiteral("before"));
    // Sending the enter event directly stands in for the mouse moving onto the button, with no
    // real cursor needed.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
    QCOMPARE(m_main->StatusBar->currentMessage(), statusText.isEmpty() ? QStringLiteral("before") : statusText);

    // A resize of the row lays it out the same way again.
    m_main->resize(700, 500);
    QTRY_COMPARE(button->geometry(), QRect(left >= 0 ? left : rowPanel->width() + left, 0, width, 22));
    QCOMPARE(button->Caption(), caption);
}

void TestPanels::helpTextSplitter_data()
{
    QTest::addColumn<int>("drag");
    QTest::addColumn<int>("height");  // -1: as far as the dialog area gives way
    // Starting from the help text's 99 pixels, a drag of +50 gives 149 and a drag of -40 gives 59.
    QTest::newRow("down") << 50 << 149;
    QTest::newRow("up") << -40 << 59;
    // The help text stops at 30 pixels. A drag of -69 reaches that limit exactly, and drags of -90
    // or -500 stay at 30 instead of collapsing the help text.
    QTest::newRow("up to the minimum") << -69 << 30;
    QTest::newRow("below the minimum: no snap") << -90 << 30;
    QTest::newRow("far up") << -500 << 30;
    // Dragged far down, the help text takes all the height the dialog area can give up.
    QTest::newRow("far down") << 2000 << -1;
}

void TestPanels::helpTextSplitter()
{
    QFETCH(int, drag);
    QFETCH(int, height);
    ShowAndActivate();
    HostDialogForm(*m_main, new HostedForm);
    TTopSplitter *splitter = m_main->Splitter3;
    // The splitter sits below the 99-high help text, at 24 + 99 = 123.
    QTRY_COMPARE(splitter->y(), 123);
    QCOMPARE(splitter->cursor().shape(), Qt::SplitVCursor);
    // The dialog area's height before the drag, from which the far-down limit and the final check
    // follow.
    const int area = m_main->PanelDialogInterface->height();
    // The dialog area may shrink to the minimum size less the panel's two bevels.
    const int expected = height >= 0 ? height : 99 + area - (30 - 4);
    // A point inside the 4-pixel splitter to grab it by.
    const QPoint grip(40, 2);
    QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
    // The move is built by hand so it carries the held left button, as a real drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, drag)), splitter->mapToGlobal(QPointF(grip + QPoint(0, drag))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QCOMPARE(m_main->PanelDialogHelp->height(), 99);  // only the hatched line moves while dragging
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, grip + QPoint(0, drag));
    // The rows take their new size only on release. A drag of 50 gives a help height of 149, puts
    // the splitter at 24 + 149 = 173, and moves the dialog area 50 pixels lower.
    QTRY_COMPARE(m_main->PanelDialogHelp->height(), expected);
    QTRY_COMPARE(splitter->y(), 24 + expected);
    // The help text and the dialog area trade height exactly, so their sum stays the same.
    QCOMPARE(m_main->PanelDialogInterface->height(), area + 99 - expected);
    QCOMPARE(m_main->RichEditDialog->height(), expected);
}

void TestPanels::dialogActions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("shortCut");
    // picture is the image index, -1 for none. shortCut is the raw shortcut value, 0 for none;
    // only Help has one, F1.
    const struct
    {
        const char *name, *caption, *hint;
        int picture, shortCut;
    } rows[] = {
        {"ActionDialogLoad", "ActionDialogLoad", "Load settings of this window from a file", 7, 0},
        {"ActionDialogSave", "ActionDialogSave", "Save settings of this window into a file", 8, 0},
        {"ActionDialogLock", "ActionDialogLock", "Disable / reenable features of this window", 46, 0},
        {"ActionDialogStepByStep", "ActionDialogStepByStep", "Guide through this window step by step", 47, 0},
        {"ActionDialogOk", "OK", "Apply settings and close window", -1, 0},
        {"ActionDialogCancel", "Cancel", "Do not apply settings and close window", -1, 0},
        {"ActionDialogHelp", "Help", "", -1, VK::F(1)},
        {"ActionDialogBack", "Back", "Go back one step", 26, 0},
        {"ActionDialogNext", "Next", "Go forward one step", 24, 0},
        {"ActionDialogCancelStepByStep", "Cancel", "Do not apply and loose settings and close window", 18, 0},
    };
    int index = 0;
    for (const auto &r : rows) {
        QTest::newRow(r.name) << index << r.name << r.caption << r.hint << r.picture << r.shortCut;
        ++index;
    }
}

void TestPanels::dialogActions()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(int, picture);
    QFETCH(int, shortCut);
    TActionManager *manager = m_main->ActionManagerDialog;
    // The manager has ten actions, no image list and no bar entries.
    QCOMPARE(manager->ActionCount(), 10);
    QVERIFY(!manager->Images);
    QCOMPARE(manager->ActionBars().Count(), 0);
    TCustomAction *action = manager->Actions(index);
    QCOMPARE(action->Name(), name);
    QVERIFY(dynamic_cast<TAction *>(action));
    // None of these actions has a category.
    QCOMPARE(action->Category(), QString());
    QCOMPARE(action->Caption(), caption);
    QCOMPARE(action->Hint(), hint);
    QCOMPARE(action->ImageIndex(), picture);
    QCOMPARE(int(action->ShortCut()), shortCut);
    // Every one has a handler, so an update keeps it enabled; the hint rule passes them by.
    QVERIFY(action->OnExecute);
    action->Update();
    QVERIFY(action->Enabled());
    m_main->ActionManagerTest->ApplyHintRule();
    QCOMPARE(action->Hint(), hint);
}

void TestPanels::okAndCancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("hosted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<bool>("stillHosted");
    // queries is how many close events the form received. panelOpen and stillHosted give the state
    // after the click.
    QTest::addColumn<int>("queries");
    using A = HostedForm::Answer;
    // Without a form, OK keeps the panel open while Cancel closes it.
    QTest::newRow("OK, no form") << "ButtonOK" << false << int(A::Yes) << true << false << 0;
    QTest::newRow("OK, the form agrees") << "ButtonOK" << true << int(A::Yes) << false << false << 1;
    // A refusing or failing close query keeps the panel open with the form still hosted. In
    // neither case is anything reported.
    QTest::newRow("OK, the form refuses") << "ButtonOK" << true << int(A::No) << true << true << 1;
    QTest::newRow("OK, the close query fails") << "ButtonOK" << true << int(A::Fails) << true << true << 1;
    QTest::newRow("Cancel, no form") << "ButtonCancel" << false << int(A::Yes) << false << false << 0;
    // Cancel and the close button let the form go without a close query, even when the form would
    // refuse or fail.
    QTest::newRow("Cancel, the form is not asked") << "ButtonCancel" << true << int(A::No) << false << false << 0;
    QTest::newRow("close button, the form is not asked") << "ButtonDialogHide" << true << int(A::Fails) << false << false
                                                         << 0;
}

void TestPanels::okAndCancel()
{
    QFETCH(QString, button);
    QFETCH(bool, hosted);
    QFETCH(int, answer);
    QFETCH(bool, panelOpen);
    QFETCH(bool, stillHosted);
    QFETCH(int, queries);
    ShowAndActivate();
    auto *form = new HostedForm;
    // The answer is set in every row, though a form that is never hosted receives no close event.
    form->CloseAnswer = HostedForm::Answer(answer);
    if (hosted)
        HostDialogForm(*m_main, form);
    else
        m_main->PanelDialog->show();  // no operation shows it empty; this stands for whatever might
    auto *target = m_main->PanelDialog->findChild<TSpeedButton *>(button);
    QVERIFY(target);
    QTRY_VERIFY(target->isVisible());

    // Any message box or dialog the click causes is closed and recorded instead of blocking. None
    // is expected.
    ModalCatcher reports;
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(reports.Texts, QStringList());
    QCOMPARE(form->Queries, queries);
    QCOMPARE(m_main->PanelDialog->isVisible(), panelOpen);
    QCOMPARE(m_main->FDialogForm, stillHosted ? static_cast<QWidget *>(form) : nullptr);
    if (hosted)
        QCOMPARE(form->isVisible(), panelOpen);
    if (!panelOpen)
        QTRY_COMPARE(m_main->MDIClient->x(), 204);
    // A form that was never hosted has no parent, so the test deletes it itself.
    if (!hosted)
        delete form;
}

void TestPanels::hidingFailureLetsTheFormGo_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("OK") << "ButtonOK";
    QTest::newRow("Cancel") << "ButtonCancel";
    QTest::newRow("close button") << "ButtonDialogHide";
}

/*
  Hiding reaches the form as an event, and a failure in an event handler
  ends at the application's error box wherever it happens: it is reported
  once, hiding goes on, and the panel is closed with the form let go.
*/
void TestPanels::hidingFailureLetsTheFormGo()
{
    QFETCH(QString, button);
    ShowAndActivate();
    auto *form = new HostedForm;
    HostDialogForm(*m_main, form);
    auto *target = m_main->PanelDialog->findChild<TSpeedButton *>(button);
    QTRY_VERIFY(target->isVisible());
    // The flag is set after hosting, so the hide that the click causes is the one that throws.
    form->HideFails = true;
    ModalCatcher catcher;
    QTest::mouseClick(target, Qt::LeftButton);
    // The error box shows the exception's message followed by a full stop, and it appears exactly
    // once.
    QCOMPARE(catcher.Texts, QStringList{"The form cannot be hidden."});
    QVERIFY(!m_main->FDialogForm);
    QVERIFY(m_main->PanelDialog->isHidden());
    // The form ends up hidden even though its hide handler threw.
    QVERIFY(!form->isVisible());
    QTRY_COMPARE(m_main->MDIClient->x(), 204);
}

void TestPanels::f1RunsDialogHelpAndNothingElse_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("checklist tree") << "tree";
    QTest::newRow("document window") << "document";
    QTest::newRow("dialog panel's help text") << "help text";
    QTest::newRow("hosted form") << "hosted";
}

void TestPanels::f1RunsDialogHelpAndNothingElse()
{
    QFETCH(QString, focus);
    ShowAndActivate();
    // The checklist tree is the default focus target, which the document and dialog rows replace.
    QWidget *target = m_main->TreeViewChecklist;
    auto *form = new HostedForm;
    if (focus == QLatin1String("document")) {
        // Opens a document window named NONAME1 and aims at the memo inside the first MDI child.
        m_main->OpenDocumentWindow(QStringLiteral("NONAME1"));
        target = m_main->MDIClient->subWindowList().constFirst()->widget()->findChild<TMemo *>();
    } else if (focus == QLatin1String("help text") || focus == QLatin1String("hosted")) {
        HostDialogForm(*m_main, form);
        QTRY_VERIFY(m_main->PanelDialog->isVisible());
        // "hosted" focuses the form's line edit, and "help text" focuses the read-only help text.
        target = focus == QLatin1String("hosted") ? static_cast<QWidget *>(form->Edit) : m_main->RichEditDialog;
    }
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // The panel state and the hosted form are recorded so the test can check that F1 leaves them
    // as they were.
    const bool panelShown = m_main->PanelDialog->isVisible();
    QWidget *hostedBefore = m_main->FDialogForm;

    QStringList ran;
    // All four managers report their runs, so any action other than dialog help that F1 reached
    // would show up.
    for (TActionManager *manager : {m_main->ActionManagerTest, m_main->ActionManagerChecklist, m_main->ActionManagerDialog,
                                    m_main->ActionManagerEquipment})
        connect(manager, &TActionManager::ActionExecuted, this, [&ran](TCustomAction *a) { ran << a->Name(); });
    ModalCatcher reports;
    // F1 goes through the window's handle, as a real key press would.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_F1);
    // Only ActionDialogHelp runs, whatever has focus, even while the dialog panel is hidden.
    QCOMPARE(ran, QStringList{"ActionDialogHelp"});
    QCOMPARE(reports.Texts, QStringList());
    QCOMPARE(m_main->PanelDialog->isVisible(), panelShown);
    QCOMPARE(m_main->FDialogForm, hostedBefore);
    // Focus stays on the target and no popup opens.
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(!QApplication::activePopupWidget());
    // In the tree and document rows the form was never hosted, so it has no parent and is deleted
    // here.
    if (!m_main->FDialogForm)
        delete form;
}

void TestPanels::equipmentActions()
{
    // The manager has two actions, no image list and no bar entries.
    TActionManager *manager = m_main->ActionManagerEquipment;
    QCOMPARE(manager->ActionCount(), 2);
    QCOMPARE(manager->ActionBars().Count(), 0);
    QVERIFY(!manager->Images);
    const struct
    {
        const char *name, *category, *caption;
        TShortCut shortCut;
    } expected[] = {
        {"ActionLevelOptions", "Leistung", "Power options for levelling...", 0},
        {"ActionPresetAll", "Geräte", "Reset all devices to default", TShortCut(ShortCutBits::scCtrl | VK::F(8))},
    };
    for (int i = 0; i < 2; ++i) {
        TCustomAction *action = manager->Actions(i);
        QCOMPARE(action->Name(), QString::fromLatin1(expected[i].name));
        QVERIFY(dynamic_cast<TAction *>(action));
        // Category and caption are read as UTF-8 because one category holds a non-ASCII letter.
        QCOMPARE(action->Category(), QString::fromUtf8(expected[i].category));
        QCOMPARE(action->Caption(), QString::fromUtf8(expected[i].caption));
        QCOMPARE(action->ShortCut(), expected[i].shortCut);
        // Neither action has a handler, yet both start enabled.
        QVERIFY(!action->OnExecute);
        QVERIFY(!action->OnUpdate);
        QVERIFY(action->Enabled());
    }
}

void TestPanels::ctrlF8DisablesPresetAll()
{
    ShowAndActivate();
    // Focus is put on the tree first so the key press starts from a known focus widget.
    m_main->TreeViewChecklist->setFocus();
    QTRY_VERIFY(m_main->TreeViewChecklist->hasFocus());
    TCustomAction *preset = m_main->ActionManagerEquipment->FindAction(QStringLiteral("ActionPresetAll"));
    QVERIFY(preset->Enabled());
    QStringList ran;
    for (TActionManager *manager : {m_main->ActionManagerTest, m_main->ActionManagerChecklist, m_main->ActionManagerDialog,
                                    m_main->ActionManagerEquipment})
        connect(manager, &TActionManager::ActionExecuted, this, [&ran](TCustomAction *a) { ran << a->Name(); });
    // Ctrl+F8 is ActionPresetAll's shortcut. With no handler the action ends up disabled, as the
    // checklist tasks do, and no manager reports a run.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_F8, Qt::ControlModifier);
    QVERIFY(!preset->Enabled());
    QCOMPARE(ran, QStringList());
    // The other equipment action stays enabled.
    QVERIFY(m_main->ActionManagerEquipment->FindAction(QStringLiteral("ActionLevelOptions"))->Enabled());
}

int main(int argc, char *argv[])
{
    // The application object is built first because every widget, and QTest::qExec, need it to
    // exist.
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("VEXA-TOLM"));
    TestPanels test;
    // qExec gets the command line, so Qt Test's options, such as running a single test function,
    // work.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_panels.moc"
