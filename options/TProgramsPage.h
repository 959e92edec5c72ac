#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The Configure dialog's "Programs" page: the outside programs the editor
// starts, each a program file with a button to pick it.
class TProgramsPage : public QWidget {
public:
    TProgramsPage(const QString& description, QWidget* parent);

    QLineEdit* CssEditorEdit = nullptr;
    QPushButton* CssEditorBrowse = nullptr;
    QLineEdit* TerminalEdit = nullptr;
    QPushButton* TerminalBrowse = nullptr;
};
