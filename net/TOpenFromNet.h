#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class TMainForm;

// "Open from the Net": an address, typed or picked from the recent web
// pages, fetched and opened as a document.
class TOpenFromNet : public QDialog {
    Q_OBJECT
public:
    explicit TOpenFromNet(TMainForm& form);

    QComboBox* ComboBox1 = nullptr; // "&URL"
    QPushButton* BrowseBtn = nullptr;
    QPushButton* OpenBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    // Fills the list from the recent web pages and empties the field.
    void FormActivate();
    void OpenBtnClick();

private:
    // Leaving the field adds its text to the list unless listed in any case.
    void ComboBox1Exit();

    TMainForm& m_form;
};
