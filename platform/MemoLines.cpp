#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/LargeBuffer.h"
#include "platform/TSyntaxMemoPrivate.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

int MemoLines::count() const
{
    const auto& d = *m_memo->d;
    if (d.length() == 0)
        return d.soleEmptyLine ? 1 : 0;
    return int(d.lineCount());
}

QString MemoLines::at(int index) const
{
    const auto& d = *m_memo->d;
    if (index < 0 || index >= count())
        return QString();
    return d.textRange(d.lineStart(index), d.lineEnd(index));
}

void MemoLines::set(int index, const QString& line)
{
    auto& d = *m_memo->d;
    if (index < 0 || index >= count())
        return;
    if (d.length() == 0) {
        // The one empty line; the flag stays when it stays empty.
        if (!line.isEmpty())
            d.replaceRange(0, 0, line, UndoKind::Replace);
        return;
    }
    d.replaceRange(d.lineStart(index), d.lineEnd(index), line, UndoKind::Replace);
}

void MemoLines::add(const QString& line)
{
    insert(count(), line);
}

void MemoLines::insert(int index, const QString& line)
{
    auto& d = *m_memo->d;
    const int n = count();
    index = qBound(0, index, n);
    if (n == 0) {
        if (line.isEmpty())
            d.soleEmptyLine = true;
        else
            d.replaceRange(0, 0, line, UndoKind::Replace);
    } else if (index == n) {
        const qint64 end = d.length();
        d.replaceRange(end, end, lineBreakText(d.lineBreak) + line, UndoKind::Replace);
    } else {
        const qint64 at = d.lineStart(index);
        d.replaceRange(at, at, line + lineBreakText(d.lineBreak), UndoKind::Replace);
    }
}

void MemoLines::remove(int index)
{
    auto& d = *m_memo->d;
    const int n = count();
    if (index < 0 || index >= n)
        return;
    if (n == 1) {
        d.soleEmptyLine = false;
        d.replaceRange(0, d.length(), QString(), UndoKind::Replace);
    } else if (index < n - 1) {
        d.replaceRange(d.lineStart(index), d.lineStart(index + 1), QString(), UndoKind::Replace);
    } else {
        // The last line goes with the break before it.
        d.replaceRange(d.lineEnd(index - 1), d.length(), QString(), UndoKind::Replace);
    }
}

void MemoLines::clear()
{
    setText(QString());
}

QString MemoLines::text() const
{
    const QByteArrayView bytes = utf8View();
    return bytes.isEmpty() ? QString() : TSyntaxMemo::Private::textOf(bytes);
}

void MemoLines::readText(QString& buffer) const
{
    const QByteArrayView bytes = utf8View();
    // UTF-8 never takes fewer UTF-16 units than bytes.
    const bool fresh = buffer.capacity() < bytes.size();
    buffer.resize(bytes.size());
    if (bytes.isEmpty())
        return;
    if (fresh)
        adviseHugePages(buffer.data(), bytes.size() * qsizetype(sizeof(QChar)));
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QChar* end = decoder.appendToBuffer(buffer.data(), bytes);
    buffer.resize(end - buffer.constData());
}

QByteArray MemoLines::utf8() const
{
    const QByteArrayView view = utf8View();
    if (view.isEmpty())
        return QByteArray();
    QByteArray bytes = largeBuffer(view.size());
    std::memcpy(bytes.data(), view.data(), size_t(view.size()));
    return bytes;
}

QByteArrayView MemoLines::utf8View() const
{
    const auto& d = *m_memo->d;
    const qint64 length = d.length();
    if (length == 0)
        return QByteArrayView();
    return QByteArrayView(reinterpret_cast<const char*>(d.send(QsciScintillaBase::SCI_GETCHARACTERPOINTER)), length);
}

qsizetype MemoLines::offsetOfByte(qsizetype position) const
{
    return m_memo->d->offsetOf(position);
}

qsizetype MemoLines::byteOf(qsizetype offset) const
{
    return m_memo->d->positionOf(offset);
}

void MemoLines::setText(const QString& text)
{
    auto& d = *m_memo->d;
    // The old lines are gone, so are bookmarks on them.
    for (int n = 0; n < TSyntaxMemo::BookmarkCount; ++n)
        m_memo->clearBookmark(n);
    d.soleEmptyLine = false;
    d.replaceRange(0, d.length(), text, UndoKind::Replace);
    d.toTop();
}

void MemoLines::beginUpdate()
{
    auto& d = *m_memo->d;
    if (d.updateDepth++ == 0)
        d.sci->viewport()->setUpdatesEnabled(false);
}

void MemoLines::endUpdate()
{
    auto& d = *m_memo->d;
    if (d.updateDepth == 0 || --d.updateDepth > 0)
        return;
    d.sci->viewport()->setUpdatesEnabled(true);
    d.sci->viewport()->update();
}

namespace {

constexpr qint64 ChunkSize = 1 << 20;

QString nativePath(const QString& path)
{
    return displayFileName(QDir::toNativeSeparators(path));
}

} // namespace

void MemoLines::loadFromFile(const QString& path)
{
    auto& d = *m_memo->d;
    QFile file;
    // Opened by its bytes: Qt's own decoding would miss a name that is not UTF-8.
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = qt_error_string(fd < 0 ? errno : EBADF);
        if (fd >= 0)
            ::close(fd);
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(nativePath(path), reason));
    }
    char head[4];
    const qint64 headSize = file.read(head, sizeof head);
    if (headSize < 0)
        throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(nativePath(path), file.errorString()));

    // The file goes into the control as it is read, so nothing holds a second
    // copy of a big document. Only an encoding that gives every byte back
    // unchanged on saving is taken: the one a byte order mark names, else
    // UTF-8; failing that, Windows-1252, which holds any bytes.
    const ByteOrderMark mark = detectByteOrderMark(QByteArrayView(head, headSize));
    const std::pair<TextEncoding, int> tries[] = {{mark.encoding, mark.length}, {TextEncoding::Windows1252, 0}};

    for (int n = 0; n < TSyntaxMemo::BookmarkCount; ++n)
        m_memo->clearBookmark(n);
    // Streams the file into the control in an encoding, converted to UTF-8
    // piece by piece; false when the bytes are not valid in it.
    const auto stream = [&](TextEncoding candidate, int skip) {
        if (!file.seek(skip))
            throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(nativePath(path), file.errorString()));
        ToUtf8 converter(candidate);
        QByteArray in(ChunkSize, Qt::Uninitialized);
        QByteArray out;
        out.reserve(ChunkSize * 3 / 2);
        while (true) {
            const qint64 got = file.read(in.data(), ChunkSize);
            if (got < 0)
                throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(nativePath(path), file.errorString()));
            if (got == 0)
                break;
            out.resize(0); // keeps the buffer: clear() would free it for every piece
            if (!converter.convert(QByteArrayView(in.constData(), got), out))
                return false;
            d.appendUnrecorded(out);
        }
        return converter.finish();
    };

    TextEncoding encoding = TextEncoding::Windows1252;
    try {
        for (const auto& [candidate, skip] : tries) {
            d.beginLoad(file.size());
            if (stream(candidate, skip)) {
                encoding = candidate;
                break;
            }
        }
    } catch (...) {
        // A file that fails half way leaves an empty document, not half of one.
        d.beginLoad(0);
        d.endLoad();
        throw;
    }
    d.encoding = encoding;
    d.endLoad();
    m_memo->setLineBreak(d.firstLineBreak());
    m_memo->setModified(false);
}

void MemoLines::saveToFile(const QString& path) const
{
    auto& d = *m_memo->d;
    // The control's own buffer, written piece by piece: no copy of the whole text.
    const QByteArrayView bytes = utf8View();
    const qint64 length = bytes.size();
    const char* text = bytes.data();
    const auto write = [&](TextEncoding encoding) {
        // Unbuffered, so a short write shows in the count it returns: a commit
        // does not notice that its last flush fell short and would put a cut
        // file in place of the old one.
        AtomicFile file(path);
        file.open();
        const auto put = [&](QByteArrayView bytes) { file.write(bytes); };
        put(byteOrderMark(encoding));
        QByteArray out;
        for (qint64 from = 0; from < length;) {
            qint64 to = qMin(length, from + ChunkSize);
            // Pieces end between characters.
            while (to < length && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80)
                --to;
            const QByteArrayView piece(text + from, to - from);
            if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8Bom) {
                put(piece);
            } else {
                out.resize(0); // keeps the buffer: clear() would free it for every piece
                if (!fromUtf8(piece, encoding, out))
                    return false; // the unfinished file is dropped
                put(out);
            }
            from = to;
        }
        file.commit();
        return true;
    };
    if (write(d.encoding))
        return;
    // Better a UTF-8 file than characters lost to the code page.
    write(TextEncoding::Utf8);
    d.encoding = TextEncoding::Utf8;
}

} // namespace platform
