/*
 * A gap buffer: m_data holds the text before the gap, the gap, then the text after it, and
 * positions given to callers skip the gap. Insert makes the gap big enough, moves it to the edit
 * point and copies into it; Remove moves the gap there and widens it over the removed characters.
 * m_lineStarts holds each line's first position, starting with 0, kept sorted by every edit so
 * LineOf is a binary search.
 */
#include "controls/TextBuffer.h"

#include <algorithm>
#include <cstring>

void TTextBuffer::SetText(QString text)
{
    m_data = std::move(text);
    // The gap starts empty at the end of the taken text; the first insert grows it.
    m_gapStart = m_gapEnd = m_data.size();
    m_lineStarts.assign(1, 0);
    const char16_t *data = reinterpret_cast<const char16_t *>(m_data.constData());
    for (qsizetype i = 0, n = m_data.size(); i < n; ++i)
        if (data[i] == u'\n')
            m_lineStarts.push_back(i + 1);
}

QString TTextBuffer::Text() const
{
    return Mid(0, Length());
}

QString TTextBuffer::Mid(qsizetype pos, qsizetype length) const
{
    // Out-of-range requests are clamped, giving a shorter or empty string.
    pos = std::clamp<qsizetype>(pos, 0, Length());
    length = std::clamp<qsizetype>(length, 0, Length() - pos);
    if (pos + length <= m_gapStart)
        return QString(m_data.constData() + pos, length);
    if (pos >= m_gapStart)
        return QString(m_data.constData() + pos + GapLength(), length);
    // The range straddles the gap: the part before it and the part after it are copied one after
    // the other.
    QString text(length, Qt::Uninitialized);
    const qsizetype before = m_gapStart - pos;
    std::memcpy(text.data(), m_data.constData() + pos, size_t(before) * sizeof(QChar));
    std::memcpy(text.data() + before, m_data.constData() + m_gapEnd, size_t(length - before) * sizeof(QChar));
    return text;
}

void TTextBuffer::MoveGap(qsizetype pos)
{
    QChar *data = m_data.data();
    if (pos < m_gapStart) {
        const qsizetype count = m_gapStart - pos;
        // Example: gap [10, 20), pos 6: characters 6 to 9 move to 16 to 19 and the gap becomes [6,
        // 16).
        std::memmove(data + m_gapEnd - count, data + pos, size_t(count) * sizeof(QChar));
        m_gapStart -= count;
        m_gapEnd -= count;
    } else if (pos > m_gapStart) {
        const qsizetype count = pos - m_gapStart;
        std::memmove(data + m_gapStart, data + m_gapEnd, size_t(count) * sizeof(QChar));
        m_gapStart += count;
        m_gapEnd += count;
    }
}

void TTextBuffer::EnsureGap(qsizetype length)
{
    if (GapLength() >= length)
        return;
    // Room for this edit and then some, growing with the text so typing stays cheap.
    const qsizetype grow = length + qMax<qsizetype>(4096, Length() / 64);
    const qsizetype after = m_data.size() - m_gapEnd;
    m_data.resize(m_data.size() + grow);
    QChar *data = m_data.data();
    // The text after the gap moves to the new end of the storage; the ranges can overlap, hence
    // memmove.
    std::memmove(data + m_data.size() - after, data + m_gapEnd, size_t(after) * sizeof(QChar));
    m_gapEnd += grow;
}

void TTextBuffer::Insert(qsizetype pos, QStringView text)
{
    if (text.isEmpty())
        return;
    pos = std::clamp<qsizetype>(pos, 0, Length());
    EnsureGap(text.size());
    MoveGap(pos);
    std::memcpy(m_data.data() + m_gapStart, text.data(), size_t(text.size()) * sizeof(QChar));
    m_gapStart += text.size();

    // The line is found before the starts are shifted. Example: "ab\ncd" has starts {0, 3};
    // inserting "x\n" at 1 shifts 3 to 5 and adds 3, giving {0, 3, 5}.
    const qsizetype line = LineOf(pos);
    for (auto it = m_lineStarts.begin() + line + 1; it != m_lineStarts.end(); ++it)
        *it += text.size();
    std::vector<qsizetype> added;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n')
            added.push_back(pos + i + 1);
    m_lineStarts.insert(m_lineStarts.begin() + line + 1, added.begin(), added.end());
}

void TTextBuffer::Remove(qsizetype pos, qsizetype length)
{
    pos = std::clamp<qsizetype>(pos, 0, Length());
    length = std::clamp<qsizetype>(length, 0, Length() - pos);
    if (length == 0)
        return;
    MoveGap(pos);
    m_gapEnd += length;

    // Line starts inside the removed range go; the ones after it move back.
    const auto first = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), pos);
    const auto last = std::upper_bound(first, m_lineStarts.end(), pos + length);
    for (auto it = last; it != m_lineStarts.end(); ++it)
        *it -= length;
    m_lineStarts.erase(first, last);
}

qsizetype TTextBuffer::LineLength(qsizetype line) const
{
    // A line ends one before the next line's start, leaving out its LF; the last line runs to the
    // end of the text.
    const qsizetype end = line + 1 < LineCount() ? m_lineStarts[size_t(line + 1)] - 1 : Length();
    return end - m_lineStarts[size_t(line)];
}

qsizetype TTextBuffer::LineOf(qsizetype pos) const
{
    // The last start not after pos: a position equal to a line's start belongs to that line.
    return qsizetype(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), pos) - m_lineStarts.begin()) - 1;
}
