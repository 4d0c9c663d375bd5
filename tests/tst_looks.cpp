// The program's looks under its own fonts: the faces loaded and chosen, label widths as designed, bar
// heights, the bars' colour map and the classic details of the dialogs (Help glyph, group frames,
// drop-down lists, the range grid). Runs at a device pixel ratio of 1 and, as tst_looks_2x, of 2.
#include "dialogs/FVEXAFreqOpt.h"
#include "dialogs/FVEXAFreqScale.h"
#include "dialogs/FVEXAModOpt.h"
#include "dialogs/FVEXAYOpt.h"
#include "dialogs/FVEXAYScale.h"
#include "controls/StringGrid.h"
#include "images/FRImageList.h"
#include "mainwindow/ActionBarViews.h"
#include "controls/CoolBar.h"
#include "mainwindow/FVEXAMain.h"
#include "shell/ProgramStyle.h"
#include "shell/Application.h"
#include "shell/FVEXAAbout.h"
#include "shell/FVEXAStartup.h"
#include "shell/ProgramFonts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QToolButton>
#include "TestUtil.h"

#include <QtTest>

#include <memory>

namespace {

bool DoubleScale()
{
    return qApp->devicePixelRatio() != 1.0;
}

// A pixel's colour as red, green and blue, whatever colour model either side carries.
QRgb Rgb(const QColor &colour)
{
    return colour.rgb();
}

// One of the program's windows, built as the program builds it.
std::unique_ptr<QWidget> CreateForm(const QString &form)
{
    if (form == QLatin1String("splash"))
        return std::make_unique<TFormVEXAStartup>();
    if (form == QLatin1String("About"))
        return std::make_unique<TFormVEXAAbout>();  // its version label keeps the design caption
    if (form == QLatin1String("frequency parameters"))
        return std::make_unique<TFormVEXAFreqOptions>();
    if (form == QLatin1String("frequency scale"))
        return std::make_unique<TFormVEXAFreqScale>();
    if (form == QLatin1String("level parameters"))
        return std::make_unique<TFormVEXAYOptions>();
    if (form == QLatin1String("level scale"))
        return std::make_unique<TFormVEXAYScale>();
    return std::make_unique<TFormVEXAModOptions>();
}

const char *const Dialogs[] = {"frequency parameters", "frequency scale", "level parameters", "level scale",
                               "modulation parameters"};

// Device pixels of `image` darker than mid grey, as a bounding box.
QRect InkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage Grab(QWidget *w)
{
    return w->grab().toImage();
}

} // namespace

class TestLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fontChoice_data();
    void fontChoice();
    void programFonts();
    void labelWidths_data();
    void labelWidths();
    void barHeights();
    void crispAtDoubleScale();
    void menuHighlight();
    void hotToolbarButton();
    void helpGlyph();
    void groupFrames_data();
    void groupFrames();
    void dropDownBelowField_data();
    void dropDownBelowField();
    void gridKeepsOneRow_data();
    void gridKeepsOneRow();
    void rangeGridKeepsItsRow();
};

void TestLooks::initTestCase()
{
    TProgramStyle::Install();
    QVERIFY2(TProgramFonts::Loaded().contains(TProgramFonts::SansSerifFamily)
                 && TProgramFonts::Loaded().contains(TProgramFonts::TahomaFamily),
             "the program's fonts come from fonts-wine: run tools/deps.sh");
}

// Which face the forms and the menus take, from the faces found and the screens' pixel ratio.
void TestLooks::fontChoice_data()
{
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<QString>("menu");
    const QString sans = TProgramFonts::SansSerifFamily;
    const QString tahoma = TProgramFonts::TahomaFamily;
    const QString fallback = TProgramFonts::FallbackFamily;
    const QStringList both{sans, tahoma};
    QTest::newRow("96 dpi") << both << 1.0 << sans << 100 << tahoma;
    QTest::newRow("double scale: the bitmap face would draw its 96-dpi glyphs") << both << 2.0 << tahoma << 95 << tahoma;
    QTest::newRow("one and a half") << both << 1.5 << tahoma << 95 << tahoma;
    QTest::newRow("sans serif missing") << QStringList{tahoma} << 1.0 << tahoma << 95 << tahoma;
    QTest::newRow("Tahoma missing") << QStringList{sans} << 1.0 << sans << 100 << fallback;
    QTest::newRow("Tahoma missing, double scale") << QStringList{sans} << 2.0 << fallback << 100 << fallback;
    QTest::newRow("none") << QStringList{} << 1.0 << fallback << 100 << fallback;
}

void TestLooks::fontChoice()
{
    QFETCH(QStringList, loaded);
    QFETCH(qreal, ratio);
    QFETCH(QString, form);
    QFETCH(int, stretch);
    QFETCH(QString, menu);
    const QFont formFont = TProgramFonts::FormFont(loaded, ratio);
    QCOMPARE(formFont.families(), QStringList{form});
    QCOMPARE(formFont.pixelSize(), 11);
    QCOMPARE(formFont.stretch() == QFont::AnyStretch ? 100 : formFont.stretch(), stretch);
    const QFont menuFont = TProgramFonts::MenuFont(loaded);
    QCOMPARE(menuFont.families(), QStringList{menu});
    QCOMPARE(menuFont.pixelSize(), 11);
    // The fallback is a real face of the same pixel height, whatever else is installed.
    if (form == TProgramFonts::FallbackFamily)
        QCOMPARE(QFontInfo(formFont).family(), TProgramFonts::FallbackFamily);
}

// What the windows really draw with: the faces the font database matched, at 11-pixel characters.
void TestLooks::programFonts()
{
    TFormVEXAMain main;
    const QString form = DoubleScale() ? TProgramFonts::TahomaFamily : TProgramFonts::SansSerifFamily;
    for (QWidget *w : std::initializer_list<QWidget *>{&main, main.StatusBar, main.ActionToolBarStandard})
        QCOMPARE(QFontInfo(w->font()).family(), form);
    // 11-pixel characters: a text height of 13 in the design face.
    if (!DoubleScale())
        QCOMPARE(QFontMetrics(main.font()).height(), 13);
    QCOMPARE(QFontInfo(main.MenuBarTest->font()).family(), TProgramFonts::TahomaFamily);
    QCOMPARE(QFontInfo(main.MenuBarTest->font()).pixelSize(), 11);
    TFormVEXAModOptions dialog;
    QCOMPARE(QFontInfo(dialog.Label13->font()).family(), form);
    QCOMPARE(QFontInfo(dialog.font()).pixelSize(), DoubleScale() ? 11 : 13);  // the bitmap strike of -11
}

/*
    Labels size themselves to their text: at 96 dpi each takes the width of
    its design text within 2 pixels. At double scale the scalable stand-in
    runs up to 6 pixels wider and 20 narrower, and no text is cut off.
*/
void TestLooks::labelWidths_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("width");
    for (const char *form : {"splash", "About"}) {
        QTest::addRow("%s ProductName", form) << form << "ProductName" << 60;
        QTest::addRow("%s Label1", form) << form << "Label1" << 184;
    }
    QTest::newRow("About LabelVersion, design caption") << "About" << "LabelVersion" << 51;
    const struct
    {
        const char *form, *label;
        int width;
    } rows[] = {
        {"frequency parameters", "Label1", 22},    {"frequency parameters", "Label2", 44},
        {"frequency parameters", "Label3", 47},    {"frequency parameters", "Label6", 146},
        {"frequency scale", "Label1", 22},         {"frequency scale", "Label2", 44},
        {"frequency scale", "Label3", 47},         {"frequency scale", "Label4", 85},
        {"level parameters", "Label1", 22},        {"level parameters", "Label2", 44},
        {"level parameters", "Label3", 47},        {"level parameters", "Label4", 17},
        {"level parameters", "Label5", 14},        {"level scale", "Label1", 22},
        {"level scale", "Label2", 44},             {"level scale", "Label3", 47},
        {"level scale", "Label4", 85},             {"modulation parameters", "Label1", 49},
        {"modulation parameters", "Label4", 8},    {"modulation parameters", "Label2", 53},
        {"modulation parameters", "Label3", 166},  {"modulation parameters", "Label6", 53},
        {"modulation parameters", "Label7", 143},  {"modulation parameters", "Label5", 13},
        {"modulation parameters", "Label12", 144}, {"modulation parameters", "Label8", 53},
        {"modulation parameters", "Label11", 8},   {"modulation parameters", "Label9", 53},
        {"modulation parameters", "Label10", 13},  {"modulation parameters", "Label13", 264},
        {"modulation parameters", "Label14", 264}, {"modulation parameters", "Label17", 163},
    };
    for (const auto &r : rows)
        QTest::addRow("%s %s", r.form, r.label) << r.form << r.label << r.width;
}

void TestLooks::labelWidths()
{
    QFETCH(QString, form);
    QFETCH(QString, label);
    QFETCH(int, width);
    const std::unique_ptr<QWidget> window = CreateForm(form);
    const QList<QLabel *> named = window->findChildren<QLabel *>(label);
    QCOMPARE(named.size(), 1);
    const QLabel *l = named.first();
    const int text = l->sizeHint().width();
    QVERIFY2(l->width() >= text, "the text is cut off");
    if (DoubleScale()) {
        QVERIFY2(text - width <= 6 && width - text <= 20, qPrintable(QStringLiteral("%1 pixels for %2").arg(text).arg(width)));
        return;
    }
    QVERIFY2(qAbs(text - width) <= 2, qPrintable(QStringLiteral("%1 pixels for %2").arg(text).arg(width)));
    QVERIFY2(qAbs(l->width() - width) <= 2, qPrintable(QStringLiteral("%1 pixels wide").arg(l->width())));
}

// The frame's rows: a status bar of 19, a menu bar of 25 and toolbar rows of 26, each band 2 more.
void TestLooks::barHeights()
{
    TFormVEXAMain main;
    main.resize(800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.StatusBar->height(), 19);
    QCOMPARE(main.MenuBarTest->height(), 25);
    const QList<TCoolBand *> &bands = main.CoolBarTest->Bands();
    QCOMPARE(bands[0]->height(), 27);
    for (QToolBar *bar : {main.ActionToolBarStandard, main.ActionToolBarSweep}) {
        QCOMPARE(bar->height(), 26);
        QCOMPARE(main.CoolBarTest->BandOf(bar)->height(), 28);
        for (QToolButton *button : bar->findChildren<QToolButton *>())
            if (button->isVisible() && button->defaultAction())
                QVERIFY2(button->geometry() == QRect(button->x(), 2, 23, 22), qPrintable(button->accessibleName()));
    }
    QCOMPARE(main.CoolBarTest->height(), 27 + 28 + 28);
    main.ActionToolBarMarker->show();
    QTRY_COMPARE(main.CoolBarTest->height(), 27 + 3 * 28);
    QCOMPARE(main.ActionToolBarMarker->height(), 26);
    // Buttons stand side by side without a gap.
    const QList<QAction *> rows = main.ActionToolBarSweep->actions();
    QWidget *first = main.ActionToolBarSweep->widgetForAction(rows[0]);
    QWidget *second = main.ActionToolBarSweep->widgetForAction(rows[1]);
    QCOMPARE(second->x(), first->x() + first->width());
}

// At double scale the text is drawn at the screen's resolution, not as 96-dpi glyphs spread apart.
void TestLooks::crispAtDoubleScale()
{
    if (!DoubleScale())
        QSKIP("runs at double scale (tst_looks_2x)");
    QVERIFY(QFontDatabase::isSmoothlyScalable(QFontInfo(QApplication::font()).family()));
    QLabel label(QStringLiteral("VEXA-TOLM"));
    label.adjustSize();
    const QImage image = Grab(&label);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // Capitals of an 11-pixel face stand 8 pixels high, 16 device pixels at double scale.
    const QRect ink = InkBox(image);
    QVERIFY2(ink.height() >= 14, qPrintable(QStringLiteral("%1 device pixels high").arg(ink.height())));
    QVERIFY2(ink.width() >= 2 * label.fontMetrics().horizontalAdvance(label.text()) - 8,
             qPrintable(QStringLiteral("%1 device pixels wide").arg(ink.width())));
}

// The chosen menu entry and the menu bar entry under the mouse show the colour map's highlight.
void TestLooks::menuHighlight()
{
    const QColor highlight(0xE2, 0xE1, 0xDB);
    TFormVEXAMain main;
    main.resize(800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QAction *second = main.MenuBarTest->actions().at(1);
    const QRect entry = main.MenuBarTest->actionGeometry(second);
    // Through the window, as real pointer motion comes.
    QTest::mouseMove(main.windowHandle(), main.MenuBarTest->mapTo(&main, entry.center()));
    QTRY_COMPARE(main.MenuBarTest->activeAction(), second);
    QImage bar = Grab(main.MenuBarTest);
    const qreal ratio = bar.devicePixelRatio();
    QCOMPARE(Rgb(bar.pixelColor(QPoint(entry.left() + 2, entry.top() + 2) * ratio)), Rgb(highlight));
    QCOMPARE(Rgb(bar.pixelColor(QPoint(entry.left(), entry.center().y()) * ratio)), Rgb(highlight.darker(125)));
    // Not under the mouse: the bar's face, and no line below the entry.
    const QRect file = main.MenuBarTest->actionGeometry(main.MenuBarTest->actions().at(0));
    QCOMPARE(Rgb(bar.pixelColor(QPoint(file.left() + 2, file.bottom()) * ratio)), Rgb(main.MenuBarTest->palette().color(QPalette::Window)));

    QMenu *menu = main.MenuBarTest->actions().at(0)->menu();
    QVERIFY(menu);
    menu->popup(main.mapToGlobal(QPoint(100, 100)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *row = menu->actions().at(2);
    menu->setActiveAction(row);
    const QRect r = menu->actionGeometry(row);
    const QImage shown = Grab(menu);
    QCOMPARE(Rgb(shown.pixelColor(QPoint(r.right() - 3, r.center().y()) * shown.devicePixelRatio())), Rgb(highlight));
    menu->hide();
}

// A toolbar button under the mouse stays on the button face (the colour map's BtnSelectedColor) in a
// thin raised edge; pressed, the edge is sunken.
void TestLooks::hotToolbarButton()
{
    TFormVEXAMain main;
    main.resize(800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWidget *button = main.ActionToolBarStandard->widgetForAction(main.ActionToolBarStandard->actions().at(0));
    QVERIFY(button);
    const QImage resting = Grab(button);
    QTest::mouseMove(button, QPoint(11, 11));
    QTRY_VERIFY(button->underMouse());
    QTRY_VERIFY(Grab(button) != resting);
    const QImage hot = Grab(button);
    const qreal ratio = hot.devicePixelRatio();
    const QPalette palette = button->palette();
    const int w = button->width(), h = button->height();
    QCOMPARE(Rgb(hot.pixelColor(QPoint(1, 1) * ratio)), Rgb(palette.color(QPalette::Button)));
    QCOMPARE(Rgb(hot.pixelColor(QPoint(w / 2, 0) * ratio)), Rgb(palette.color(QPalette::Light)));
    QCOMPARE(Rgb(hot.pixelColor(QPoint(w / 2, h - 1) * ratio)), Rgb(palette.color(QPalette::Dark)));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(11, 11));
    const QImage down = Grab(button);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-50, -50));  // released elsewhere: nothing runs
    QCOMPARE(Rgb(down.pixelColor(QPoint(w / 2, 0) * ratio)), Rgb(palette.color(QPalette::Dark)));
    QCOMPARE(Rgb(down.pixelColor(QPoint(1, 1) * ratio)), Rgb(palette.color(QPalette::Button)));
}

// The Help button's glyph is the program's question mark, not the toolkit's life-buoy.
void TestLooks::helpGlyph()
{
    TFormVEXAFreqScale dialog;
    const qreal ratio = qApp->devicePixelRatio();
    const QImage shown = dialog.BitBtn3->icon().pixmap(QSize(16, 16), ratio).toImage();
    const QImage question = VectorIcon(QStringLiteral(":/images/help.svg")).pixmap(QSize(16, 16), ratio).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), question.convertToFormat(QImage::Format_ARGB32));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage buoy = fusion->standardIcon(QStyle::SP_DialogHelpButton).pixmap(QSize(16, 16), ratio).toImage();
    QVERIFY(shown.convertToFormat(QImage::Format_ARGB32) != buoy.convertToFormat(QImage::Format_ARGB32));
}

/*
    A group's frame runs through the middle of its caption line, the caption
    interrupts it, and everything inside the group stands below that edge
    (the interpolation group's line and the range grid included).
*/
void TestLooks::groupFrames_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("select");
    for (const char *form : Dialogs)
        QTest::newRow(form) << form << "";
    QTest::newRow("modulation, pulse") << "modulation parameters" << "RadioButton6";
    QTest::newRow("modulation, special") << "modulation parameters" << "RadioButton10";
}

void TestLooks::groupFrames()
{
    QFETCH(QString, form);
    QFETCH(QString, select);
    const std::unique_ptr<QWidget> dialog = CreateForm(form);
    if (!select.isEmpty())
        dialog->findChild<QAbstractButton *>(select)->click();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    int checked = 0;
    for (QGroupBox *group : dialog->findChildren<QGroupBox *>()) {
        if (!group->isVisible())
            continue;
        ++checked;
        const QString where = group->objectName();
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
        const int line = group->fontMetrics().height() / 2 - 1;
        QCOMPARE(frame.top(), line);
        for (const QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(child->y() > line + 1, qPrintable(child->objectName() + QStringLiteral(" over the frame of ") + where));

        const QImage image = Grab(group);
        const qreal ratio = image.devicePixelRatio();
        const QRgb dark = Rgb(group->palette().color(QPalette::Dark));
        auto at = [&](int x, int y) { return Rgb(image.pixelColor(QPoint(x, y) * ratio)); };
        QCOMPARE(at(3, line), dark);
        QCOMPARE(at(group->width() - 6, line), dark);
        QCOMPARE(at(3, group->height() - 2), dark);
        if (group->title().isEmpty())
            continue;
        const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        QCOMPARE(caption.left(), 8);
        QVERIFY2(qAbs(caption.center().y() - line) <= 1, qPrintable(where));
        QCOMPARE(at(caption.right() + 3, line), dark);
        int onLine = 0;
        for (int x = caption.left(); x <= caption.right(); ++x)
            onLine += at(x, line) == dark;
        QVERIFY2(onLine < caption.width() / 2, qPrintable(where + QStringLiteral(": the frame runs through the caption")));
        // The caption is in the group's own face, not bold.
        QVERIFY(!group->font().bold());
    }
    QVERIFY(checked > 0);
}

// A drop-down list opens below its field (from its bottom edge), as wide as the field, and not over it.
void TestLooks::dropDownBelowField_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : Dialogs)
        if (QByteArray(form) != "modulation parameters")
            QTest::newRow(form) << form;
}

void TestLooks::dropDownBelowField()
{
    QFETCH(QString, form);
    const std::unique_ptr<QWidget> dialog = CreateForm(form);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QVERIFY(combo);
    combo->showPopup();
    QWidget *popup = combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    const QPoint below = combo->mapToGlobal(combo->rect().bottomLeft());
    QVERIFY2(popup->geometry().top() >= below.y(),
             qPrintable(QStringLiteral("opens at %1, the field ends at %2").arg(popup->y()).arg(below.y())));
    QCOMPARE(popup->x(), below.x());
    QVERIFY(popup->width() >= combo->width());
    combo->hidePopup();
}

/*
    The row-select grid always has one whole row selected: a click or a key
    moves it, nothing takes it away.
*/
void TestLooks::gridKeepsOneRow_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("row");
    QTest::newRow("click on another row") << "click 2" << 2;
    QTest::newRow("Ctrl+click on the selected row") << "ctrl-click 0" << 0;
    QTest::newRow("Ctrl+click on another row") << "ctrl-click 2" << 2;
    QTest::newRow("Shift+click on another row") << "shift-click 2" << 2;
    QTest::newRow("click on empty space") << "click empty" << 0;
    QTest::newRow("Ctrl+click on empty space") << "ctrl-click empty" << 0;
    QTest::newRow("Ctrl+Space") << "ctrl-space" << 0;
    QTest::newRow("Down") << "down" << 1;
}

void TestLooks::gridKeepsOneRow()
{
    QFETCH(QString, gesture);
    QFETCH(int, row);
    TStringGrid grid;
    grid.setRowCount(3);
    grid.setColumnCount(4);
    grid.verticalHeader()->setDefaultSectionSize(18);
    grid.resize(300, 150);
    grid.setCurrentCell(0, 0);
    grid.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    const QStringList words = gesture.split(QLatin1Char(' '));
    Qt::KeyboardModifiers modifiers;
    if (words[0].startsWith(QLatin1String("ctrl")))
        modifiers = Qt::ControlModifier;
    else if (words[0].startsWith(QLatin1String("shift")))
        modifiers = Qt::ShiftModifier;
    if (words[0].endsWith(QLatin1String("click"))) {
        const QPoint at = words[1] == QLatin1String("empty") ? QPoint(20, 3 * 18 + 20)
                                                             : grid.visualRect(grid.model()->index(words[1].toInt(), 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, at);
    } else if (gesture == QLatin1String("ctrl-space")) {
        QTest::keyClick(grid.windowHandle(), Qt::Key_Space, Qt::ControlModifier);
    } else {
        QTest::keyClick(grid.windowHandle(), Qt::Key_Down);
    }
    const QModelIndexList rows = grid.selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().row(), row);
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), grid.columnCount());
    QCOMPARE(grid.currentRow(), row);
}

// The range grid of the frequency parameters has one row, and it stays selected whole.
void TestLooks::rangeGridKeepsItsRow()
{
    TFormVEXAFreqOptions dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TStringGrid *grid = dialog.StringGrid1;
    auto selectedWhole = [grid] {
        const QModelIndexList rows = grid->selectionModel()->selectedRows();
        return rows.size() == 1 && rows.first().row() == 0 && grid->selectionModel()->selectedIndexes().size() == 7;
    };
    QVERIFY(selectedWhole());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(30, 80));
    QVERIFY(selectedWhole());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(30, 9));
    QVERIFY(selectedWhole());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(30, 80));
    QVERIFY(selectedWhole());
}

/*
    Headless runs get one screen of 1280 x 1024 at 96 dpi, at the device
    pixel ratio VEXA_TEST_PIXEL_RATIO (1 unless given).
*/
int main(int argc, char *argv[])
{
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        const QByteArray ratio = qEnvironmentVariableIsSet("VEXA_TEST_PIXEL_RATIO") ? qgetenv("VEXA_TEST_PIXEL_RATIO")
                                                                                     : QByteArray("1");
        const QString config = screens.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": )" + ratio + "}]}");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    return RunWithProgramApplication<TestLooks>(argc, argv);
}

#include "tst_looks.moc"
