// Who owns the keyboard in the running program: modal windows of every kind, keys taken whole, message boxes.
#include "actions/ActnList.h"
#include "actions/ActnMan.h"
#include "actions/ShortCutDispatcher.h"
#include "dialogs/FVEXAFreqOpt.h"
#include "mainwindow/CHILDWIN.h"
#include "mainwindow/FVEXAMain.h"
#include "controls/Memo.h"
#include "shell/Application.h"
#include "shell/FVEXAAbout.h"
#include "shell/Forms.h"
#include "shell/MessageBox.h"
#include "TestUtil.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// Holds the temporary directory with a trailing slash, so file names can be appended to it
// directly, as cleanup and OpenModal do.
QString g_programDir;
// A plain function, so it can be assigned to TFormVEXAMain::ProgramPath, which takes a function
// with this signature; the main window then finds its program directory in the test's temporary
// directory.
QString ProgramDir()
{
    return g_programDir;
}

// Counts the presses of one key that reach a window, whichever of its widgets then gets them.
class KeyCounter : public QObject
{
public:
    // Filters the QWindow rather than a widget, so a press is counted once before the window hands
    // it to whichever of its widgets has focus. A count of 1 therefore means the modal window
    // itself got the key.
    KeyCounter(QWindow *window, int key) : m_key(key) { window->installEventFilter(this); }
    int presses = 0;

protected:
    // Counts only key presses of the watched key, whatever the modifiers. Releases and other
    // events are ignored.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key)
            ++presses;
        // Returning false lets every event go on to its target, so counting never changes what the
        // window does with the key.
        return false;
    }

private:
    int m_key;
};

// A shortcut key as the table names it.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Maps a name from the test tables to the key and modifiers sent. A name missing from the table
// yields a value-initialised Key: key 0 with no modifiers.
Key KeyNamed(const QString &name)
{
    // Built once on first use. "Shift+1" is sent as Qt::Key_Exclam with Shift held, not as Key_1.
    static const QHash<QString, Key> keys{
        {QStringLiteral("F12"), {Qt::Key_F12, Qt::NoModifier}},
        {QStringLiteral("Shift+Alt+P"), {Qt::Key_P, Qt::ShiftModifier | Qt::AltModifier}},
        {QStringLiteral("Space"), {Qt::Key_Space, Qt::NoModifier}},
        {QStringLiteral("Left"), {Qt::Key_Left, Qt::NoModifier}},
        {QStringLiteral("Del"), {Qt::Key_Delete, Qt::NoModifier}},
        {QStringLiteral("Shift+1"), {Qt::Key_Exclam, Qt::ShiftModifier}},
        {QStringLiteral("Ctrl+L"), {Qt::Key_L, Qt::ControlModifier}},
        {QStringLiteral("Shift+S"), {Qt::Key_S, Qt::ShiftModifier}},
    };
    return keys.value(name);
}

} // namespace

// init builds fresh program forms and a document window holding "ab" before every test row, and
// cleanup destroys them, so no row sees another's windows, connections or typed text.
class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modalWindowsOwnTheKeyboard_data();
    void modalWindowsOwnTheKeyboard();
    void textInTheOpenDialogIsTheUsers();
    void shortcutKeyIsTakenWhole_data();
    void shortcutKeyIsTakenWhole();
    void messageBoxesStandOverTheirOwner();

private:
    // Looks only in ActionManagerTest, the manager that holds the file, print, window and About
    // actions these tests trigger.
    TCustomAction *Action(const char *name) const
    {
        return FormVEXAMain->ActionManagerTest->FindAction(QString::fromLatin1(name));
    }
    //! Opens a modal window of the kind named; returns once it has closed.
    void OpenModal(const QString &kind);
    // Returns the memo of the active MDI subwindow. It is null while no subwindow is active or
    // while the active one is not a TMDIChild, for example while a new window is still being
    // built.
    TMemo *Editor() const
    {
        QMdiSubWindow *window = FormVEXAMain->MDIClient->currentSubWindow();
        auto *child = window ? qobject_cast<TMDIChild *>(window->widget()) : nullptr;
        return child ? child->Memo1 : nullptr;
    }
    //! The text of the first document window, which every test types into.
    QString EditorText() const { return m_document ? m_document->Text() : QStringLiteral("<gone>"); }

    // Lives for the whole test case; initTestCase makes it both the program directory and the
    // current directory.
    QTemporaryDir m_dir;
    // Filled by the connections made in init. Tests compare slices of it taken before and after a
    // key to learn which actions a key ran.
    QStringList m_executed; // actions of the main window that ran
    // A QPointer, so it becomes null if the memo is destroyed. EditorText then shows "<gone>" and
    // the comparison with "ab" fails instead of touching a deleted widget.
    QPointer<TMemo> m_document;
};

void TestKeyboard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The trailing slash matters because g_programDir is joined to bare file names such as
    // "VEXA.act".
    g_programDir = m_dir.path() + QLatin1Char('/');
    TFormVEXAMain::ProgramPath = ProgramDir;
    // Document windows look for their files here: there are none.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestKeyboard::init()
{
    // Forms are created anew for every row because cleanup destroys them all.
    CreateProgramForms(*Application);
    QVERIFY(FormVEXAMain && FormVEXAFreqOptions && FormVEXAAbout);
    FormVEXAMain->resize(1000, 700);
    FormVEXAMain->show();
    FormVEXAMain->activateWindow();
    // Key events sent later go to the active window, so the test waits until the main window
    // really is active.
    QVERIFY(QTest::qWaitForWindowActive(FormVEXAMain));
    m_executed.clear();
    // Listens to all four action managers, so an action run from any menu or toolbar is recorded.
    // The managers are recreated in each init, so the connections are made afresh each time and
    // die with the forms.
    for (TActionManager *m : {FormVEXAMain->ActionManagerTest, FormVEXAMain->ActionManagerChecklist,
                              FormVEXAMain->ActionManagerDialog, FormVEXAMain->ActionManagerEquipment})
        connect(m, &TActionManager::ActionExecuted, this, [this](TCustomAction *a) { m_executed << a->Name(); });
    FormVEXAMain->OpenDocumentWindow(QStringLiteral("NONAME1"));
    // The editor appears and takes focus only after the window opens, so QTRY retries until both
    // are true.
    QTRY_VERIFY(Editor() && QApplication::focusWidget() == Editor());
    m_document = Editor();
    // "ab" is the baseline every test compares against: if a key meant for a modal window reached
    // the editor, the text would change.
    m_document->InsertText(QStringLiteral("ab"));
}

void TestKeyboard::cleanup()
{
    // Removes the layout file that the "damaged layout file" kind writes, so the next row starts
    // without it.
    QFile::remove(g_programDir + QStringLiteral("VEXA.act"));
    Application->DestroyForms();
}

// Each kind reaches its modal window through the program's own path: an action, a layout save or
// load, a new document window, or an exception report. A handler for the window must be registered
// with OnNextModal before this is called.
void TestKeyboard::OpenModal(const QString &kind)
{
    // A failed QVERIFY inside this lambda returns from the lambda only; the test still records the
    // failure, and OpenModal goes on to return.
    auto execute = [this](const char *name) {
        TCustomAction *action = Action(name);
        QVERIFY(action);
        action->Execute();
    };
    if (kind == QLatin1String("open dialog")) {
        execute("ActionFileOpenSetup");
    } else if (kind == QLatin1String("save dialog")) {
        execute("ActionFileSaveCurveAs");
    } else if (kind == QLatin1String("print dialog")) {
        execute("ActionPrint");
    } else if (kind == QLatin1String("German message")) {
        execute("ActionGerman");
    } else if (kind == QLatin1String("unable to save")) {
        // The "missing" subdirectory does not exist, so the save fails and the program shows its
        // failure message.
        FormVEXAMain->ActionManagerTest->SaveLayoutToFile(g_programDir + QStringLiteral("missing/VEXA.act"));
    } else if (kind == QLatin1String("damaged layout file")) {
        // A file that is not a layout: loading it makes the manager ask whether to delete it, and
        // that question is the modal window.
        const QString path = g_programDir + QStringLiteral("VEXA.act");
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("damaged");
        damaged.close();
        FormVEXAMain->ActionManagerTest->LoadLayoutFromFile(path);
    } else if (kind == QLatin1String("file error box")) {
        // The next document window's file is too long for a memo (a sparse file: nothing is written).
        QFile tooLong(QStringLiteral("NONAME%1").arg(FormVEXAMain->MDIChildCount() + 1));
        QVERIFY(tooLong.open(QIODevice::WriteOnly));
        // One byte more than a memo accepts, so opening the next document window reports a file
        // error in a box.
        QVERIFY(tooLong.resize(TMDIChild::MaxTextSize + 1));
        tooLong.close();
        execute("ActionWindowNew");
        // Removed once the action returns, so the oversized file does not affect later windows.
        tooLong.remove();
    } else if (kind == QLatin1String("error box")) {
        Application->ShowException(std::runtime_error("Access violation"));
    } else if (kind == QLatin1String("parameter dialog")) {
        execute("ActionParamsFrequency");
    } else if (kind == QLatin1String("About")) {
        execute("ActionAboutVEXA");
    } else {
        // Fails the row for a kind name missing from the branches above, rather than opening
        // nothing.
        QFAIL(qPrintable(QStringLiteral("no such modal kind: ") + kind));
    }
}

// Every kind is crossed with every key, giving 10 × 8 = 80 rows, plus 8 rows in which the error
// box stands over the parameter dialog.
void TestKeyboard::modalWindowsOwnTheKeyboard_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("overParameterDialog");
    QTest::addColumn<QString>("key");
    const QStringList kinds{"open dialog",         "save dialog",    "print dialog", "German message",
                            "unable to save",      "damaged layout file", "file error box", "error box",
                            "parameter dialog",    "About"};
    const QStringList keys{"F12", "Shift+Alt+P", "Space", "Left", "Del", "Shift+1", "Ctrl+L", "Shift+S"};
    for (const QString &kind : kinds)
        for (const QString &key : keys)
            QTest::addRow("%s, %s", qPrintable(kind), qPrintable(key)) << kind << false << key;
    for (const QString &key : keys)
        QTest::addRow("error box over a parameter dialog, %s", qPrintable(key)) << "error box" << true << key;
}

void TestKeyboard::modalWindowsOwnTheKeyboard()
{
    QFETCH(QString, kind);
    QFETCH(bool, overParameterDialog);
    QFETCH(QString, key);
    // All names in the keys list are in KeyNamed's table, so k is never the empty key.
    const Key k = KeyNamed(key);
    // Without a modal window this key runs an action of the main window.
    QKeyEvent probe(QEvent::KeyPress, k.key, k.modifiers);
    // A precondition: the key must be taken by something when the editor has focus. Otherwise a
    // row in which no action runs would prove nothing.
    QVERIFY(TShortCutDispatcher::Instance().FindTaker(Editor(), KeyEventToShortCut(probe)));

    QStringList ranWhileOpen;
    int reached = 0;
    QPointer<QWidget> owner;
    bool opened = false;
    // Runs while the modal window is open. It records the window's parent as its owner, sends the
    // key once, and records how many presses reached the window and which actions ran in the
    // meantime.
    auto sendKey = [&](QWidget *modal) {
        opened = true;
        owner = modal->parentWidget();
        // Marks where m_executed stood, so only the actions run by this key are taken into
        // ranWhileOpen.
        const qsizetype before = m_executed.size();
        KeyCounter counter(modal->windowHandle(), k.key);
        // A window the key wrongly opens on top is closed again, so that the row fails instead of hanging.
        QTimer closeNested;
        // The timer and this connection live only until sendKey returns. Every 10 ms, any dialog
        // other than the expected modal that has become the active modal widget is rejected.
        connect(&closeNested, &QTimer::timeout, [modal] {
            if (auto *nested = qobject_cast<QDialog *>(QApplication::activeModalWidget()); nested && nested != modal)
                nested->reject();
        });
        closeNested.start(10);
        QTest::keyClick(modal->windowHandle(), k.key, k.modifiers);
        // Lets anything the key click queued, such as a triggered action, run before the results
        // are read.
        QCoreApplication::processEvents();
        reached = counter.presses;
        ranWhileOpen = m_executed.mid(before);
    };
    // In the nested rows the parameter dialog opens first. Its handler registers sendKey for the
    // next modal window and opens the error box from inside it, so the key goes to a box that
    // stands over a dialog.
    if (overParameterDialog) {
        OnNextModal([&](QWidget *dialog) {
            QCOMPARE(dialog, static_cast<QWidget *>(FormVEXAFreqOptions));
            OnNextModal(sendKey);
            OpenModal(kind);
        });
        OpenModal(QStringLiteral("parameter dialog"));
        // The error box must belong to the parameter dialog, not to the main window.
        QCOMPARE(owner.data(), static_cast<QWidget *>(FormVEXAFreqOptions));
    } else {
        OnNextModal(sendKey);
        OpenModal(kind);
    }
    // Fails the row if the modal window never opened, since sendKey would not have run at all.
    QVERIFY(opened);
    QVERIFY2(ranWhileOpen.isEmpty(), qPrintable(ranWhileOpen.join(QLatin1Char(','))));
    // Exactly one press must reach the modal window: none means the key was taken before it, and
    // two would mean it was delivered twice.
    QCOMPARE(reached, 1);
    QCOMPARE(EditorText(), QStringLiteral("ab"));
}

// Typing "ab cd", then Left, Left, Delete, then Shift+S edits the file name as follows: the cursor
// moves from after "d" to before "c", Delete removes "c" to give "ab d", and S is inserted before
// "d", giving "ab Sd".
void TestKeyboard::textInTheOpenDialogIsTheUsers()
{
    QString fileName;
    OnNextModal([&](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // QByteArray built from a literal excludes the terminating zero, so exactly the five
        // characters are sent.
        for (char c : QByteArray("ab cd"))
            QTest::keyClick(modal->windowHandle(), c);
        QTest::keyClick(modal->windowHandle(), Qt::Key_Left);
        QTest::keyClick(modal->windowHandle(), Qt::Key_Left);
        QTest::keyClick(modal->windowHandle(), Qt::Key_Delete);
        // Shift+S is the main window's, not the dialog's: a capital S.
        QTest::keyClick(modal->windowHandle(), 'S', Qt::ShiftModifier);
        fileName = edit->text();
    });
    Action("ActionFileOpenSetup")->Execute();
    QCOMPARE(fileName, QStringLiteral("ab Sd"));
    // Only the action that opened the dialog ran; Shift+S typed in the dialog did not run its
    // action in the main window.
    QCOMPARE(m_executed, QStringList{"ActionFileOpenSetup"});
}

// Two shortcut keys × closing by Esc or Cancel × releasing inside the dialog or after it = 8 rows.
// char(key) gives the letter, because Qt's codes for letter keys are their upper-case ASCII codes.
void TestKeyboard::shortcutKeyIsTakenWhole_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closeByEsc");
    QTest::addColumn<bool>("releasedInDialog");
    for (const auto &[key, action] : {std::pair{Qt::Key_S, "ActionFileSaveCurveAs"}, {Qt::Key_L, "ActionFileOpenCurve"}})
        for (bool esc : {true, false})
            for (bool inside : {true, false})
                QTest::addRow("Shift+%c, %s, released %s", char(key), esc ? "Esc" : "Cancel", inside ? "in the dialog" : "after it")
                    << int(key) << QString::fromLatin1(action) << esc << inside;
}

void TestKeyboard::shortcutKeyIsTakenWhole()
{
    QFETCH(int, key);
    QFETCH(QString, action);
    QFETCH(bool, closeByEsc);
    QFETCH(bool, releasedInDialog);
    // The text of a shifted letter key is the upper-case letter itself, the same as key.
    const QString letter = QString(QChar(key));
    QWindow *main = FormVEXAMain->windowHandle();
    QString typedInDialog = QStringLiteral("<no dialog>");
    OnNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // The key is still held: its repeats come to the dialog, then maybe its release.
        qt_handleKeyEvent(modal->windowHandle(), QEvent::KeyPress, key, Qt::ShiftModifier, letter, true);
        qt_handleKeyEvent(modal->windowHandle(), QEvent::KeyPress, key, Qt::ShiftModifier, letter, true);
        if (releasedInDialog)
            QTest::keyRelease(modal->windowHandle(), Qt::Key(key), Qt::ShiftModifier);
        // Read before the dialog closes. The row expects it to be empty, since only repeats and a
        // release came to the dialog.
        typedInDialog = edit->text();
        if (closeByEsc) {
            QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
        } else {
            QPushButton *cancel = nullptr;
            // Takes the Cancel button of the first button box that has one.
            for (auto *box : dialog->findChildren<QDialogButtonBox *>())
                if (!cancel)
                    cancel = box->button(QDialogButtonBox::Cancel);
            QVERIFY(cancel);
            cancel->click();
        }
    });
    // Pressing the key in the main window runs its action, which opens the file dialog; the
    // handler above then runs inside that dialog.
    QTest::keyPress(main, Qt::Key(key), Qt::ShiftModifier);
    // In these rows the key is released only after the dialog has closed, so the release reaches
    // the main window.
    if (!releasedInDialog)
        QTest::keyRelease(main, Qt::Key(key), Qt::ShiftModifier);
    // Despite two repeats and a release, the action ran exactly once.
    QCOMPARE(m_executed, QStringList{action});
    QCOMPARE(typedInDialog, QString());
    QCOMPARE(EditorText(), QStringLiteral("ab"));
    // The next press of the key is a new one and runs its action again.
    OnNextModal([](QWidget *) {});
    QTest::keyClick(main, Qt::Key(key), Qt::ShiftModifier);
    // A new press counts as a new use of the key, so the action has now run twice.
    QCOMPARE(m_executed, (QStringList{action, action}));
    QCOMPARE(EditorText(), QStringLiteral("ab"));
}

void TestKeyboard::messageBoxesStandOverTheirOwner()
{
    // Shown: the main window owns its boxes.
    QCOMPARE(MessageBoxOwner(FormVEXAMain), static_cast<QWidget *>(FormVEXAMain));
    // A box opened from a modal window belongs to that window.
    QWidget *owner = nullptr;
    // Asked while the parameter dialog is open, from the handler that runs inside it.
    OnNextModal([&](QWidget *) { owner = MessageBoxOwner(FormVEXAMain); });
    Action("ActionParamsFrequency")->Execute();
    QCOMPARE(owner, static_cast<QWidget *>(FormVEXAFreqOptions));
    // Hidden and without a splash: none, so the box is centred on the screen.
    FormVEXAMain->hide();
    // A hidden main window owns no box, so MessageBoxOwner returns null.
    QCOMPARE(MessageBoxOwner(FormVEXAMain), nullptr);
}

int main(int argc, char *argv[])
{
    // Builds the program's own application object and runs the TestKeyboard slots in it.
    return RunWithProgramApplication<TestKeyboard>(argc, argv);
}

#include "tst_keyboard.moc"
