#include "platform/Error.h"
#include "platform/TSyntaxMemoPrivate.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    const auto& d = *m_memo->d;
    const qint64 length = d.length();
    if (length == 0)
        return QString();
    const auto* bytes = reinterpret_cast<const char*>(d.send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(bytes, length);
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

void MemoLines::loadFromFile(const QString& path)
{
    auto& d = *m_memo->d;
    // Everything is read before the editor changes, so a failure leaves the document as it was.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const DecodedText decoded = decodeText(bytes);

    for (int n = 0; n < TSyntaxMemo::BookmarkCount; ++n)
        m_memo->clearBookmark(n);
    d.encoding = decoded.encoding;
    m_memo->setLineBreak(detectLineBreak(decoded.text));
    d.setTextUnrecorded(decoded.text);
    m_memo->setModified(false);
}

void MemoLines::saveToFile(const QString& path) const
{
    auto& d = *m_memo->d;
    const QString content = text();
    TextEncoding encoding = d.encoding;
    std::optional<QByteArray> bytes = encodeText(content, encoding);
    if (!bytes) {
        // Better a UTF-8 file than characters lost to the code page.
        encoding = TextEncoding::Utf8;
        bytes = content.toUtf8();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    if (file.write(*bytes) != bytes->size() || !file.commit())
        throw FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    d.encoding = encoding;
}

} // namespace platform
