#include "actions/FileName.h"

namespace {

// Where a byte that is not part of UTF-8 goes in a decoded file name.
constexpr char16_t EscapeBase = 0xDC00;

//! How many bytes the UTF-8 sequence that `lead` starts has; 0 when no sequence starts so.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

QString DecodeFileName(QByteArrayView name)
{
    if (name.isValidUtf8())
        return QString::fromUtf8(name);
    QString text;
    text.reserve(name.size());
    qsizetype run = 0;  // start of the valid bytes not yet decoded
    qsizetype i = 0;
    while (i < name.size()) {
        const qsizetype length = SequenceLength(static_cast<unsigned char>(name[i]));
        if (length > 0 && i + length <= name.size() && name.sliced(i, length).isValidUtf8()) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(name.sliced(run, i - run));
        text += QChar(char16_t(EscapeBase + static_cast<unsigned char>(name[i])));
        run = ++i;
    }
    text += QString::fromUtf8(name.sliced(run));
    return text;
}

QByteArray EncodeFileName(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype run = 0;  // start of the text not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // A low surrogate after a high one is half of a character, not an escaped byte.
        const bool paired = i > 0 && QChar::isHighSurrogate(name[i - 1].unicode());
        if (c < EscapeBase + 0x80 || c > EscapeBase + 0xFF || paired)
            continue;
        bytes += name.sliced(run, i - run).toUtf8();
        bytes += char(c - EscapeBase);
        run = i + 1;
    }
    bytes += name.sliced(run).toUtf8();
    return bytes;
}
