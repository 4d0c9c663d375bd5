// File names between the bytes the system spells them with and text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A file name as text, from the bytes the system spells it with, and back.
// A name is bytes, not necessarily UTF-8; QFile's own pair turns the bytes
// that are not UTF-8 into U+FFFD and so loses the name. Here each such byte
// becomes one of U+DC80..U+DCFF, which no UTF-8 text decodes to, and returns
// as that byte: decoding and encoding again gives every name back unchanged,
// and a name that is UTF-8 reads as QFile would read it.
QString DecodeFileName(QByteArrayView name);
QByteArray EncodeFileName(QStringView name);
