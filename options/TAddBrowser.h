#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Add Web Browser": a browser's description and program, for the Configure
// dialog's browser list (also used to edit a row).
class TAddBrowser : public QDialog {
    Q_OBJECT
public:
    explicit TAddBrowser(QWidget* parent = nullptr);

    QLineEdit* DescriptionEdit = nullptr;
    QLineEdit* LocationEdit = nullptr;
    QPushButton* BrowseBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void browse();
};
