#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "File Type Information": one file type of the Configure dialog's filters.
class TFileTypeInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFileTypeInfo(QWidget* parent = nullptr);

    QLineEdit* FileTypeEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};
