// Shortcut values, their text, key events, and the dispatch of keys to the managers of forms.
#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/ShortCut.h"
#include "actions/ShortCutDispatcher.h"

#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with a text control, registered with its own managers.
struct Form
{
    // Declared before the two managers and the widgets, which take it as parent. Members are
    // destroyed in reverse order, so the managers go first and the window then deletes the child
    // widgets it owns.
    QWidget window;
    QPlainTextEdit *text;
    QTreeWidget *tree;
    TActionManager first{&window};
    TActionManager second{&window};
    // Names of the actions whose handlers ran, in the order they ran; each test compares this list
    // to see which actions a key reached.
    QStringList ran;

    Form()
    {
        // The three tree items give the tree a row 1 to make current, so that arrow and paging
        // keys would have somewhere to move if they reached it.
        auto *layout = new QVBoxLayout(&window);
        text = new QPlainTextEdit(&window);
        tree = new QTreeWidget(&window);
        for (int i = 0; i < 3; ++i)
            new QTreeWidgetItem(tree, {QString::number(i)});
        layout->addWidget(text);
        layout->addWidget(tree);
        window.resize(300, 300);
    }
    // Creates an action owned by the window, gives it the shortcut and adds it to the given
    // manager. With handler false the action gets no OnExecute, which the tests use for an action
    // that refuses its key.
    TAction *Add(TActionManager &manager, TShortCut key, const QString &name, bool handler = true)
    {
        auto *a = new TAction(&window);
        a->SetName(name);
        a->SetShortCut(key);
        if (handler)
            a->OnExecute = [this, name](QObject *) { ran << name; };
        manager.AddAction(a);
        return a;
    }
    // Registers the window with first before second, in the order the dispatcher asks them. It
    // optionally makes the window the main form, then shows it and waits until it is active so
    // that key clicks on its window handle are delivered.
    void Show(TShortCutDispatcher &d, bool main)
    {
        d.RegisterForm(&window, {&first, &second});
        if (main)
            d.SetMainForm(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

} // namespace

// Qt Test runs each private slot as a test function; a slot named X_data supplies the rows that X
// reads with QFETCH.
class TestShortCuts : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void textRoundTrip();
    void keyEvents_data();
    void keyEvents();
    void keysReachActionsBeforeFocusedControls_data();
    void keysReachActionsBeforeFocusedControls();
    void disabledActionLetsKeyThrough();
    void managersAskedInComponentOrder();
    void keyNotTakenByChildFormGoesToMainForm();
    void modalWindowBlocksMainFormShortcuts();
    void capsLockCapitalsReachTheText();
    void heldKeyRepeatsItsActionAndNothingReachesTheText();
};

// Each row pairs a packed shortcut value with its text. The row labels show the packing: the key
// code sits in the low byte and the modifiers above it. 16460 is 0x404C, which is 'L' (0x4C) plus
// 0x4000 for Ctrl; 41040 is 0xA050, which is 'P' plus 0x2000 for Shift and 0x8000 for Alt.
void TestShortCuts::text_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ctrl+L") << 16460 << "Ctrl+L";
    QTest::newRow("Shift+Alt+P") << 41040 << "Shift+Alt+P";
    QTest::newRow("Alt+F4") << 32883 << "Alt+F4";
    QTest::newRow("Shift+Left") << 8229 << "Shift+Left";
    QTest::newRow("Shift+Ctrl+F1") << 24688 << "Shift+Ctrl+F1";
    QTest::newRow("Home") << 36 << "Home";
    QTest::newRow("F12") << 123 << "F12";
    QTest::newRow("Shift+Alt+S") << 41043 << "Shift+Alt+S";
    QTest::newRow("Shift+Ctrl+C") << 24643 << "Shift+Ctrl+C";
    // With all three modifier bits set, the text lists them in the fixed order Shift, Ctrl, Alt.
    QTest::newRow("all three in order") << (0xE000 | 'X') << "Shift+Ctrl+Alt+X";
    QTest::newRow("F24") << 0x87 << "F24";
    QTest::newRow("digit") << int('1') << "1";
    QTest::newRow("Shift+digit") << (0x2000 | '4') << "Shift+4";
    // A keypad digit prints as the plain digit, so its text is the same as that of the top-row
    // key.
    QTest::newRow("numpad digit") << 0x65 << "5";
    // A value of 0, and modifier bits with no key under them, both give empty text.
    QTest::newRow("none") << 0 << "";
    QTest::newRow("modifiers alone") << 0x6000 << "";
    // Keys whose text is a short name, each added as its own row under that name.
    const QList<QPair<int, const char *>> named{
        {0x08, "BkSp"}, {0x09, "Tab"},   {0x1B, "Esc"},  {0x0D, "Enter"}, {0x20, "Space"},
        {0x21, "PgUp"}, {0x22, "PgDn"},  {0x23, "End"},  {0x25, "Left"},  {0x26, "Up"},
        {0x27, "Right"}, {0x28, "Down"}, {0x2D, "Ins"},  {0x2E, "Del"},
    };
    for (const auto &[code, name] : named)
        QTest::newRow(name) << code << QString::fromLatin1(name);
}

void TestShortCuts::text()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(ShortCutToText(TShortCut(value)), text);
}

void TestShortCuts::textRoundTrip()
{
    // Each value must come back unchanged from its text, including two that have modifier bits on
    // non-letter codes.
    for (int value : {16460, 41040, 32883, 8229, 24688, 36, 123, 0x4000 | 0xBC, 0x2000 | 0x2E})
        QCOMPARE(TextToShortCut(ShortCutToText(TShortCut(value))), TShortCut(value));
    // A modifier with no key, an unknown modifier name and no text at all each parse to 0 rather
    // than to a partial shortcut.
    QCOMPARE(TextToShortCut(QStringLiteral("Ctrl+")), TShortCut(0));
    QCOMPARE(TextToShortCut(QStringLiteral("Hyper+Q")), TShortCut(0));
    QCOMPARE(TextToShortCut(QString()), TShortCut(0));
}

// The rows feed synthetic key events. The x11 column says whether the native key code in scanCode
// may be used to find the digit key; without it, the shifted symbols of the US and German layouts
// are mapped back to the digit they sit on.
void TestShortCuts::keyEvents_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<QString>("expected");
    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << 0u << false << "Ctrl+L";
    QTest::newRow("Shift+Alt+P") << int(Qt::Key_P) << (shift | alt) << 0u << false << "Shift+Alt+P";
    QTest::newRow("Shift+Tab arrives as Backtab") << int(Qt::Key_Backtab) << shift << 0u << false << "Shift+Tab";
    QTest::newRow("keypad digit") << int(Qt::Key_3) << int(Qt::KeypadModifier) << 0u << false << "3";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0u << false << "Enter";
    QTest::newRow("Shift+1 US, no key code") << int(Qt::Key_Exclam) << shift << 0u << false << "Shift+1";
    QTest::newRow("Shift+2 US, no key code") << int(Qt::Key_At) << shift << 0u << false << "Shift+2";
    QTest::newRow("Shift+2 German, no key code") << int(Qt::Key_QuoteDbl) << shift << 0u << false << "Shift+2";
    QTest::newRow("Shift+3 German, no key code") << int(Qt::Key_section) << shift << 0u << false << "Shift+3";
    QTest::newRow("Shift+4, no key code") << int(Qt::Key_Dollar) << shift << 0u << false << "Shift+4";
    QTest::newRow("Shift+1 by X11 key code") << int(Qt::Key_Exclam) << shift << 10u << true << "Shift+1";
    QTest::newRow("Shift+3 German by key code") << int(Qt::Key_section) << shift << 12u << true << "Shift+3";
    QTest::newRow("Shift+0 German by key code") << int(Qt::Key_Equal) << shift << 19u << true << "Shift+0";
    // With a key code the code decides: a shifted quote on a key that is not a digit gives no
    // shortcut.
    QTest::newRow("Shift+quote is not a digit on X11") << int(Qt::Key_QuoteDbl) << shift << 48u << true << "";
    // An unshifted capital maps to the plain letter, with no Shift added.
    QTest::newRow("capital without Shift") << int(Qt::Key_L) << 0 << 0u << false << "L";
    QTest::newRow("punctuation") << int(Qt::Key_Comma) << ctrl << 0u << false << "Ctrl+,";
    // A modifier pressed alone yields no shortcut, even with its key code given.
    QTest::newRow("modifier alone") << int(Qt::Key_Shift) << shift << 50u << true << "";
    QTest::newRow("unknown key") << int(Qt::Key_unknown) << 0 << 0u << false << "";
}

void TestShortCuts::keyEvents()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(bool, x11);
    QFETCH(QString, expected);
    // The arguments after the modifiers are the native scan code, native virtual key and native
    // modifiers; only the scan code varies here.
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0);
    QCOMPARE(ShortCutToText(KeyEventToShortCut(event, x11)), expected);
}

// Every row runs once with the focus in the text and once in the tree. The keys are ones those
// controls would otherwise use themselves: arrows, paging, Space, Del, function keys and Ctrl+C, X
// and Y.
void TestShortCuts::keysReachActionsBeforeFocusedControls_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("inTree");
    const int none = Qt::NoModifier;
    for (bool tree : {false, true}) {
        const char *where = tree ? "tree" : "text";
        const QList<QPair<Qt::Key, const char *>> keys{
            {Qt::Key_Left, "Left"},   {Qt::Key_Right, "Right"},    {Qt::Key_Up, "Up"},       {Qt::Key_Down, "Down"},
            {Qt::Key_Home, "Home"},   {Qt::Key_End, "End"},        {Qt::Key_PageUp, "PgUp"}, {Qt::Key_PageDown, "PgDn"},
            {Qt::Key_Space, "Space"}, {Qt::Key_Delete, "Del"},     {Qt::Key_F1, "F1"},       {Qt::Key_F9, "F9"},
            {Qt::Key_F10, "F10"},     {Qt::Key_F12, "F12"},
        };
        for (const auto &[k, name] : keys)
            QTest::addRow("%s in %s", name, where) << int(k) << none << tree;
        for (Qt::Key k : {Qt::Key_C, Qt::Key_X, Qt::Key_Y})
            QTest::addRow("Ctrl+%c in %s", char(k), where) << int(k) << int(Qt::ControlModifier) << tree;
    }
}

void TestShortCuts::keysReachActionsBeforeFocusedControls()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, inTree);
    Form f;
    // The action's shortcut is taken from a key event built the same way, so it matches whatever
    // the conversion produces for this key.
    QKeyEvent probe(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    const TShortCut sc = KeyEventToShortCut(probe);
    // A zero shortcut matches nothing, and the test would prove nothing.
    QVERIFY(sc != 0);
    f.Add(f.first, sc, "action");
    f.Show(TShortCutDispatcher::Instance(), true);
    // The text, a caret at 2 and tree row 1 are set so that any handling by a control would show
    // up as a change in the checks below.
    f.text->setPlainText("abc\ndef");
    QTextCursor c = f.text->textCursor();
    c.setPosition(2);
    f.text->setTextCursor(c);
    f.tree->setCurrentItem(f.tree->topLevelItem(1));
    QWidget *focus = inTree ? static_cast<QWidget *>(f.tree) : f.text;
    focus->setFocus();
    // The focus change takes effect in the event loop; QTRY_COMPARE keeps polling until it has.
    QTRY_COMPARE(QApplication::focusWidget(), focus);

    // Through the window, as real input travels.
    QTest::keyClick(f.window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The action ran exactly once, and neither the text, its caret nor the tree's current row
    // moved: the key stopped at the action.
    QCOMPARE(f.ran, QStringList{"action"});
    QCOMPARE(f.text->toPlainText(), QStringLiteral("abc\ndef"));
    QCOMPARE(f.text->textCursor().position(), 2);
    QCOMPARE(f.tree->currentItem(), f.tree->topLevelItem(1));
    // TShortCutDispatcher::Instance() is shared by every test, so each test unregisters its window
    // before the Form on its stack is destroyed.
    TShortCutDispatcher::Instance().UnregisterForm(&f.window);
}

void TestShortCuts::disabledActionLetsKeyThrough()
{
    Form f;
    TAction *del = f.Add(f.first, MakeShortCut(VK::Delete), "del", false);
    f.Show(TShortCutDispatcher::Instance(), true);
    f.text->setPlainText("abc");
    f.text->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.text);
    // No handler: the update disables the action and the key goes on to the text.
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Delete);
    QVERIFY(!del->Enabled());
    // setPlainText leaves the caret at the start, so the Delete that got through removes the 'a'.
    QCOMPARE(f.text->toPlainText(), QStringLiteral("bc"));
    TShortCutDispatcher::Instance().UnregisterForm(&f.window);
}

void TestShortCuts::managersAskedInComponentOrder()
{
    Form f;
    // The arguments after the key are Shift and Ctrl flags. The other tests bear this out:
    // Shift+Alt+P is made with true, false, true.
    const TShortCut ctrlC = MakeShortCut('C', false, true);
    const TShortCut f9 = MakeShortCut(VK::F1 + 8);
    // Both managers hold Ctrl+C. The first one's action has no handler, so the dispatcher goes on
    // to the second manager.
    f.Add(f.first, ctrlC, "refusing", false);
    f.Add(f.second, ctrlC, "second");
    // For F9 the first manager's action runs, and the second manager, asked later, is never
    // reached. The expected list therefore shows both the order and the stop.
    f.Add(f.first, f9, "first");
    f.Add(f.second, f9, "not reached");
    f.Show(TShortCutDispatcher::Instance(), true);
    f.text->setFocus();
    QTest::keyClick(f.window.windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.window.windowHandle(), Qt::Key_F9);
    QCOMPARE(f.ran, (QStringList{"second", "first"}));
    TShortCutDispatcher::Instance().UnregisterForm(&f.window);
}

void TestShortCuts::keyNotTakenByChildFormGoesToMainForm()
{
    Form main;
    // Shift+1, which a Shift+Key_Exclam event converts to, as keyEvents shows.
    main.Add(main.first, MakeShortCut('1', true), "main");
    // A document form inside the main window with a manager of its own.
    auto *child = new QWidget(&main.window);
    auto *childText = new QPlainTextEdit(child);
    TActionManager childManager(child);
    auto *own = new TAction(child);
    own->SetShortCut(MakeShortCut(VK::F1 + 1));
    QStringList childRan;
    own->OnExecute = [&childRan](QObject *) { childRan << "child"; };
    childManager.AddAction(own);
    main.window.layout()->addWidget(child);
    TShortCutDispatcher &d = TShortCutDispatcher::Instance();
    // The child is registered with only its own manager and is not the main form; the main window
    // is registered and made main in Show.
    d.RegisterForm(child, {&childManager});
    main.Show(d, true);
    childText->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), childText);

    // F2 is taken by the child's manager. Shift+! is not, so the dispatcher passes it on to the
    // main form's managers.
    QTest::keyClick(main.window.windowHandle(), Qt::Key_F2);
    QTest::keyClick(main.window.windowHandle(), Qt::Key_Exclam, Qt::ShiftModifier);
    QCOMPARE(childRan, QStringList{"child"});
    QCOMPARE(main.ran, QStringList{"main"});
    // Neither key was typed into the focused child text.
    QVERIFY(childText->toPlainText().isEmpty());
    d.UnregisterForm(&main.window);
}

void TestShortCuts::modalWindowBlocksMainFormShortcuts()
{
    Form main;
    main.Add(main.first, MakeShortCut('P', true, false, true), "power");
    main.Add(main.first, MakeShortCut(VK::F1 + 11), "f12");
    TShortCutDispatcher &d = TShortCutDispatcher::Instance();
    main.Show(d, true);

    // One round with a plain dialog and one with a message box, both application modal.
    for (bool messageBox : {false, true}) {
        // A unique_ptr<QDialog> can hold either because QMessageBox derives from QDialog; it
        // deletes the dialog at the end of each round.
        std::unique_ptr<QDialog> modal;
        if (messageBox)
            modal = std::make_unique<QMessageBox>(QMessageBox::Information, "VEXA-TOLM", "text");
        else
            modal = std::make_unique<QDialog>();
        modal->setWindowModality(Qt::ApplicationModal);
        modal->show();
        modal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(modal.get()));
        // Both keys match main-form shortcuts, and neither may run while the modal is up.
        QTest::keyClick(modal->windowHandle(), Qt::Key_P, Qt::ShiftModifier | Qt::AltModifier);
        QTest::keyClick(modal->windowHandle(), Qt::Key_F12);
        // Even a key sent at the blocked main window itself does nothing.
        QVERIFY(!d.DispatchKey(main.text, MakeShortCut(VK::F1 + 11)));
        QVERIFY2(main.ran.isEmpty(), qPrintable(main.ran.join(',')));
        // Hiding ends the modality, and the next round opens a fresh dialog.
        modal->hide();
    }
    // The main form's shortcuts stay blocked while Qt reports a modal widget, so the test waits
    // until none is left.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // DispatchKey returns whether an action took the key. With the modal gone, F12 runs once and
    // Shift+Alt+P never ran.
    QVERIFY(d.DispatchKey(main.text, MakeShortCut(VK::F1 + 11)));
    QCOMPARE(main.ran, QStringList{"f12"});
    d.UnregisterForm(&main.window);
}

void TestShortCuts::capsLockCapitalsReachTheText()
{
    Form f;
    // Each letter becomes a Shift shortcut named by the letter; iterating the QByteArray does not
    // include its terminating null.
    for (char c : QByteArray("CDFLMPRSTZ"))
        f.Add(f.first, MakeShortCut(std::uint8_t(c), true), QString(QChar(c)));
    f.Show(TShortCutDispatcher::Instance(), true);
    f.text->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.text);
    // Caps Lock gives capitals without the Shift modifier: they are text.
    QTest::keyClick(f.window.windowHandle(), Qt::Key_L, Qt::NoModifier);
    QTest::keyClick(f.window.windowHandle(), Qt::Key_M, Qt::NoModifier);
    QVERIFY(f.ran.isEmpty());
    // Compared in upper case so the check does not depend on the case that the synthetic event's
    // text carries.
    QCOMPARE(f.text->toPlainText().toUpper(), QStringLiteral("LM"));
    // With Shift they are shortcuts and never reach the text.
    QTest::keyClick(f.window.windowHandle(), Qt::Key_L, Qt::ShiftModifier);
    QCOMPARE(f.ran, QStringList{"L"});
    // The text is unchanged: the Shift+L press added no character.
    QCOMPARE(f.text->toPlainText().toUpper(), QStringLiteral("LM"));
    TShortCutDispatcher::Instance().UnregisterForm(&f.window);
}

void TestShortCuts::heldKeyRepeatsItsActionAndNothingReachesTheText()
{
    Form f;
    TAction *right = f.Add(f.first, MakeShortCut(VK::Right), "right");
    f.Show(TShortCutDispatcher::Instance(), true);
    f.text->setPlainText("abc");
    f.text->moveCursor(QTextCursor::Start);
    f.text->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.text);
    QWindow *window = f.window.windowHandle();
    // Held down: the press and each repeat step once, as a held key does on the classic desktop.
    QTest::keyPress(window, Qt::Key_Right);
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QTest::keyRelease(window, Qt::Key_Right);
    // Three runs, one for the first press and one for each repeated press; the repeated release
    // runs nothing.
    QCOMPARE(f.ran, (QStringList{"right", "right", "right"}));
    // The caret stays at 0 because every press went to the action.
    QCOMPARE(f.text->textCursor().position(), 0);

    // X key events as the X server sends them: the physical key code and the server's time.
    auto x11 = [window](QEvent::Type type, quint64 time) {
        // Every event carries the same native codes and differs only in its type and timestamp.
        QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, 114, 0xff53, 0);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(window, &event);
    };
    const auto caret = [&f] { return f.text->textCursor().position(); };
    // From here on the action refuses the key: what still does not move the caret is eaten as the held key's.
    x11(QEvent::KeyPress, 1000);
    // After the real release, the press at 1000 is fresh and runs the action a fourth time.
    QCOMPARE(f.ran.size(), 4);
    // Without a handler the action refuses the key from here on.
    right->OnExecute = nullptr;
    // A repeat is a release and a press at one time, even when not flagged as a repeat.
    x11(QEvent::KeyRelease, 1660);
    x11(QEvent::KeyPress, 1660);
    // Release and press share the time 1660, so together they count as a repeat and the press is
    // eaten.
    QCOMPARE(caret(), 0);
    // A second press without a release between is a repeat too.
    x11(QEvent::KeyPress, 1700);
    QCOMPARE(caret(), 0);
    // No press follows at 1720, so the key counts as let go.
    x11(QEvent::KeyRelease, 1720);
    // Pressed again later: a new key press, which the refusing action lets through to the text.
    x11(QEvent::KeyPress, 2500);
    // The press at 2500 is new. The action refuses it, so it reaches the text: the caret moves
    // from 0 to 1 and ran stays at 4 entries.
    QCOMPARE(caret(), 1);
    QCOMPARE(f.ran.size(), 4);

    // While another program has the keyboard a release may never come: the next press is a fresh one.
    right->OnExecute = [&f](QObject *) { f.ran << "right"; };
    // Enabled again because a refused key can leave the action disabled, as
    // disabledActionLetsKeyThrough shows.
    right->SetEnabled(true);
    x11(QEvent::KeyPress, 3000);
    // The press at 3000 runs the action; no release follows it.
    QCOMPARE(f.ran.size(), 5);
    right->OnExecute = nullptr;
    // The application turning inactive makes the next press count as new, even though the last
    // press had no release.
    QApplicationStateChangeEvent away(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &away);
    x11(QEvent::KeyPress, 9000);
    // The press at 9000 is refused and reaches the text, moving the caret from 1 to 2.
    QCOMPARE(caret(), 2);
    TShortCutDispatcher::Instance().UnregisterForm(&f.window);
}

// QTEST_MAIN supplies main() and creates the application object that the widgets need.
QTEST_MAIN(TestShortCuts)
#include "tst_shortcuts.moc"
