/*
 * Paints a caption over the panel and reports each resize to OnResize. A QAccessible factory,
 * installed from the first constructor, presents each such panel as static text named by its
 * caption.
 */
#include "controls/CaptionPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// It draws its caption itself: to a screen reader it is static text, named by that caption.
class TCaptionPanelAccessible : public QAccessibleWidget
{
public:
    explicit TCaptionPanelAccessible(TCaptionPanel *panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        // Only an empty accessible name falls back to the caption, with its ampersands removed:
        // "&Files" is read as "Files".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString(static_cast<TCaptionPanel *>(widget())->Caption()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *CaptionPanelAccessible(const QString &, QObject *object)
{
    auto *panel = qobject_cast<TCaptionPanel *>(object);
    // For any other class the factory returns null, so Qt uses the interface it would otherwise
    // use.
    return panel ? new TCaptionPanelAccessible(panel) : nullptr;
}

} // namespace

TCaptionPanel::TCaptionPanel(QWidget *parent) : TPanel(parent)
{
    // A function-local static is initialised once, so the factory is installed once however many
    // panels are built.
    static const bool accessible = (QAccessible::installFactory(CaptionPanelAccessible), true);
    Q_UNUSED(accessible);
}

void TCaptionPanel::SetCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    update();
}

void TCaptionPanel::paintEvent(QPaintEvent *event)
{
    TPanel::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Drawn after the panel's own painting and inside contentsRect, so the caption stays within
    // the bevels, on one line.
    p.drawText(contentsRect(), int(Alignment | Qt::AlignVCenter) | Qt::TextSingleLine, m_caption);
}

void TCaptionPanel::resizeEvent(QResizeEvent *event)
{
    TPanel::resizeEvent(event);
    if (OnResize)
        OnResize(this);
}
