#pragma once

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

    // The tab's image index: 0 a new document, 3 a document opened from a file.
    int image() const { return m_image; }
    void setImage(int image) { m_image = image; }

private:
    platform::TSyntaxMemo* m_editor;
    bool m_clean = true;
    int m_image = 0;
};
