#include "shell/UVEXATools.h"

#include "shell/VersionBlock.h"

#include <unistd.h>

#include <climits>

QString ProgramVersion;

const char *const VersionInfoKeys[10] = {
    "CompanyName",
    "FileDescription",
    "FileVersion",
    "InternalName",
    "LegalCopyright",
    "LegalTradeMarks",
    "OriginalFileName",
    "ProductName",
    "ProductVersion",
    "Comments",
};

namespace {

// The kernel's link to the running program file. Opening it reaches the
// file even when it was renamed or replaced after start.
const char SelfExe[] = "/proc/self/exe";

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

QString GetProgramPath()
{
    // The kernel's link, read as bytes: the application object's own path goes
    // through text that loses a name that is not UTF-8, and exists only after
    // the start code below has run.
    QByteArray file(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(SelfExe, file.data(), size_t(file.size()));
    if (length <= 0 || length >= file.size())
        return QString();
    file.truncate(length);
    return DecodeFileName(QByteArrayView(file).first(file.lastIndexOf('/') + 1));
}

QString ReadVersionText(const QString &programFile)
{
    const QByteArray block = VersionBlock::ReadElfSectionFromFile(programFile,
                                                                  VersionBlock::SectionName);
    if (block.isEmpty())
        return QString::fromLatin1(NoFileVersionText);

    const QString query = QStringLiteral("StringFileInfo\\040904E4\\")
                          + QLatin1String(VersionInfoKeys[2]);
    QString value;
    if (!VersionBlock::VerQueryValue(block, query, &value))
        return QString::fromLatin1(NoFileVersionText);
    return value;
}

void ReadProgramVersion()
{
    ProgramVersion = ReadVersionText(QLatin1String(SelfExe));
}

namespace {

// Start and end code of this unit: the version text is read while the
// program's static objects are constructed, before main and before any
// window, and cleared again when they are destroyed. It must stay below the
// definitions above, which are constructed first.
struct UnitLifetime
{
    UnitLifetime() { ReadProgramVersion(); }
    ~UnitLifetime() { ProgramVersion.clear(); }
    UnitLifetime(const UnitLifetime &) = delete;
    UnitLifetime &operator=(const UnitLifetime &) = delete;
};

const UnitLifetime unitLifetime;

} // namespace
