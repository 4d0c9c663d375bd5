/*
 * Shows a bound action on a flat tool button and paints its glyph and caption itself. SetAction
 * listens to the action's Changed signal and registers the button with the idle updater.
 * FollowAction takes over the caption, enabled state and visibility only when the action's value
 * differs from the one last taken, and refreshes both tips on every call. paintEvent lets the
 * style draw the face with icon and text removed, then centres glyph and caption as one block.
 */
#include "controls/SpeedButton.h"

#include "actions/IdleUpdate.h"

#include <QStylePainter>
#include <QStyleOptionToolButton>

TSpeedButton::TSpeedButton(QWidget *parent) : QToolButton(parent)
{
    // A speed button is a graphic control: the keyboard never reaches it.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setIconSize(QSize(16, 16));
    connect(this, &QToolButton::clicked, this, [this] {
        if (m_action)
            m_action->Execute();
    });
}

void TSpeedButton::SetAction(TCustomAction *action)
{
    if (m_action == action)
        return;
    // The old action's connection goes first; with a null action the button keeps the properties
    // it already has.
    disconnect(m_changed);
    m_action = action;
    if (!action)
        return;
    m_changed = connect(action, &TCustomAction::Changed, this, [this] { FollowAction(false); });
    TIdleActionUpdater::Instance().AddClient(this, action);
    FollowAction(true);
}

void TSpeedButton::FollowAction(bool all)
{
    if (!m_action)
        return;
    // The comparison is with the action's last caption, not the shown one, so a caption set
    // through SetCaption stays until the action's caption changes.
    if (all || m_action->Caption() != m_actionCaption) {
        m_actionCaption = m_action->Caption();
        SetCaption(m_actionCaption);
        setAccessibleName(QString(m_actionCaption).remove(QLatin1Char('&')));
    }
    if (all || m_action->Enabled() != m_actionEnabled) {
        m_actionEnabled = m_action->Enabled();
        setEnabled(m_actionEnabled);
    }
    // On binding, setVisible is called only for a hidden action, so binding alone never shows the
    // button.
    if (all ? !m_action->Visible() : m_action->Visible() != m_actionVisible) {
        m_actionVisible = m_action->Visible();
        setVisible(m_actionVisible);
    }
    // The tool tip also carries the shortcut: it follows every change.
    setToolTip(m_showHint ? ActionToolTip(*m_action) : QString());
    setStatusTip(GetLongHint(m_action->Hint()));
}

void TSpeedButton::SetCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    // Drawn by the button itself: a mnemonic in it must not become a Qt shortcut.
    m_caption = caption;
    update();
}

void TSpeedButton::SetAlign(TAlign align)
{
    if (m_align == align)
        return;
    auto *layout = parentWidget() ? qobject_cast<TAlignLayout *>(parentWidget()->layout()) : nullptr;
    // Only a button that was aligned before is in the layout and must leave it.
    if (layout && m_align != TAlign::alNone)
        layout->removeWidget(this);
    m_align = align;
    if (!layout || align == TAlign::alNone)
        return;
    const bool across = align == TAlign::alLeft || align == TAlign::alRight;
    const bool along = align == TAlign::alTop || align == TAlign::alBottom;
    // The extent passed is the width for a left or right side, the height for top or bottom, and
    // -1 for any other side.
    layout->AddControl(this, align, across ? width() : along ? height() : -1);
}

void TSpeedButton::SetShowHint(bool on)
{
    m_showHint = on;
    setToolTip(on && m_action ? ActionToolTip(*m_action) : QString());
}

void TSpeedButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the face (flat: only under the mouse or pressed); glyph and caption are ours.
    option.icon = QIcon();
    option.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, option);

    const QIcon glyph = icon();
    const QSize glyphSize = glyph.isNull() ? QSize(0, 0) : iconSize();
    const int textWidth = m_caption.isEmpty() ? 0 : fontMetrics().size(Qt::TextShowMnemonic, m_caption).width();
    // The gap counts only when there are both a glyph and a caption.
    const int gap = glyphSize.width() > 0 && textWidth > 0 ? Spacing : 0;
    // A pressed or checked button moves its contents one pixel right and down.
    const int shift = option.state & (QStyle::State_Sunken | QStyle::State_On) ? 1 : 0;
    // Glyph and caption stand centred as one block.
    int x = (width() - glyphSize.width() - gap - textWidth) / 2 + shift;
    if (!glyph.isNull()) {
        const QPixmap pixmap = glyph.pixmap(glyphSize, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(x, (height() - glyphSize.height()) / 2 + shift, pixmap);
        x += glyphSize.width() + gap;
    }
    if (textWidth > 0)
        p.drawItemText(QRect(x, shift, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                       palette(), isEnabled(), m_caption, QPalette::ButtonText);
}
