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

    platform::TSyntaxMemo* editor() const { return m_editor; }

    // Set: no change since the tab was created, loaded or saved.
    bool isClean() const { return m_clean; }
    void setClean(bool clean) { m_clean = clean; }

    // The tab's image index: 0 a new document, 3 a document opened from a file.
    int image() const { return m_image; }
    void setImage(int image) { m_image = image; }

private:
    platform::TSyntaxMemo* m_editor;
    bool m_clean = true;
    int m_image = 0;
};
