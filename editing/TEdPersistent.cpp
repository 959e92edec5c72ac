#include "editing/TEdPersistent.h"

#include "editing/SearchHistory.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"

#include <QFile>
#include <QFileInfo>

TEdPersistent::TEdPersistent(const QString& path) : m_path(path)
{
    if (QFileInfo::exists(path)) {
        reload();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        m_error = file.errorString();
}

void TEdPersistent::reload()
{
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly))
        m_lines = history::parseLines(file.readAll());
}

QStringList TEdPersistent::readSection(const QString& header) const
{
    return history::readSection(m_lines, header);
}

bool TEdPersistent::writeSection(const QString& header, const QStringList& entries)
{
    // Another holder may have written its section since this copy was read.
    if (QFileInfo::exists(m_path))
        reload();
    history::writeSection(m_lines, header, entries);
    try {
        platform::writeFileAtomically(m_path, history::formatLines(m_lines));
    } catch (const platform::FileError& e) {
        m_error = e.message();
        return false;
    }
    m_error.clear();
    return true;
}
