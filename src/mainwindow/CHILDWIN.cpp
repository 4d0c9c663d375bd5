#include "mainwindow/CHILDWIN.h"

#include "actions/ShortCutDispatcher.h"
#include "controls/Memo.h"
#include "shell/Trace.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(TMDIChild::MaxTextSize >= 64LL * 1024 * 1024, "the editor takes texts of at least 64 MiB");

namespace {

// Windows-1252 for 0x80..0x9F; the five bytes it leaves undefined keep their Latin-1 code points.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

QString DecodeCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? Cp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

// CR LF and a lone CR become LF, in one pass over the text.
void UnifyLineEnds(QString &text)
{
    const qsizetype firstCr = text.indexOf(QLatin1Char('\r'));
    if (firstCr < 0)
        return;
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    const char16_t *in = data + firstCr;
    const char16_t *end = data + text.size();
    char16_t *out = data + firstCr;
    while (in != end) {
        const char16_t c = *in++;
        if (c == u'\r') {
            *out++ = u'\n';
            if (in != end && *in == u'\n')
                ++in;
        } else {
            *out++ = c;
        }
    }
    text.truncate(out - data);
}

} // namespace

QString DecodeDocumentText(const QByteArray &bytes)
{
    static constexpr char Bom[] = "\xEF\xBB\xBF";
    const bool hasBom = bytes.startsWith(QByteArrayView(Bom, 3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(hasBom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes));
    if (utf8.hasError())
        text = DecodeCp1252(bytes);
    UnifyLineEnds(text);
    return text;
}

TMDIChild::TMDIChild(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MDIChild"));
    setWindowTitle(QStringLiteral("MDI Child"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    layout->addWidget(Memo1);
    resize(282, 180);
    if (lcDocuments().isDebugEnabled()) {
        auto trace = [this](const char *what) {
            qCDebug(lcDocuments, "%s: %s, %lld characters, caret at %lld", qUtf8Printable(windowTitle()), what,
                    qlonglong(Memo1->Length()), qlonglong(Memo1->CaretPosition()));
        };
        connect(Memo1, &TMemo::textChanged, this, [trace] { trace("text changed"); });
        connect(Memo1, &TMemo::cursorPositionChanged, this, [trace] { trace("caret moved"); });
    }
    // A document window has no managers of its own: its keys go on to the main window's.
    TShortCutDispatcher::Instance().RegisterForm(this, {});
}

TMDIChild::~TMDIChild() = default;

namespace {
QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

QString TMDIChild::LoadFile(const QString &fileName)
{
    // Only a regular file is a document. A directory, a pipe, a socket or a device (also behind a
    // link) counts as no file: it is never opened, so nothing blocks on it or reads it without end.
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status;
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const QString shownPath = QFileInfo(fileName).absoluteFilePath();
    // Non-blocking, and checked again once open: the name may have been replaced in between.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("Cannot open file \"%1\". %2").arg(shownPath, SystemError(errno));
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    if (status.st_size > MaxTextSize)
        return QStringLiteral("Text exceeds memo capacity");  // refused before anything is read

    // The size read may change while reading: read to the end, never past the capacity.
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > MaxTextSize)
                return QStringLiteral("Text exceeds memo capacity");
            bytes.resize(qMin<qsizetype>(bytes.size() + 65536, MaxTextSize + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return QStringLiteral("Cannot read file \"%1\". %2").arg(shownPath, SystemError(errno));
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    QString text = DecodeDocumentText(bytes);
    bytes = QByteArray();  // only one copy of the text besides the editor's
    Memo1->SetText(std::move(text));
    return {};
}
