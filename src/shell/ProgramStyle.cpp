#include "shell/ProgramStyle.h"

#include "images/FRImageList.h"
#include "shell/ProgramFonts.h"
#include "shell/StartupWarmUp.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QToolBar>
#include <qdrawutil.h>

TProgramStyle::TProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void TProgramStyle::Install()
{
    static QPointer<QObject> installedFor;
    if (!qApp || installedFor == qApp)
        return;
    installedFor = qApp;
    // The fonts may be on their way on the start-up warm-up's thread.
    TStartupWarmUp::WaitForFonts();
    const QStringList loaded = TProgramFonts::Loaded();
    // The style first: setting it resets the fonts given per class. Then the default font,
    // which drops them as well, then those.
    QApplication::setStyle(new TProgramStyle);
    QApplication::setFont(TProgramFonts::FormFont(loaded, qApp->devicePixelRatio()));
    const QFont menu = TProgramFonts::MenuFont(loaded);
    QApplication::setFont(menu, "QMenuBar");
    QApplication::setFont(menu, "QMenu");
}

QWidget *TProgramStyle::Installed(QWidget *parent)
{
    Install();
    return parent;
}

void TProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    // A flat button: nothing at rest, a thin raised edge on the button face while hot, a thin
    // sunken edge while pressed, on the highlight colour while checked.
    if (element == PE_PanelButtonTool && (option->state & State_AutoRaise)) {
        const bool hot = (option->state & State_MouseOver) && (option->state & State_Enabled);
        const bool down = option->state & (State_Sunken | State_On);
        if (!hot && !down)
            return;
        const bool checked = (option->state & State_On) && !(option->state & State_Sunken);
        painter->fillRect(option->rect, checked ? option->palette.highlight() : option->palette.button());
        qDrawShadePanel(painter, option->rect, option->palette, down, 1);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

/*
    Menu bar entries fill the bar's row; the entry under the mouse or open
    shows the highlight colour in a frame a shade darker, the others nothing
    (no shadow line below each entry, as Fusion draws).
*/
void TProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, option->palette.window());
        return;
    }
    if (element != CE_MenuBarItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->fillRect(item->rect, item->palette.window());
    const bool enabled = item->state & State_Enabled;
    if ((item->state & State_Selected) && enabled) {
        const QColor highlight = item->palette.color(QPalette::Highlight);
        painter->setBrush(highlight);
        painter->setPen(highlight.darker(125));
        painter->drawRect(item->rect.adjusted(0, 0, -1, -1));
    }
    drawItemText(painter, item->rect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine,
                 item->palette, enabled, item->text, QPalette::WindowText);
    painter->restore();
}

/*
    A group box as the classic platform draws it: an etched frame whose top
    edge runs through the middle of the caption's line, and the caption, in
    the box's own font, eight pixels in from the left on the box's
    background, interrupting that edge. The controls inside are placed in
    the box's coordinates by the forms, so only the drawing differs.
*/
void TProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    if (!(box->features & QStyleOptionFrame::Flat)) {
        const QRect frame = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
        painter->setPen(box->palette.color(QPalette::Dark));
        painter->drawRect(frame.adjusted(0, 0, -2, -2));
        painter->setPen(box->palette.color(QPalette::Light));
        painter->drawRect(frame.adjusted(1, 1, -1, -1));
    }
    if (!box->text.isEmpty()) {
        const QRect label = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
        painter->fillRect(label, box->palette.window());
        drawItemText(painter, label, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
    }
    painter->restore();
}

QRect TProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                    const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    constexpr int CaptionLeft = 8;
    const int lineHeight = box->fontMetrics.height();
    const QRect frame = box->rect.adjusted(0, lineHeight / 2 - 1, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(2, lineHeight / 2 + 1, -2, -2);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty())
            return {};
        const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
        return QRect(box->rect.left() + CaptionLeft, box->rect.top(), width, lineHeight);
    }
    default:
        return {};
    }
}

namespace {
// A toolbar button with a 16-pixel picture and no caption, and the row that holds it.
constexpr QSize ToolButtonSize(23, 22);
constexpr int ToolBarRowHeight = 26;
// The menu bar's row and the room above and below its entries.
constexpr int MenuBarRowHeight = 25;
constexpr int MenuBarMargin = 2;

bool OnToolBar(const QWidget *widget)
{
    return widget && qobject_cast<const QToolBar *>(widget->parentWidget());
}
} // namespace

/*
    Toolbar rows and the menu bar are as high as the design's bars: the
    entries and two pixels above and below them, no frame, no gap between
    toolbar buttons.
*/
int TProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ToolBarFrameWidth:
    case PM_ToolBarItemSpacing:
        return 0;
    case PM_ToolBarItemMargin:
        return (ToolBarRowHeight - ToolButtonSize.height()) / 2;
    case PM_MenuBarVMargin:
        return MenuBarMargin;
    case PM_MenuBarPanelWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize TProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                      const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (type == CT_ToolButton && button && OnToolBar(widget) && button->toolButtonStyle == Qt::ToolButtonIconOnly)
        return ToolButtonSize;
    if (type == CT_MenuBarItem)
        return {QProxyStyle::sizeFromContents(type, option, contentsSize, widget).width(),
                MenuBarRowHeight - 2 * MenuBarMargin};
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int TProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    // A drop-down list opens below its field, never over it.
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon TProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon == SP_DialogHelpButton)
        return VectorIcon(QStringLiteral(":/images/help.svg"));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
