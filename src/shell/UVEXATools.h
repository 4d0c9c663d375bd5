#pragma once

// Where the program lives and which version it is.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// FileVersion text of the program's own version block, or
// "<no file version number available>". Set by this unit's start code,
// before main runs; cleared by its end code.
extern QString ProgramVersion;

// Key names of a version block. Only entry 2, "FileVersion", is read.
// Entries 5 and 6 are spelled "LegalTradeMarks" and "OriginalFileName",
// while the block itself has "LegalTrademarks" and "OriginalFilename";
// lookups ignore case, so either spelling would find them.
extern const char *const VersionInfoKeys[10];

// Shown in place of a version when the program file has none to give.
inline constexpr char NoFileVersionText[] = "<no file version number available>";

// Directory of the running program file, with its trailing '/', so that a
// file name can be appended directly. Computed anew on each call. Whatever
// bytes the directory's name holds survive: EncodeFileName gives them back.
QString GetProgramPath();

// A file name as text, from the bytes the system spells it with, and back.
// A name is bytes, not necessarily UTF-8; QFile's own pair turns the bytes
// that are not UTF-8 into U+FFFD and so loses the name. Here each such byte
// becomes one of U+DC80..U+DCFF, which no UTF-8 text decodes to, and returns
// as that byte: decoding and encoding again gives every name back unchanged,
// and a name that is UTF-8 reads as QFile would read it.
QString DecodeFileName(QByteArrayView name);
QByteArray EncodeFileName(QStringView name);

// Sets ProgramVersion from the running program file's version block.
void ReadProgramVersion();

// The version text that ReadProgramVersion would give for the program file
// at `programFile`.
QString ReadVersionText(const QString &programFile);
