// The platform's memo: a plain multi-line text editor that lays out only the lines it shows.
#pragma once

#include "controls/TextBuffer.h"

#include <QBasicTimer>
#include <QHash>
#include <QWidget>

#include <memory>
#include <vector>

class QTextLayout;

/*!
  A multi-line plain-text editor for texts of any size: no word wrap, no
  scroll bars (it scrolls to follow the caret, and with the mouse wheel),
  Tab moves the focus (the platform's memo takes no tabs unless told to). Only the visible part of each visible line is laid
  out, so a text of one line of many millions of characters opens, shows
  and takes typing as quickly as a short one.

  Keys reach it only when the program's shortcut dispatcher has not taken
  them for an action; the editing keys are the toolkit's standard ones.
*/
class TMemo : public QWidget
{
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);
    ~TMemo() override;

    //! The whole text, lines ending in LF.
    QString Text() const { return m_buffer.Text(); }
    //! Replaces the text (LF line ends), taking it without a copy; the caret goes to the start.
    void SetText(QString text);
    qsizetype Length() const { return m_buffer.Length(); }
    qsizetype LineCount() const { return m_buffer.LineCount(); }
    QString TextRange(qsizetype pos, qsizetype length) const { return m_buffer.Mid(pos, length); }
    QString Line(qsizetype line) const { return m_buffer.Mid(m_buffer.LineStart(line), m_buffer.LineLength(line)); }

    qsizetype CaretPosition() const { return m_caret; }
    qsizetype AnchorPosition() const { return m_anchor; }
    //! Selects from `anchor` to `caret`; both the same: no selection.
    void SetSelection(qsizetype anchor, qsizetype caret);
    QString SelectedText() const;
    void SelectAll();
    //! Replaces the selection with `text` (line ends of any kind), as typing or pasting does.
    void InsertText(const QString &text);

    void Copy() const;
    void Cut();
    void Paste();
    void Undo();
    void Redo();

    //! The first line shown and how far the text is scrolled to the left, in pixels.
    qsizetype TopLine() const { return m_topLine; }
    int ScrollX() const { return m_scrollX; }
    //! The rectangle of a caret standing at `pos`, in this widget's coordinates.
    QRect PositionRect(qsizetype pos) const;
    QRect CaretRect() const { return PositionRect(m_caret); }
    //! The text position under `point`, in this widget's coordinates.
    qsizetype PositionAt(const QPoint &point) const;

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    //! Lines at least this long are measured and laid out in pieces.
    static constexpr qsizetype LongLine = 4096;

signals:
    void textChanged();
    void cursorPositionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    //! A piece of a line to lay out: characters [start, start + length) of the line, the first at x.
    struct TSegment
    {
        qsizetype start = 0;
        qsizetype length = 0;
        qreal x = 0;
    };
    //! Where the pieces of a long line start, and at which x: kept while the line is edited.
    struct TChunks
    {
        std::vector<qsizetype> starts;
        std::vector<qreal> xs;
    };

    qreal Advance(QChar c) const;
    qreal AdvanceOf(qsizetype pos, qsizetype length) const;
    const TChunks &Chunks(qsizetype line) const;
    //! The piece of `line` that covers x from `fromX` over `width` pixels.
    TSegment SegmentAt(qsizetype line, qreal fromX, qreal width) const;
    //! A piece of `line` that holds the character at `offset`.
    TSegment SegmentContaining(qsizetype line, qsizetype offset) const;
    std::unique_ptr<QTextLayout> Layout(qsizetype line, const TSegment &segment) const;
    qreal XOf(qsizetype pos) const;
    qsizetype PositionInLine(qsizetype line, qreal x) const;

    int LineHeight() const;
    int VisibleLines() const;
    QRect TextRect() const;
    void MoveCaret(qsizetype pos, bool select, bool keepX = false);
    void EnsureCaretVisible();
    void ScrollTo(qsizetype topLine, int scrollX);
    qsizetype NextWordStart(qsizetype pos) const;
    qsizetype PreviousWordStart(qsizetype pos) const;
    //! Replaces [from, to) with `text`; `typing` lets consecutive keys undo together.
    void Replace(qsizetype from, qsizetype to, const QString &text, bool typing = false);
    void ApplyEdit(qsizetype pos, qsizetype removeLength, const QString &text);
    struct TEdit;
    //! Takes back (or does again) the last edit of `from` and keeps it in `to`.
    void Step(std::vector<TEdit> &from, std::vector<TEdit> &to, bool undo);
    void RestartBlink();

    struct TEdit
    {
        qsizetype pos;
        QString removed;
        QString inserted;
    };

    TTextBuffer m_buffer;
    qsizetype m_caret = 0;
    qsizetype m_anchor = 0;
    qreal m_desiredX = -1;  // the column Up and Down keep, -1 when the caret moved otherwise
    qsizetype m_topLine = 0;
    int m_scrollX = 0;
    bool m_caretShown = true;
    bool m_selecting = false;
    QBasicTimer m_blink;
    std::vector<TEdit> m_undo, m_redo;
    bool m_typingRun = false;
    mutable QHash<qsizetype, TChunks> m_chunks;
    mutable std::vector<float> m_advances;  // advance of each UTF-16 unit, measured when first met
};
