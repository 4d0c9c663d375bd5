// Replacing the content of a small file that others may share, link to or watch being written.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <sys/types.h>

/*!
  The calls by which a replaced file's bytes reach the disk. Tests swap one
  for a stand-in that fails as a full disk, a failing device or a refused
  rename would.
*/
struct TFileReplaceCalls
{
    ssize_t (*Write)(int fd, const void *data, size_t size);
    int (*Sync)(int fd);
    //! Puts the finished new file in the old one's place (a rename within one folder).
    int (*Commit)(int folderFd, const char *from, const char *to);
};
extern TFileReplaceCalls FileReplaceCalls;

enum class TReplaceOutcome {
    Replaced,        //!< a complete new file took the name
    WrittenInPlace,  //!< the existing file was overwritten
    Failed,          //!< nothing usable was written; `error` tells why
};

/*!
  Makes the file `path` (a name as the system spells it) hold `content`.

  Normally a new file is written beside it, flushed to the disk and renamed
  over it, so the name always holds either the old or the new content. The
  new file takes the old one's owner, group and mode. Where it cannot (the
  saver may not give a file away, as in a folder shared by a group) or must
  not (the old file has further hard links), and where no new file can be
  made beside it (a read-only folder), the existing file is written in place
  instead: the content is whole before it is opened, its space is reserved
  first, and only then is it overwritten, cut to length and flushed.

  Never written through: a symbolic link, a named pipe, a device or a socket
  of that name is replaced by a new file, never opened for writing; where no
  new file can be made, the call fails. The one link taken is one that no
  one but root or the saver could have made (see AdministeredTarget): the
  file it names is replaced instead, by the same rules. A regular file that the saver may
  not write (a read-only or immutable file) is left alone and the call
  fails. Unfinished new files of earlier calls that were killed (named
  ".<name>.save-" and 8 letters or digits, beside the file) are removed;
  one that another process is still writing is left to it.
*/
TReplaceOutcome ReplaceFileContent(const QByteArray &path, QByteArrayView content, int *error = nullptr);

/*!
  The file that `path` stands for when it is a symbolic link that only root
  or the saver could have made: the link and its folder belong to root or to
  the saver, and no one else may write that folder. An administrator links a
  program's file to a place its users may write that way (a package does).
  For any other name, `path` itself: a link that someone else could have put
  there is never followed.
*/
QByteArray AdministeredTarget(const QByteArray &path);
