#pragma once

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;
class QRadioButton;
class TMainForm;
class TJavaScriptPreview;

// "JavaScripts": the library of ready-made scripts. "&Preview..." shows the
// selected script in the preview window; "&Next >>" puts it into the active
// document (a new one when none is open) as one undo step and closes.
class TJavaScripts : public QDialog {
    Q_OBJECT
public:
    explicit TJavaScripts(TMainForm& form);

    QListWidget* scripts() const { return m_scripts; }
    QRadioButton* wholePage() const { return m_wholePage; }
    QRadioButton* separateFrame() const { return m_separateFrame; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }
    QPushButton* previewButton() const { return m_preview; }

    void PreviewClick();
    void NextClick();

    // Shows the preview window; the default runs it modally. Tests watch it.
    static void setPreviewPresenter(std::function<void(TJavaScriptPreview&)> presenter);

private:
    void updateButtons();

    TMainForm& m_form;
    QListWidget* m_scripts;
    QRadioButton* m_wholePage;
    QRadioButton* m_separateFrame;
    QPushButton* m_next;
    QPushButton* m_cancel;
    QPushButton* m_help;
    QPushButton* m_preview;
};
