#include "actions/FileReplace.h"

#include <QList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

TFileReplaceCalls FileReplaceCalls = {
    ::write,
    ::fsync,
    [](int folderFd, const char *from, const char *to) { return ::renameat(folderFd, from, folderFd, to); },
};

namespace {

constexpr int kTempLetters = 8;

//! A file descriptor, closed when it goes.
class TFd
{
public:
    explicit TFd(int fd = -1) : m_fd(fd) {}
    TFd(TFd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    TFd &operator=(TFd &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~TFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    //! Closes now; false with errno set when the close reports a lost write.
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

//! All of `content` from the current position; false with errno set when it cannot be written.
bool WriteAll(int fd, QByteArrayView content)
{
    const char *p = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = FileReplaceCalls.Write(fd, p, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        p += written;
        left -= written;
    }
    return true;
}

//! The name that new files for `name` start with.
QByteArray TempPrefix(const QByteArray &name)
{
    return '.' + name + ".save-";
}

bool IsTempName(QByteArrayView entry, const QByteArray &prefix)
{
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + kTempLetters)
        return false;
    for (char c : entry.sliced(prefix.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

QByteArray RandomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kTempLetters];
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != ssize_t(sizeof bytes)) {
        // Only very early in a boot is there no randomness; a clash is retried anyway.
        static unsigned counter = 0;
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long mix = (unsigned long long)now.tv_nsec * 2654435761u ^ (unsigned long long)::getpid() << 20 ^ ++counter;
        for (unsigned char &b : bytes) {
            b = static_cast<unsigned char>(mix);
            mix = mix >> 8 | mix << 56;
            mix *= 6364136223846793005ull;
        }
    }
    QByteArray text(kTempLetters, Qt::Uninitialized);
    for (int i = 0; i < kTempLetters; ++i)
        text[i] = letters[bytes[i] % (sizeof letters - 1)];
    return text;
}

/*!
  Removes the new files that killed saves left behind: regular files of the
  pattern that no process holds locked (a save in progress locks its own).
*/
void RemoveLeftovers(int folder, const QByteArray &prefix)
{
    const int listFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir))
        if (IsTempName(QByteArrayView(entry->d_name), prefix))
            names.append(QByteArray(entry->d_name));
    ::closedir(dir);
    for (const QByteArray &name : std::as_const(names)) {
        const TFd fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened, named;
        if (!fd.valid() || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)
            || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named))
            ::unlinkat(folder, name.constData(), 0);
    }
}

/*!
  Makes a new file beside the old one, locked for as long as it is open: a
  cleaner of leftovers leaves it alone, and one that took the name away in
  the moment before the lock is noticed here.
*/
TFd CreateTemp(int folder, const QByteArray &prefix, QByteArray *tempName, int *error)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = prefix + RandomLetters();
        TFd fd(::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd.valid()) {
            if (errno == EEXIST)
                continue;
            *error = errno;
            return TFd();
        }
        const bool locked = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno == EWOULDBLOCK)
            continue;  // a cleaner has it and removes it
        // Where the file system has no locks, the name check alone stands.
        struct stat opened, named;
        if (::fstat(fd.get(), &opened) == 0 && ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && SameFile(opened, named)) {
            *tempName = name;
            return fd;
        }
    }
    *error = EEXIST;
    return TFd();
}

//! Gives a new file the old one's owner, group and mode; false when it cannot have them all.
bool Carry(int fd, const struct stat &old)
{
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0)
        return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == (old.st_mode & 07777);
}

TReplaceOutcome Fail(int *error, int why)
{
    if (error)
        *error = why;
    return TReplaceOutcome::Failed;
}

TReplaceOutcome WriteInPlace(int folder, const QByteArray &name, QByteArrayView content, int *error)
{
    // Not following a link, and not waiting for a reader should a pipe have taken the name meanwhile.
    TFd fd(::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened;
    if (!fd.valid() || ::fstat(fd.get(), &opened) != 0)
        return Fail(error, errno);
    if (!S_ISREG(opened.st_mode))
        return Fail(error, EPERM);
    // The space first: a full disk shows while the old content is still whole.
    if (!content.isEmpty() && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(content.size())) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS)
        return Fail(error, errno);
    if (!WriteAll(fd.get(), content) || ::ftruncate(fd.get(), off_t(content.size())) != 0
        || FileReplaceCalls.Sync(fd.get()) != 0 || !fd.Close())
        return Fail(error, errno);
    return TReplaceOutcome::WrittenInPlace;
}

//! The folder part of a path and its last name.
std::pair<QByteArray, QByteArray> SplitPath(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return {slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

bool OwnedByRootOrMe(const struct stat &s)
{
    return s.st_uid == 0 || s.st_uid == ::geteuid();
}

} // namespace

QByteArray AdministeredTarget(const QByteArray &path)
{
    const auto [folderPath, name] = SplitPath(path);
    struct stat link, folder;
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode) || ::stat(folderPath.constData(), &folder) != 0)
        return path;
    if (!OwnedByRootOrMe(link) || !OwnedByRootOrMe(folder) || (folder.st_mode & (S_IWGRP | S_IWOTH)))
        return path;
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return path;
    target.truncate(length);
    return target.startsWith('/') ? target : folderPath + '/' + target;
}

TReplaceOutcome ReplaceFileContent(const QByteArray &given, QByteArrayView content, int *error)
{
    if (error)
        *error = 0;
    // One administered link is followed; whatever stands at its end is treated as any other name.
    const QByteArray path = AdministeredTarget(given);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return Fail(error, EISDIR);
    // A folder the saver may enter but not list still takes a new file.
    TFd folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        folder = TFd(::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return Fail(error, errno);
    const QByteArray prefix = TempPrefix(name);
    RemoveLeftovers(folder.get(), prefix);

    struct stat old;
    const bool exists = ::fstatat(folder.get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return Fail(error, errno);
    if (exists && S_ISDIR(old.st_mode))
        return Fail(error, EISDIR);
    const bool regular = exists && S_ISREG(old.st_mode);
    // A file the saver may not write is kept as it is, not replaced by one it may.
    if (regular && ::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0)
        return Fail(error, errno);

    QByteArray tempName;
    int createError = 0;
    TFd temp = CreateTemp(folder.get(), prefix, &tempName, &createError);
    if (!temp.valid())
        return regular ? WriteInPlace(folder.get(), name, content, error) : Fail(error, createError);
    auto dropTemp = [&] {
        const int why = errno;
        ::unlinkat(folder.get(), tempName.constData(), 0);
        temp = TFd();
        errno = why;
    };
    // Several names of one file each show the new content only when it is written in place.
    if (regular && (old.st_nlink != 1 || !Carry(temp.get(), old))) {
        dropTemp();
        return WriteInPlace(folder.get(), name, content, error);
    }
    // The new file stays open (and locked) until it has its name.
    if (!WriteAll(temp.get(), content) || FileReplaceCalls.Sync(temp.get()) != 0
        || FileReplaceCalls.Commit(folder.get(), tempName.constData(), name.constData()) != 0) {
        const int why = errno;
        dropTemp();
        return Fail(error, why);
    }
    // Makes the new name last; the file itself is complete on the disk either way.
    ::fsync(folder.get());
    return TReplaceOutcome::Replaced;
}
