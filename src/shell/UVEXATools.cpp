#include "shell/UVEXATools.h"

#include "actions/FileName.h"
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

} // namespace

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
