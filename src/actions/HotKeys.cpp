/*
 * Finds, removes, hides and assigns the "&" access-key marks of captions, where "&&" stands for a
 * literal ampersand. HotKeyPos is the one parser of a mark; HotKeyOf and AutoHotKeys build on it.
 */
#include "actions/HotKeys.h"

#include <QSet>

namespace {
// Position of the character the single "&" marks, or -1.
qsizetype HotKeyPos(const QString &caption)
{
    // Stops one short of the end, so a trailing "&" marks nothing; "&&" is stepped over as a pair,
    // so "A && &B" yields the index of "B".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}
} // namespace

QChar HotKeyOf(const QString &caption)
{
    const qsizetype pos = HotKeyPos(caption);
    return pos < 0 ? QChar() : caption[pos].toUpper();
}

QString StripHotKey(const QString &caption)
{
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" with a character after it is dropped and that character kept: "&&" gives "&", "&F"
        // gives "F".
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption[i] == QLatin1Char('&'))
            continue;
        result += caption[i];
    }
    return result;
}

QStringList AutoHotKeys(const QStringList &captions)
{
    QStringList result = captions;
    QSet<QChar> used;
    QList<int> needKey;
    // Every mark whose upper-cased key is still free is claimed first, so an unmarked caption
    // never takes a letter a later caption marks.
    for (int i = 0; i < result.size(); ++i) {
        const QString &c = result[i];
        if (c.isEmpty() || c == QLatin1String("-"))
            continue;
        const QChar key = HotKeyOf(c);
        if (!key.isNull() && !used.contains(key))
            used.insert(key);
        else
            needKey.append(i);
    }
    for (int i : needKey) {
        const QString plain = StripHotKey(result[i]);
        for (qsizetype p = 0; p < plain.size(); ++p) {
            const QChar ch = plain[p].toUpper();
            if (!plain[p].isLetterOrNumber() || plain[p].unicode() > 127 || used.contains(ch))
                continue;
            used.insert(ch);
            QString marked = plain;
            marked.replace(QLatin1Char('&'), QLatin1String("&&"));
            // Positions shift by one for every literal "&" before p.
            const qsizetype shift = plain.left(p).count(QLatin1Char('&'));
            // Plain "A&B" with "A" taken picks p = 2, shift 1, giving "A&&&B". A caption with no
            // free ASCII letter or digit keeps its text as given.
            marked.insert(p + shift, QLatin1Char('&'));
            result[i] = marked;
            break;
        }
    }
    return result;
}

QString HideHotKey(const QString &caption)
{
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            result += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            result += QLatin1String("&&");
            ++i;
        }
    }
    return result;
}
