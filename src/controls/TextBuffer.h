// The text of a memo: characters with a movable gap where edits happen, and the index of its lines.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

/*!
  Holds a text of any length so that an edit costs in proportion to its
  own size and to the distance from the previous edit, not to the text's
  length: the free room (the gap) moves to where the caret types. Lines end
  in LF; the index of line starts makes finding a line a binary search.
*/
class TTextBuffer
{
public:
    //! Takes `text` (LF line ends) as the storage itself, without a copy.
    void SetText(QString text);
    QString Text() const;
    qsizetype Length() const { return m_data.size() - GapLength(); }
    QChar At(qsizetype pos) const { return m_data.at(pos < m_gapStart ? pos : pos + GapLength()); }
    QString Mid(qsizetype pos, qsizetype length) const;

    void Insert(qsizetype pos, QStringView text);
    void Remove(qsizetype pos, qsizetype length);

    qsizetype LineCount() const { return qsizetype(m_lineStarts.size()); }
    qsizetype LineStart(qsizetype line) const { return m_lineStarts[size_t(line)]; }
    //! The line's characters, its line end not counted.
    qsizetype LineLength(qsizetype line) const;
    qsizetype LineOf(qsizetype pos) const;

private:
    qsizetype GapLength() const { return m_gapEnd - m_gapStart; }
    void MoveGap(qsizetype pos);
    void EnsureGap(qsizetype length);

    QString m_data;  // text before the gap, the gap, text after it
    qsizetype m_gapStart = 0;
    qsizetype m_gapEnd = 0;
    std::vector<qsizetype> m_lineStarts{0};
};
