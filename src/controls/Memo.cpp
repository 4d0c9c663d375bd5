/*
 * A hand-drawn multi-line plain-text editor that keeps its text in `m_buffer` and marks the
 * selection by `m_anchor` and `m_caret`, both positions in UTF-16 units. Drawing and hit-testing
 * build a QTextLayout on demand for one segment of a line. The segment is the whole line when it
 * is short; for a long line it is a piece found through a per-line table of estimated x positions
 * in `m_chunks`, which is summed from the per-character widths cached in `m_advances`. Every
 * change goes through Replace into ApplyEdit, which adjusts the cached pieces, sends accessibility
 * events, moves the caret and scrolls it into view. Undo and redo move TEdit records between two
 * stacks. A screen-reader interface is registered once and reads and edits the text through the
 * memo's public calls.
 */
#include "controls/Memo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A long line is measured in pieces of about this many characters.
constexpr qsizetype ChunkSize = 1024;
// Space between the frame and the text.
constexpr int Margin = 2;

// The pair is replaced first, because otherwise "\r\n" would become two line breaks; "a\r\nb\rc"
// becomes "a\nb\nc".
QString WithLfLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Letters, digits and underscore make up the words used by word moves, word deletion and
// double-click selection.
bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

/*
  What a screen reader sees of the memo: an editable multi-line text, read
  and changed through the text interfaces, named after its document window.
*/
class TMemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    // MemoAccessibleFactory creates one of these for each widget whose class name is "TMemo".
    explicit TMemoAccessible(TMemo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    // widget() is the memo given to the constructor, so the downcast holds.
    TMemo *Memo() const { return static_cast<TMemo *>(widget()); }

    // The text and editable-text interfaces are this object itself; any other interface type falls
    // back to the widget's.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Without an explicit accessible name, the parent's window title names the memo; with no
    // parent the name is empty.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Memo()->accessibleName().isEmpty())
            return Memo()->parentWidget() ? Memo()->parentWidget()->windowTitle() : QString();
        return QAccessibleWidget::text(t);
    }

    // These flags are added on top of whatever state the widget already reports.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Only one selection exists, index 0; an empty selection or any other index reports 0 to
        // 0.
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = int(qMin(Memo()->AnchorPosition(), Memo()->CaretPosition()));
        *endOffset = int(qMax(Memo()->AnchorPosition(), Memo()->CaretPosition()));
    }
    // There is a selection whenever the anchor and the caret differ.
    int selectionCount() const override { return Memo()->AnchorPosition() != Memo()->CaretPosition() ? 1 : 0; }
    // The anchor goes to startOffset and the caret to endOffset, so a reversed range is kept as
    // given.
    void addSelection(int startOffset, int endOffset) override { Memo()->SetSelection(startOffset, endOffset); }
    // Collapses the selection onto the caret without moving it.
    void removeSelection(int) override { Memo()->SetSelection(Memo()->CaretPosition(), Memo()->CaretPosition()); }
    // The selection index is ignored because only one selection exists.
    void setSelection(int, int startOffset, int endOffset) override { Memo()->SetSelection(startOffset, endOffset); }
    int cursorPosition() const override { return int(Memo()->CaretPosition()); }
    // An empty selection at `position`; MoveCaret then scrolls the caret into view.
    void setCursorPosition(int position) override { Memo()->SetSelection(position, position); }
    QString text(int startOffset, int endOffset) const override
    {
        // TextRange takes a length, so a reversed range yields length 0.
        return Memo()->TextRange(startOffset, qMax(0, endOffset - startOffset));
    }
    int characterCount() const override { return int(Memo()->Length()); }
    QRect characterRect(int offset) const override
    {
        // PositionRect is in widget coordinates; only its corner is moved to the screen.
        const QRect r = Memo()->PositionRect(offset);
        return QRect(Memo()->mapToGlobal(r.topLeft()), r.size());
    }
    // Screen point to widget point, then to the nearest text position.
    int offsetAtPoint(const QPoint &point) const override { return int(Memo()->PositionAt(Memo()->mapFromGlobal(point))); }
    // Puts the caret at startIndex, and the caret move scrolls that position into view.
    void scrollToSubstring(int startIndex, int) override { Memo()->SetSelection(startIndex, startIndex); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        // Plain text has no formatting, so an empty range at `offset` with no attributes is
        // reported.
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // The edit is made as a selection typed over, so it goes onto the undo stack and its line
        // ends are normalised like a paste.
        Memo()->SetSelection(startOffset, endOffset);
        Memo()->InsertText(text);
    }
};

// Returns null for any other object so that other factories get their turn.
QAccessibleInterface *MemoAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TMemo") && object && object->isWidgetType())
        return new TMemoAccessible(static_cast<TMemo *>(object));
    return nullptr;
}

} // namespace

TMemo::TMemo(QWidget *parent) : QWidget(parent)
{
    // The static initialiser runs once per process, on the first memo constructed.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MemoAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // With compression off, each key press arrives as its own event, so each typed character
    // reaches Replace separately.
    setAttribute(Qt::WA_KeyCompression, false);
    setCursor(Qt::IBeamCursor);
    // The autofilled Base background means paintEvent only draws text, selection and caret.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

TMemo::~TMemo() = default;

// Replaces the whole text: cached measures and both undo stacks are dropped, and the caret and
// view return to the start. Both signals are emitted even if the text is unchanged.
void TMemo::SetText(QString text)
{
    m_buffer.SetText(std::move(text));
    m_chunks.clear();
    m_undo.clear();
    m_redo.clear();
    m_caret = m_anchor = 0;
    m_topLine = 0;
    m_scrollX = 0;
    m_desiredX = -1;
    update();
    emit textChanged();
    emit cursorPositionChanged();
}

// ---------------------------------------------------------------- measuring

qreal TMemo::Advance(QChar c) const
{
    // There is one slot per UTF-16 unit, with -1 meaning not yet measured; the table is allocated
    // on first use and cleared when the font changes.
    if (m_advances.empty())
        m_advances.assign(0x10000, -1.0f);
    float &advance = m_advances[c.unicode()];
    if (advance < 0) {
        const QFontMetricsF metrics(font());
        // A tab counts as 8 average widths, matching the tab stops in Layout. A lone surrogate
        // half cannot be measured, so the high half carries 2 average widths and the low half 0.
        if (c == u'\t')
            advance = float(8 * metrics.averageCharWidth());
        else if (c.isHighSurrogate())
            advance = float(2 * metrics.averageCharWidth());
        else if (c.isLowSurrogate())
            advance = 0;
        else
            advance = float(metrics.horizontalAdvance(c));
    }
    return advance;
}

// An estimate made by summing cached per-character widths, not a shaped width; it is used only to
// place pieces of long lines.
qreal TMemo::AdvanceOf(qsizetype pos, qsizetype length) const
{
    qreal x = 0;
    for (qsizetype i = pos, end = pos + length; i < end; ++i)
        x += Advance(m_buffer.At(i));
    return x;
}

// Cuts a line into pieces of about ChunkSize units, with `starts` holding their offsets in the
// line and `xs` their estimated x, and caches the result per line. A 2500-unit line gets starts 0,
// 1024 and 2048, each x being the sum of the pieces before it.
const TMemo::TChunks &TMemo::Chunks(qsizetype line) const
{
    auto it = m_chunks.find(line);
    if (it != m_chunks.end())
        return *it;
    TChunks chunks;
    const qsizetype base = m_buffer.LineStart(line), length = m_buffer.LineLength(line);
    qreal x = 0;
    for (qsizetype start = 0; start < length;) {
        chunks.starts.push_back(start);
        chunks.xs.push_back(x);
        qsizetype end = qMin(length, start + ChunkSize);
        // If a cut would fall before a low surrogate, the piece takes one more unit, so 1024
        // becomes 1025.
        if (end < length && m_buffer.At(base + end).isLowSurrogate())
            ++end;  // a pair stays in one piece
        x += AdvanceOf(base + start, end - start);
        start = end;
    }
    // An empty line still gets one piece at 0, so lookups that step back from upper_bound always
    // find index 0.
    if (chunks.starts.empty()) {
        chunks.starts.push_back(0);
        chunks.xs.push_back(0);
    }
    return *m_chunks.insert(line, std::move(chunks));
}

// Picks the part of a line to lay out for the x range from fromX over `width`. Lines shorter than
// LongLine are laid out whole.
TMemo::TSegment TMemo::SegmentAt(qsizetype line, qreal fromX, qreal width) const
{
    const qsizetype length = m_buffer.LineLength(line);
    if (length < LongLine)
        return {0, length, 0};
    TSegment segment;
    if (fromX > 0) {
        const TChunks &chunks = Chunks(line);
        // The result is the last piece whose estimated x is at or before fromX; since xs[0] is 0
        // and fromX is above 0, it never falls before the first piece.
        const size_t k = size_t(std::upper_bound(chunks.xs.begin(), chunks.xs.end(), fromX) - chunks.xs.begin()) - 1;
        segment.start = chunks.starts[k];
        segment.x = chunks.xs[k];
    }
    const qsizetype base = m_buffer.LineStart(line);
    qsizetype end = segment.start;
    // Estimated widths are added until the right edge, fromX + width, is passed or the line ends.
    for (qreal x = segment.x; end < length && x <= fromX + width; ++end)
        x += Advance(m_buffer.At(base + end));
    // A few characters more, so the edge is shaped as in the whole line.
    end = qMin(length, end + 16);
    if (end < length && m_buffer.At(base + end).isLowSurrogate())
        ++end;
    segment.length = end - segment.start;
    return segment;
}

// Finds the piece holding `offset`, for measuring the x of a caret. Short lines come back whole.
TMemo::TSegment TMemo::SegmentContaining(qsizetype line, qsizetype offset) const
{
    const qsizetype length = m_buffer.LineLength(line);
    if (length < LongLine)
        return {0, length, 0};
    // Near the start of an unmeasured line, the first ChunkSize + 1 units are taken without
    // building the piece table, so an offset of exactly ChunkSize still falls inside.
    if (offset <= ChunkSize && !m_chunks.contains(line))
        return {0, qMin(length, ChunkSize + 1), 0};
    const TChunks &chunks = Chunks(line);
    // upper_bound on `starts` makes an offset equal to a piece's start fall into that piece rather
    // than the one before.
    const size_t k = size_t(std::upper_bound(chunks.starts.begin(), chunks.starts.end(), offset) - chunks.starts.begin()) - 1;
    // The last piece runs to the end of the line.
    const qsizetype end = k + 1 < chunks.starts.size() ? chunks.starts[k + 1] : length;
    return {chunks.starts[k], end - chunks.starts[k], chunks.xs[k]};
}

// Lays out the segment's text as a single line. The line is 1e7 wide so it never wraps, and the
// tab stops are 8 average widths, matching Advance. The caller owns the layout.
std::unique_ptr<QTextLayout> TMemo::Layout(qsizetype line, const TSegment &segment) const
{
    auto layout = std::make_unique<QTextLayout>(m_buffer.Mid(m_buffer.LineStart(line) + segment.start, segment.length), font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(8 * QFontMetricsF(font()).averageCharWidth());
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine textLine = layout->createLine();
    if (textLine.isValid()) {
        textLine.setLineWidth(1e7);
        textLine.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

// The x of `pos` in unscrolled line coordinates: the piece's estimated start plus the shaped
// offset within the piece.
qreal TMemo::XOf(qsizetype pos) const
{
    const qsizetype line = m_buffer.LineOf(pos);
    const qsizetype offset = pos - m_buffer.LineStart(line);
    const TSegment segment = SegmentContaining(line, offset);
    const auto layout = Layout(line, segment);
    return segment.x + layout->lineAt(0).cursorToX(int(offset - segment.start));
}

// The inverse of XOf. Any x at or left of 0 maps to the line start, and a width of 1 lays out only
// the piece around x.
qsizetype TMemo::PositionInLine(qsizetype line, qreal x) const
{
    if (x <= 0)
        return m_buffer.LineStart(line);
    const TSegment segment = SegmentAt(line, x, 1);
    const auto layout = Layout(line, segment);
    return m_buffer.LineStart(line) + segment.start + layout->lineAt(0).xToCursor(x - segment.x);
}

// At least 1, so the divisions by the line height elsewhere cannot divide by zero.
int TMemo::LineHeight() const
{
    return qMax(1, fontMetrics().height());
}

// The text area is inset Margin pixels at the left and right; rows start at y 0.
QRect TMemo::TextRect() const
{
    return rect().adjusted(Margin, 0, -Margin, 0);
}

// At least one line, even when the widget is shorter than a line.
int TMemo::VisibleLines() const
{
    return qMax(1, TextRect().height() / LineHeight());
}

// A 1-pixel-wide rectangle in widget coordinates. Its y is negative or below the widget for lines
// scrolled out of view.
QRect TMemo::PositionRect(qsizetype pos) const
{
    pos = std::clamp<qsizetype>(pos, 0, m_buffer.Length());
    const qsizetype line = m_buffer.LineOf(pos);
    const int x = int(std::floor(XOf(pos))) - m_scrollX + TextRect().left();
    return QRect(x, int(line - m_topLine) * LineHeight(), 1, LineHeight());
}

qsizetype TMemo::PositionAt(const QPoint &point) const
{
    // Integer division truncates toward zero, so y = -5 with 16-pixel lines gives 0; the extra -1
    // moves points above the top into the line before. The result is clamped to existing lines.
    const qsizetype line = std::clamp<qsizetype>(m_topLine + point.y() / LineHeight() - (point.y() < 0 ? 1 : 0), 0,
                                                 m_buffer.LineCount() - 1);
    return PositionInLine(line, point.x() - TextRect().left() + m_scrollX);
}

QSize TMemo::sizeHint() const
{
    return QSize(282, 180);
}

// ---------------------------------------------------------------- caret, selection, scrolling

void TMemo::SetSelection(qsizetype anchor, qsizetype caret)
{
    // Both ends are clamped to the text. Ending the typing run makes the next typed character
    // start a new undo step.
    const qsizetype length = m_buffer.Length();
    m_anchor = std::clamp<qsizetype>(anchor, 0, length);
    m_typingRun = false;
    MoveCaret(std::clamp<qsizetype>(caret, 0, length), true);
}

void TMemo::MoveCaret(qsizetype pos, bool select, bool keepX)
{
    // Out-of-range positions are clamped to the text.
    pos = std::clamp<qsizetype>(pos, 0, m_buffer.Length());
    // Never between the two halves of a pair.
    if (pos > 0 && pos < m_buffer.Length() && m_buffer.At(pos).isLowSurrogate() && m_buffer.At(pos - 1).isHighSurrogate())
        --pos;
    // The selection changes either when it is extended and the caret moves, or when a non-empty
    // selection collapses. For example, anchor 3 and caret 7 with an unshifted click at 7 gives
    // moved false and selectionChanged true.
    const bool moved = pos != m_caret;
    const bool selectionChanged = select ? moved : m_anchor != m_caret;
    m_caret = pos;
    if (!select)
        m_anchor = pos;
    // keepX preserves the column remembered by up and down moves; any other move forgets it.
    if (!keepX)
        m_desiredX = -1;
    EnsureCaretVisible();
    RestartBlink();
    update();
    // A screen reader gets either a selection event or a plain cursor event, never both for one
    // move.
    if (QAccessible::isActive()) {
        if (selectionChanged) {
            QAccessibleTextSelectionEvent event(this, int(qMin(m_anchor, m_caret)), int(qMax(m_anchor, m_caret)));
            event.setCursorPosition(int(m_caret));
            QAccessible::updateAccessibility(&event);
        } else if (moved) {
            QAccessibleTextCursorEvent event(this, int(m_caret));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (moved)
        emit cursorPositionChanged();
}

void TMemo::EnsureCaretVisible()
{
    // The view scrolls vertically by the fewest lines that bring the caret's line into view.
    const qsizetype line = m_buffer.LineOf(m_caret);
    qsizetype top = m_topLine;
    if (line < top)
        top = line;
    else if (line >= top + VisibleLines())
        top = line - VisibleLines() + 1;
    int scrollX = m_scrollX;
    const int width = TextRect().width();
    // With width 300 and scrollX 0, a caret at x 400 passes 299, so scrollX becomes 400 - 200 =
    // 200 and the caret sits two thirds across. Going back to x 50 gives max(0, 50 - 100) = 0.
    const qreal x = XOf(m_caret);
    // The text jumps by a third of the width, as the platform's memo does.
    if (x < scrollX)
        scrollX = qMax(0, int(x) - width / 3);
    else if (x > scrollX + width - 1)
        scrollX = int(x) - width * 2 / 3;
    ScrollTo(top, scrollX);
}

void TMemo::ScrollTo(qsizetype topLine, int scrollX)
{
    // The last line may scroll up to the top. scrollX is kept from going negative but has no right
    // bound.
    topLine = std::clamp<qsizetype>(topLine, 0, qMax<qsizetype>(0, m_buffer.LineCount() - 1));
    scrollX = qMax(0, scrollX);
    if (topLine == m_topLine && scrollX == m_scrollX)
        return;
    m_topLine = topLine;
    m_scrollX = scrollX;
    update();
    // Tells the input method that the caret rectangle has moved on screen.
    updateMicroFocus();
}

void TMemo::SelectAll()
{
    SetSelection(0, m_buffer.Length());
}

QString TMemo::SelectedText() const
{
    // Returns an empty string when there is no selection.
    const qsizetype from = qMin(m_anchor, m_caret);
    return m_buffer.Mid(from, qMax(m_anchor, m_caret) - from);
}

// A line break is a step of its own. Otherwise a run of word characters, or a single other
// non-space character, is skipped, then any following spaces up to a line break. In "foo  bar",
// position 0 gives 5, and from a space only the spaces are skipped.
qsizetype TMemo::NextWordStart(qsizetype pos) const
{
    const qsizetype length = m_buffer.Length();
    if (pos >= length)
        return length;
    if (m_buffer.At(pos) == u'\n')
        return pos + 1;
    if (IsWordCharacter(m_buffer.At(pos)))
        while (pos < length && IsWordCharacter(m_buffer.At(pos)))
            ++pos;
    else if (!m_buffer.At(pos).isSpace())
        ++pos;
    while (pos < length && m_buffer.At(pos).isSpace() && m_buffer.At(pos) != u'\n')
        ++pos;
    return pos;
}

// Looks at the character before pos. A line break stops just before it. Otherwise spaces within
// the line are skipped back, then a run of word characters. In "foo  bar", position 5 gives 0, and
// 8 gives 5.
qsizetype TMemo::PreviousWordStart(qsizetype pos) const
{
    if (pos <= 0)
        return 0;
    --pos;
    if (m_buffer.At(pos) == u'\n')
        return pos;
    while (pos > 0 && m_buffer.At(pos).isSpace() && m_buffer.At(pos - 1) != u'\n')
        --pos;
    if (IsWordCharacter(m_buffer.At(pos)))
        while (pos > 0 && IsWordCharacter(m_buffer.At(pos - 1)))
            --pos;
    return pos;
}

// ---------------------------------------------------------------- editing

void TMemo::ApplyEdit(qsizetype pos, qsizetype removeLength, const QString &text)
{
    // `offset` is the edit's position within its line, used to find the cached piece it falls in.
    const qsizetype line = m_buffer.LineOf(pos);
    const qsizetype offset = pos - m_buffer.LineStart(line);
    // A long line's pieces follow an edit inside it; an edit that joins or splits lines measures again.
    const bool sameLine = !text.contains(u'\n') && removeLength <= m_buffer.LineLength(line) - offset;
    auto chunks = m_chunks.find(line);
    if (!sameLine) {
        m_chunks.clear();
    } else if (chunks != m_chunks.end()) {
        std::vector<qsizetype> &starts = chunks->starts;
        // Finds piece k containing the edit. An edit at offset 1024 on starts 0, 1024, 2048 falls
        // in piece 1.
        const size_t k = size_t(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
        const qsizetype chunkEnd = k + 1 < starts.size() ? starts[k + 1] : m_buffer.LineLength(line);
        // If the removal runs past the piece, or the piece would grow beyond 8 * ChunkSize, this
        // line's table is dropped and rebuilt on next use.
        if (offset + removeLength > chunkEnd || chunkEnd - starts[k] + text.size() > 8 * ChunkSize) {
            m_chunks.erase(chunks);
        } else {
            qreal width = -AdvanceOf(pos, removeLength);
            for (QChar c : text)
                width += Advance(c);
            // Only later pieces move. Inserting "ab" at offset 1500 turns start 2048 into 2050 and
            // adds both characters' widths to its x.
            for (size_t j = k + 1; j < starts.size(); ++j) {
                starts[j] += text.size() - removeLength;
                chunks->xs[j] += width;
            }
        }
    }
    // The removal event is sent before the buffer changes because it carries the removed text read
    // from the buffer.
    if (QAccessible::isActive() && removeLength > 0) {
        QAccessibleTextRemoveEvent event(this, int(pos), m_buffer.Mid(pos, removeLength));
        QAccessible::updateAccessibility(&event);
    }
    m_buffer.Remove(pos, removeLength);
    m_buffer.Insert(pos, text);
    if (QAccessible::isActive() && !text.isEmpty()) {
        QAccessibleTextInsertEvent event(this, int(pos), text);
        QAccessible::updateAccessibility(&event);
    }
    // After any edit, the caret collapses at the end of the inserted text.
    m_caret = m_anchor = pos + text.size();
    m_desiredX = -1;
    EnsureCaretVisible();
    RestartBlink();
    update();
    emit textChanged();
    emit cursorPositionChanged();
}

void TMemo::Replace(qsizetype from, qsizetype to, const QString &text, bool typing)
{
    // `to` is clamped to at least `from`; an edit that removes and inserts nothing is skipped,
    // leaving both stacks untouched.
    from = std::clamp<qsizetype>(from, 0, m_buffer.Length());
    to = std::clamp<qsizetype>(to, from, m_buffer.Length());
    if (from == to && text.isEmpty())
        return;
    // A typed insert with no selection, placed right after the previous typed insert, is merged
    // into it. Typing "a" then "b" at p gives one record {p, "", "ab"}, which one Undo removes.
    const bool extend = typing && m_typingRun && from == to && !m_undo.empty()
                        && m_undo.back().pos + m_undo.back().inserted.size() == from;
    if (extend)
        m_undo.back().inserted += text;
    else
        m_undo.push_back({from, m_buffer.Mid(from, to - from), text});
    // Any new edit clears the redo stack.
    m_redo.clear();
    ApplyEdit(from, to - from, text);
    m_typingRun = typing;
}

void TMemo::InsertText(const QString &text)
{
    // Replaces the selection, or inserts at the caret, with line ends normalised; as a non-typing
    // edit it is always its own undo record.
    Replace(qMin(m_anchor, m_caret), qMax(m_anchor, m_caret), WithLfLineEnds(text));
}

void TMemo::Undo()
{
    Step(m_undo, m_redo, true);
}

void TMemo::Redo()
{
    Step(m_redo, m_undo, false);
}

void TMemo::Step(std::vector<TEdit> &from, std::vector<TEdit> &to, bool undo)
{
    // Undo removes the inserted text and puts back the removed text; redo does the reverse. The
    // record then moves to the other stack, and the caret ends after the text put back.
    if (from.empty())
        return;
    TEdit edit = std::move(from.back());
    from.pop_back();
    if (undo)
        ApplyEdit(edit.pos, edit.inserted.size(), edit.removed);
    else
        ApplyEdit(edit.pos, edit.removed.size(), edit.inserted);
    to.push_back(std::move(edit));
    m_typingRun = false;
}

void TMemo::Copy() const
{
    // The clipboard is left unchanged when nothing is selected.
    if (m_anchor != m_caret)
        QGuiApplication::clipboard()->setText(SelectedText());
}

void TMemo::Cut()
{
    if (m_anchor == m_caret)
        return;
    // The selection is copied first and then removed as one undo record.
    Copy();
    InsertText(QString());
}

void TMemo::Paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard does nothing.
    if (!text.isEmpty())
        InsertText(text);
}

// ---------------------------------------------------------------- events

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // The selection is captured before any move changes it.
    const bool hadSelection = m_anchor != m_caret;
    const qsizetype selectionStart = qMin(m_anchor, m_caret), selectionEnd = qMax(m_anchor, m_caret);
    const qsizetype line = m_buffer.LineOf(m_caret);
    // The first vertical move remembers the caret's x, and each later one passes keepX, so moving
    // through shorter lines returns to the same column.
    const auto vertical = [this, line](qsizetype lines, bool select) {
        if (m_desiredX < 0)
            m_desiredX = XOf(m_caret);
        const qsizetype target = std::clamp<qsizetype>(line + lines, 0, m_buffer.LineCount() - 1);
        MoveCaret(PositionInLine(target, m_desiredX), select, true);
    };
    // Steps over a whole surrogate pair.
    const auto nextChar = [this](qsizetype pos) {
        return pos < m_buffer.Length() && m_buffer.At(pos).isHighSurrogate() ? pos + 2 : pos + 1;
    };

    // Moves: the key without Shift moves the caret, with Shift it extends the selection.
    const struct
    {
        QKeySequence::StandardKey move, select;
        int kind;
    } moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, 0},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, 1},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, 2},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, 3},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, 4},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, 5},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, 6},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, 7},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, 8},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, 9},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, 10},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, 11},
    };
    // The first entry whose select or move sequence matches is used; select is tested first, so a
    // key bound to both extends the selection.
    for (const auto &m : moves) {
        const bool select = event->matches(m.select);
        if (!select && !event->matches(m.move))
            continue;
        m_typingRun = false;
        switch (m.kind) {
        case 0:
            // Without Shift, an existing selection collapses to its end (or start, in the next
            // case) instead of moving a character.
            MoveCaret(hadSelection && !select ? selectionEnd : nextChar(m_caret), select);
            break;
        case 1:
            MoveCaret(hadSelection && !select ? selectionStart : m_caret - 1, select);
            break;
        case 2:
            MoveCaret(NextWordStart(m_caret), select);
            break;
        case 3:
            MoveCaret(PreviousWordStart(m_caret), select);
            break;
        case 4:
            MoveCaret(m_buffer.LineStart(line), select);
            break;
        case 5:
            MoveCaret(m_buffer.LineStart(line) + m_buffer.LineLength(line), select);
            break;
        case 6:
            vertical(1, select);
            break;
        case 7:
            vertical(-1, select);
            break;
        case 8:
            // A page move scrolls the view by a page first, then moves the caret by as many lines,
            // so it keeps its row on screen.
            ScrollTo(m_topLine + VisibleLines(), m_scrollX);
            vertical(VisibleLines(), select);
            break;
        case 9:
            ScrollTo(m_topLine - VisibleLines(), m_scrollX);
            vertical(-VisibleLines(), select);
            break;
        case 10:
            MoveCaret(0, select);
            break;
        default:
            MoveCaret(m_buffer.Length(), select);
            break;
        }
        event->accept();
        return;
    }

    if (event->matches(QKeySequence::SelectAll))
        SelectAll();
    else if (event->matches(QKeySequence::Copy))
        Copy();
    else if (event->matches(QKeySequence::Cut))
        Cut();
    else if (event->matches(QKeySequence::Paste))
        Paste();
    else if (event->matches(QKeySequence::Undo))
        Undo();
    else if (event->matches(QKeySequence::Redo))
        Redo();
    else if (event->matches(QKeySequence::DeleteStartOfWord))
        Replace(hadSelection ? selectionStart : PreviousWordStart(m_caret), selectionEnd, QString());
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        Replace(selectionStart, hadSelection ? selectionEnd : NextWordStart(m_caret), QString());
    else if (event->matches(QKeySequence::Delete))
        Replace(selectionStart, hadSelection ? selectionEnd : nextChar(m_caret), QString());
    else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        // Only Shift or keypad may accompany Backspace. It deletes the selection, or one character
        // or a whole surrogate pair before the caret; at position 0, from equals to and Replace
        // does nothing.
        qsizetype from = selectionStart;
        if (!hadSelection && m_caret > 0)
            from = m_caret >= 2 && m_buffer.At(m_caret - 1).isLowSurrogate() && m_buffer.At(m_caret - 2).isHighSurrogate()
                       ? m_caret - 2
                       : m_caret - 1;
        Replace(from, selectionEnd, QString());
    } else if (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator))
        Replace(selectionStart, selectionEnd, QStringLiteral("\n"));
    else {
        // Other keys insert their printable text as typing. Ctrl alone marks a shortcut, but Ctrl
        // with Alt still types; ignored keys go on to the parent.
        const QString text = event->text();
        const bool control = (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier);
        if (text.isEmpty() || control || !(text.at(0).isPrint() || text.at(0).isSurrogate())) {
            event->ignore();
            return;
        }
        Replace(selectionStart, selectionEnd, text, true);
    }
    event->accept();
}

void TMemo::inputMethodEvent(QInputMethodEvent *event)
{
    // Committed text is inserted as typing with line ends normalised, so it merges into the typing
    // undo run.
    if (!event->commitString().isEmpty())
        Replace(qMin(m_anchor, m_caret), qMax(m_anchor, m_caret), WithLfLineEnds(event->commitString()), true);
    event->accept();
}

QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const qsizetype line = m_buffer.LineOf(m_caret);
    const qsizetype lineStart = m_buffer.LineStart(line);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return CaretRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        // Positions are relative to the line and capped at 1024. With the caret at offset 3000,
        // the surrounding text starts at offset 1976 and the cursor reads 1024.
        return int(qMin<qsizetype>(m_caret - lineStart, 1024));
    case Qt::ImAnchorPosition:
        return int(std::clamp<qsizetype>(m_anchor - lineStart, 0, 1024));
    case Qt::ImSurroundingText:
        // The line around the caret, no more than the input method can use.
        return m_buffer.Mid(lineStart + qMax<qsizetype>(0, m_caret - lineStart - 1024),
                            qMin<qsizetype>(m_buffer.LineLength(line), 2048));
    case Qt::ImCurrentSelection:
        return SelectedText().left(1024);
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void TMemo::mousePressEvent(QMouseEvent *event)
{
    // Only the left button places the caret; Shift extends from the anchor, and m_selecting starts
    // a drag.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_typingRun = false;
    m_selecting = true;
    MoveCaret(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TMemo::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting && (event->buttons() & Qt::LeftButton))
        MoveCaret(PositionAt(event->position().toPoint()), true);
}

void TMemo::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    // On platforms with a primary selection, a non-empty selection is copied there when the button
    // is released.
    if (m_anchor != m_caret && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Selects the run of word characters around the point; on any other character both ends stay,
    // giving an empty selection there.
    const qsizetype pos = PositionAt(event->position().toPoint());
    qsizetype from = pos, to = pos;
    while (from > 0 && IsWordCharacter(m_buffer.At(from - 1)))
        --from;
    while (to < m_buffer.Length() && IsWordCharacter(m_buffer.At(to)))
        ++to;
    SetSelection(from, to);
}

void TMemo::wheelEvent(QWheelEvent *event)
{
    QPoint delta = event->angleDelta();
    // Shift swaps the axes, so the vertical wheel scrolls sideways.
    if (event->modifiers() & Qt::ShiftModifier)
        delta = QPoint(delta.y(), delta.x());
    // One 120-unit notch scrolls wheelScrollLines lines, or 3 average character widths sideways;
    // delta.y of -120 with 3 lines scrolls down 3 lines.
    const int lines = -delta.y() * QApplication::wheelScrollLines() / 120;
    const int pixels = -delta.x() * fontMetrics().averageCharWidth() * 3 / 120;
    ScrollTo(m_topLine + lines, m_scrollX + pixels);
    event->accept();
}

void TMemo::contextMenuEvent(QContextMenuEvent *event)
{
    const bool selection = m_anchor != m_caret;
    QMenu menu(this);
    // Each entry is enabled from the current state; Delete replaces the selection with nothing as
    // one undo record.
    menu.addAction(QStringLiteral("&Undo"), this, &TMemo::Undo)->setEnabled(!m_undo.empty());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Cu&t"), this, &TMemo::Cut)->setEnabled(selection);
    menu.addAction(QStringLiteral("&Copy"), this, &TMemo::Copy)->setEnabled(selection);
    menu.addAction(QStringLiteral("&Paste"), this, &TMemo::Paste)->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(QStringLiteral("&Delete"), this, [this] { InsertText(QString()); })->setEnabled(selection);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Select &All"), this, &TMemo::SelectAll)->setEnabled(m_buffer.Length() > 0);
    menu.exec(event->globalPos());
}

void TMemo::focusInEvent(QFocusEvent *event)
{
    // The caret and selection are drawn only with focus, so gaining it repaints.
    RestartBlink();
    update();
    QWidget::focusInEvent(event);
}

void TMemo::focusOutEvent(QFocusEvent *event)
{
    // Stopping the timer leaves the caret unpainted, since paintEvent checks the focus.
    m_blink.stop();
    update();
    QWidget::focusOutEvent(event);
}

void TMemo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}

void TMemo::RestartBlink()
{
    // The caret shows at once after any move, then toggles every half flash time. A flash time of
    // 0 or missing focus means no timer.
    m_caretShown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void TMemo::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blink.timerId())
        return QWidget::timerEvent(event);
    // Only the caret rectangle, widened by a pixel on each side, is repainted.
    m_caretShown = !m_caretShown;
    update(CaretRect().adjusted(-1, 0, 1, 0));
}

void TMemo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // Both caches hold widths measured in the old font, so they are emptied.
        m_advances.clear();
        m_chunks.clear();
    }
    QWidget::changeEvent(event);
}

void TMemo::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect text = TextRect();
    painter.setClipRect(event->rect().intersected(text));
    const int lineHeight = LineHeight();
    const bool focused = hasFocus();
    const qsizetype selectionStart = qMin(m_anchor, m_caret), selectionEnd = qMax(m_anchor, m_caret);
    const QPalette::ColorGroup group = isEnabled() ? (isActiveWindow() ? QPalette::Active : QPalette::Inactive) : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::Text));
    const qsizetype caretLine = m_buffer.LineOf(m_caret);
    // Rows come from the dirty rectangle; row 0 is at y 0 because the text area starts at the top.
    const int first = qMax(0, event->rect().top() / lineHeight);
    const int last = event->rect().bottom() / lineHeight;
    for (int row = first; row <= last && m_topLine + row < m_buffer.LineCount(); ++row) {
        const qsizetype line = m_topLine + row;
        // Each row lays out only the segment around the scrolled view; empty segments are skipped
        // unless the caret's line needs its caret drawn.
        const TSegment segment = SegmentAt(line, m_scrollX, text.width());
        if (segment.length == 0 && line != caretLine)
            continue;
        const auto layout = Layout(line, segment);
        // The segment is drawn at its estimated line x, shifted by the horizontal scroll.
        const QPointF origin(text.left() + segment.x - m_scrollX, row * lineHeight);
        QList<QTextLayout::FormatRange> selections;
        const qsizetype from = m_buffer.LineStart(line) + segment.start;
        // The selection shows while the memo has the focus.
        if (focused && selectionStart < from + segment.length && selectionEnd > from) {
            QTextLayout::FormatRange range;
            range.start = int(qMax(selectionStart, from) - from);
            range.length = int(qMin(selectionEnd, from + segment.length) - from) - range.start;
            range.format.setBackground(palette().brush(group, QPalette::Highlight));
            range.format.setForeground(palette().brush(group, QPalette::HighlightedText));
            selections.append(range);
        }
        layout->draw(&painter, origin, selections);
        if (focused && m_caretShown && line == caretLine) {
            // The caret is drawn only when it falls inside the segment laid out for this row.
            const qsizetype offset = m_caret - from;
            if (offset >= 0 && offset <= segment.length)
                layout->drawCursor(&painter, origin, int(offset), 1);
        }
    }
}
