#include "app/DocumentTab.h"

#include "platform/TSyntaxMemo.h"

#include <QVBoxLayout>

DocumentTab::DocumentTab(QWidget* parent) : QWidget(parent), m_editor(new platform::TSyntaxMemo(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    // The editor's own change notification is the one source: a key that
    // changes nothing leaves the mark, text that arrives without a key clears it.
    connect(m_editor, &platform::TSyntaxMemo::textChanged, this, [this] { m_clean = false; });
}

DocumentTab::~DocumentTab()
{
    // The editor outlives this part of the object while the widget goes down.
    disconnect(m_editor, nullptr, this, nullptr);
}

void DocumentTab::loadFromFile(const QString& path)
{
    // Taken before reading: a change made while the file is read shows as a
    // change afterwards rather than going unnoticed.
    const platform::FileStamp stamp = platform::fileStamp(path);
    m_editor->Lines().loadFromFile(path);
    m_editor->setModified(false);
    m_clean = true;
    m_filePath = path;
    m_fileStamp = stamp;
    Q_EMIT fileRecorded();
}

void DocumentTab::saveToFile(const QString& path)
{
    m_editor->Lines().saveToFile(path);
    m_filePath = path;
    m_fileStamp = platform::fileStamp(path);
    Q_EMIT fileRecorded();
}
