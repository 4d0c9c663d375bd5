// What assistive technology is told: the accessible name of every menu entry, toolbar button and
// dialog control is its caption, without the access-key "&" and without shortcut text.
#include "actions/ActnBars.h"
#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/HotKeys.h"
#include "actions/ShortCut.h"
#include "dialogs/FVEXAFreqOpt.h"
#include "dialogs/FVEXAFreqScale.h"
#include "dialogs/FVEXAModOpt.h"
#include "dialogs/FVEXAYOpt.h"
#include "dialogs/FVEXAYScale.h"
#include "mainwindow/ActionBarViews.h"
#include "mainwindow/ChecklistPanel.h"
#include "mainwindow/CustomizeDlg.h"
#include "mainwindow/FVEXAMain.h"
#include "shell/FVEXAAbout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

//! A caption as it is announced: "&&" is a literal "&", any other "&" marks the access key.
QString Spoken(const QString &caption)
{
    // Walks the caption one character at a time: "&&" gives a single "&", and any other "&" is
    // dropped along with nothing else, so "Save &As" becomes "Save As" and "R&&D" becomes "R&D".
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // A lone "&" at the very end has no partner, so it is skipped and nothing is added.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                spoken += caption[++i];
            continue;
        }
        spoken += caption[i];
    }
    return spoken;
}

QString NameOf(QObject *object)
{
    // An object without an accessible interface yields a placeholder that no caption equals, so
    // the caller records a mismatch instead of failing on a null pointer.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

//! The entries of `items` against the accessible children of `menu`, submenus included.
void CompareMenu(QAccessibleInterface *menu, const TActionClients &items, const QString &path, QStringList &wrong)
{
    // A submenu whose interface could not be found is reported under its path, and its entries are
    // not compared.
    if (!menu) {
        wrong << path + QStringLiteral(": not accessible");
        return;
    }
    // A drop-down menu fills its rows when it opens, as a screen reader meets it.
    auto *dropDown = qobject_cast<QMenu *>(menu->object());
    // The scope guard below hides the menu again on every return, the early one after a count
    // mismatch included.
    if (dropDown)
        dropDown->popup(QPoint(0, 0));
    const auto closeAgain = qScopeGuard([dropDown] {
        if (dropDown)
            dropDown->hide();
    });
    // When the counts differ, the entries are not compared one by one, because index i would no
    // longer pair an item with its own entry.
    if (menu->childCount() != items.Count()) {
        wrong << QStringLiteral("%1: %2 accessible entries for %3 items").arg(path).arg(menu->childCount()).arg(items.Count());
        return;
    }
    for (int i = 0; i < items.Count(); ++i) {
        const TActionClientItem &item = items[i];
        QAccessibleInterface *entry = menu->child(i);
        const QString where = path + QLatin1Char('/') + QString::number(i);
        // A separator only has to carry the Separator role; it has no caption or key to check.
        if (item.IsSeparator()) {
            if (!entry || entry->role() != QAccessible::Separator)
                wrong << where + QStringLiteral(": separator not announced as one");
            continue;
        }
        // The expected name is the item's display caption as Spoken gives it, with no shortcut
        // text.
        const QString expected = Spoken(item.DisplayCaption());
        const QString name = entry ? entry->text(QAccessible::Name) : QString();
        if (name != expected)
            wrong << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(where, name, expected);
        // The shortcut drawn on the entry is its key binding, as a screen reader reads it out; without
        // one, the entry's access key is (with Alt on the menu bar).
        const QString shortCut = item.HasItems() || !item.ShortCut ? QString() : ShortCutToText(item.ShortCut);
        QAccessibleActionInterface *actions = entry ? entry->actionInterface() : nullptr;
        const QStringList bindings = actions ? actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()) : QStringList();
        // The entry's object is taken to be the QAction behind the row, and its text supplies the
        // access key.
        const QChar key = entry ? HotKeyOf(static_cast<QAction *>(entry->object())->text()) : QChar();
        const bool onMenuBar = qobject_cast<QMenuBar *>(menu->object());
        // Worked cases: a binding of Ctrl+L gives an accelerator of "Ctrl+L" and bindings
        // ["Ctrl+L"]. Access key F with no binding gives "Alt+F" on the menu bar or "F" in a
        // drop-down, and empty bindings either way. An item with a submenu never counts as having
        // a binding.
        const QString accelerator = !shortCut.isEmpty() || key.isNull() ? shortCut
                                    : onMenuBar                        ? QStringLiteral("Alt+") + key
                                                                        : QString(key);
        // The accelerator text and the list of press-action bindings are checked together, and one
        // message reports both values.
        if (entry && (entry->text(QAccessible::Accelerator) != accelerator || bindings != (shortCut.isEmpty() ? QStringList() : QStringList{shortCut})))
            wrong << QStringLiteral("%1: key binding \"%2\" / [%3], expected \"%4\" / [%5]")
                         .arg(where, entry->text(QAccessible::Accelerator), bindings.join(QLatin1Char(',')), accelerator, shortCut);
        // Menus show no tips, so any description would be announced without ever being seen.
        if (entry && !entry->text(QAccessible::Description).isEmpty())
            wrong << where + QStringLiteral(": a description, but menus show no tips");
        // The submenu's interface is taken as the entry's first child, and its path gains the
        // entry's spoken caption, for example "menu bar/2 File".
        if (item.HasItems())
            CompareMenu(entry && entry->childCount() ? entry->child(0) : nullptr, item.Items(), where + QLatin1Char(' ') + expected, wrong);
    }
}

//! Controls that carry a caption of their own, and that caption.
QString CaptionOf(QWidget *control)
{
    // Tool buttons are checked before QAbstractButton, which they are a kind of, so that a button
    // with a default action is judged by that action's text.
    if (auto *tool = qobject_cast<QToolButton *>(control); tool && tool->defaultAction())
        return tool->defaultAction()->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    // Any other control has no caption of its own; dialogControls skips it.
    return QString();
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuEntries();
    void toolbarButtons();
    void buttonDescriptionIsTheTipShown();
    void paintedCaptionsAreStaticText();
    void dialogControls_data();
    void dialogControls();

private:
    // Built once in initTestCase and shared by every test function; deleted in cleanupTestCase.
    TFormVEXAMain *m_main = nullptr;
};

void TestAccessibility::initTestCase()
{
    m_main = new TFormVEXAMain;
    // The window is shown so that its bars and panels exist as a screen reader would meet them.
    m_main->show();
}

void TestAccessibility::cleanupTestCase()
{
    delete m_main;
}

void TestAccessibility::menuEntries()
{
    // The menu bar's items come from the action manager's bar named "MenuBarTest"; the menu
    // widget's accessible tree is compared against them.
    TActionBarItem *bar = m_main->ActionManagerTest->ActionBars().FindBar(QStringLiteral("MenuBarTest"));
    QVERIFY(bar);
    QStringList wrong;
    CompareMenu(QAccessible::queryAccessibleInterface(m_main->MenuBarTest), bar->Items(), QStringLiteral("menu bar"), wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestAccessibility::toolbarButtons()
{
    QStringList wrong;
    int buttons = 0;
    for (TActionToolBar *toolbar : m_main->findChildren<TActionToolBar *>()) {
        const TActionBarItem *bar = toolbar->BarItem();
        QVERIFY2(bar, qPrintable(toolbar->objectName()));
        const QList<QAction *> rows = toolbar->actions();
        // Each toolbar row must match one bar item, so index i addresses both lists.
        QCOMPARE(rows.size(), bar->Items().Count());
        for (int i = 0; i < rows.size(); ++i) {
            const TActionClientItem &item = bar->Items()[i];
            if (item.IsSeparator())
                continue;
            QWidget *button = toolbar->widgetForAction(rows[i]);
            const QString expected = Spoken(item.DisplayCaption());
            const QString name = NameOf(button);
            ++buttons;
            if (name != expected)
                wrong << QStringLiteral("%1/%2: \"%3\", expected \"%4\"").arg(toolbar->objectName()).arg(i).arg(name, expected);
        }
    }
    // This guards against a pass in which no toolbar or button was found at all.
    QVERIFY(buttons > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestAccessibility::buttonDescriptionIsTheTipShown()
{
    TActionManager *manager = m_main->ActionManagerTest;
    // Finds the toolbar row whose item's action has the given name. Two different placeholders
    // tell "no such button" apart from "button not accessible".
    auto description = [this](const char *action) -> QString {
        for (TActionToolBar *toolbar : m_main->findChildren<TActionToolBar *>())
            for (QAction *row : toolbar->actions())
                if (const TActionClientItem *item = toolbar->ActionManager()->ActionBars().Item(ActionViews::PathOfRow(row));
                    item && item->Action && item->Action->Name() == QLatin1String(action)) {
                    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(toolbar->widgetForAction(row));
                    return iface ? iface->text(QAccessible::Description) : QStringLiteral("<not accessible>");
                }
        return QStringLiteral("<no button>");
    };
    // The hint rule is applied and the change announced before any description is read, so each
    // button's tip reflects the rule.
    manager->ApplyHintRule();
    manager->ActionBars().NotifyChanged();
    QCOMPARE(description("ActionSweepStop"), QStringLiteral("Stop (F10)"));
    QCOMPARE(description("ActionFileOpenSetup"), QStringLiteral("Open (Ctrl+L)"));
    // The print action has no hint: its button shows no tip and so describes nothing.
    QCOMPARE(description("ActionPrint"), QString());
    // Tips switched off: none shows, none is described.
    manager->ActionBars().ShowHints = false;
    QCOMPARE(description("ActionSweepStop"), QString());
    // Tips are switched back on for the test functions that follow, which share the same window.
    manager->ActionBars().ShowHints = true;
}

void TestAccessibility::paintedCaptionsAreStaticText()
{
    // The checklist header is drawn by its panel rather than being a label, so it must report
    // itself as static text.
    QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(m_main->PanelChecklistHeader);
    QVERIFY(heading);
    QCOMPARE(heading->role(), QAccessible::StaticText);
    QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Select task:"));
    // Reached from the window down, as a screen reader walks it.
    QAccessibleInterface *parent = heading->parent();
    // The heading must also be listed among its parent's children; a valid parent link alone would
    // not be enough.
    QVERIFY(parent && parent->indexOfChild(heading) >= 0);
}

void TestAccessibility::dialogControls_data()
{
    // Each row holds a factory, so every dialog is built new inside its own row.
    QTest::addColumn<std::function<QWidget *()>>("make");
    QTest::newRow("FormVEXAFreqOptions") << std::function<QWidget *()>([] { return new TFormVEXAFreqOptions; });
    QTest::newRow("FormVEXAFreqScale") << std::function<QWidget *()>([] { return new TFormVEXAFreqScale; });
    QTest::newRow("FormVEXAModOptions") << std::function<QWidget *()>([] { return new TFormVEXAModOptions; });
    QTest::newRow("FormVEXAYOptions") << std::function<QWidget *()>([] { return new TFormVEXAYOptions; });
    QTest::newRow("FormVEXAYScale") << std::function<QWidget *()>([] { return new TFormVEXAYScale; });
    QTest::newRow("FormVEXAAbout") << std::function<QWidget *()>([] { return new TFormVEXAAbout; });
    // The customise dialog needs the main window's action manager and a way to look up the
    // window's widgets by object name.
    QTest::newRow("customise dialog") << std::function<QWidget *()>([this] {
        return new TCustomizeDlg(*m_main->ActionManagerTest, [this](const QString &name) { return m_main->findChild<QWidget *>(name); });
    });
}

void TestAccessibility::dialogControls()
{
    QFETCH(std::function<QWidget *()>, make);
    // The dialog is deleted at the end of the row, whether its checks pass or fail.
    const std::unique_ptr<QWidget> dialog(make());
    dialog->show();
    QStringList wrong;
    int controls = 0;
    // Every descendant widget is visited; only those with a caption of their own are counted and
    // compared.
    for (QWidget *control : dialog->findChildren<QWidget *>()) {
        const QString caption = CaptionOf(control);
        if (caption.isEmpty())
            continue;
        ++controls;
        const QString name = NameOf(control);
        if (name != Spoken(caption))
            wrong << QStringLiteral("%1 (%2): \"%3\", expected \"%4\"")
                         .arg(control->objectName(), QString::fromLatin1(control->metaObject()->className()), name, Spoken(caption));
    }
    // At least one captioned control must have been found, or the row would pass without checking
    // anything.
    QVERIFY(controls > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
