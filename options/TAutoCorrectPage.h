#pragma once

#include "options/ConfigurePages.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The Configure dialog's "Auto Correct" page: the words typed wrongly and
// what replaces them, edited through the two fields above the grid.
class TAutoCorrectPage : public QWidget {
public:
    TAutoCorrectPage(const QString& description, QWidget* parent);

    void setRows(const QList<AutoCorrectRow>& rows);
    QList<AutoCorrectRow> rows() const;

    // "&Add" puts the fields into the first blank row (the grid grows when
    // there is none); "&Replace" into the row selected.
    void AddClick();
    void DeleteClick();

    QLineEdit* ReplaceEdit = nullptr;
    QLineEdit* WithEdit = nullptr;
    QTableWidget* AutoCorrectGrid = nullptr;
    QPushButton* AutoCorrectAdd = nullptr;
    QPushButton* AutoCorrectDelete = nullptr;

private:
    void selected();
    void fieldsChanged();
};
