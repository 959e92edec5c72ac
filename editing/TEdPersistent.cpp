#include "editing/TEdPersistent.h"

#include "editing/SearchHistory.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"

#include <QFile>
#include <QFileInfo>

TEdPersistent::TEdPersistent(const QString& path) : m_path(path) {}

void TEdPersistent::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (QFileInfo::exists(m_path)) {
        reload();
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        m_error = file.errorString();
}

void TEdPersistent::reload()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Writing would replace a file whose entries were never seen.
        m_refused = true;
        m_error = file.errorString();
        return;
    }
    // One byte past the limit tells a file too large without reading it all.
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (bytes.size() > MaxBytes) {
        m_refused = true;
        m_error = QStringLiteral("the file is larger than %1 MB, too large for a history; it is left as it is")
                      .arg(MaxBytes / (1024 * 1024));
        return;
    }
    m_lines = history::parseLines(bytes);
}

QStringList TEdPersistent::readSection(const QString& header)
{
    load();
    return history::readSection(m_lines, header);
}

bool TEdPersistent::writeSection(const QString& header, const QStringList& entries)
{
    load();
    // Another holder may have written its section since this copy was read.
    if (!m_refused && QFileInfo::exists(m_path))
        reload();
    history::writeSection(m_lines, header, entries);
    if (m_refused)
        return false;
    try {
        platform::writeFileAtomically(m_path, history::formatLines(m_lines));
    } catch (const platform::FileError& e) {
        m_error = e.message();
        return false;
    }
    m_error.clear();
    return true;
}
