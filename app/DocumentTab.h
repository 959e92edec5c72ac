#pragma once

#include "platform/FileStamp.h"

#include <QWidget>

namespace platform {
class TSyntaxMemo;
}

// One document: a tab page of PageControl1 holding its editor.
class DocumentTab : public QWidget {
    Q_OBJECT
public:
    explicit DocumentTab(QWidget* parent = nullptr);
    ~DocumentTab() override;

    platform::TSyntaxMemo* editor() const { return m_editor; }

    // Set: no change since the tab was created, loaded or saved. Every change
    // of the editor's text clears it, however it came (keys, paste, the middle
    // button, an input method, a drop, a command); loading and saving set it
    // again once they are done.
    bool isClean() const { return m_clean; }
    void setClean(bool clean) { m_clean = clean; }

    // Replaces the text with the file's as an unchanged document: Clean is set
    // and the editor's modified flag cleared. Raises FileError.
    void loadFromFile(const QString& path);
    // Writes the text to the file (the document's own file, not a copy of
    // it); the Clean mark is the caller's. Raises FileError.
    void saveToFile(const QString& path);

    // The file last loaded from or saved to (as the system spells its name,
    // see platform/FileNames.h) and its stamp at that moment, so changes made
    // by other programs can be told from the document's own. Empty and no
    // stamp while the document has no file.
    const QString& filePath() const { return m_filePath; }
    const platform::FileStamp& fileStamp() const { return m_fileStamp; }
    // The user has seen the file as it is now (and kept the document's text).
    void setFileStamp(const platform::FileStamp& stamp) { m_fileStamp = stamp; }

    // The tab's image index: 0 a new document, 3 a document opened from a file.
    int image() const { return m_image; }
    void setImage(int image) { m_image = image; }

Q_SIGNALS:
    // filePath() was set: the document was loaded from or saved to a file.
    void fileRecorded();

private:
    platform::TSyntaxMemo* m_editor;
    bool m_clean = true;
    int m_image = 0;
    QString m_filePath;
    platform::FileStamp m_fileStamp;
};
