#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// The question at exit: which of the changed documents to save.
class TSaveFiles : public QDialog {
    Q_OBJECT
public:
    enum Answer { Yes, No, Cancel };

    TSaveFiles(const QStringList& captions, QWidget* parent = nullptr);

    Answer answer() const { return m_answer; }
    // Per listed document, in list order: whether it is selected.
    QList<bool> selection() const;

    QListWidget* list() const { return m_list; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QListWidget* m_list;
    QPushButton* m_yes;
    QPushButton* m_no;
    QPushButton* m_cancel;
    Answer m_answer = Cancel;
};
