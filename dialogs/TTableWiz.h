#pragma once

#include "dialogs/TableText.h"
#include "dialogs/TagDialog.h"

class QLineEdit;
class QRadioButton;
class QTableWidget;

// "Tables": a grid of cells typed by the user becomes a whole HTML table.
class TTableWiz : public TagDialog {
    Q_OBJECT
public:
    TTableWiz(QWidget* parent, EditorTarget target);

    TableFields fields() const;

    // Grid rows 1 to 49; the header strip above them stands for the fixed row 0.
    QTableWidget* StringGrid1 = nullptr;
    QLineEdit* CaptionEdit = nullptr;
    QRadioButton* TopRadio = nullptr;
    QRadioButton* BottomRadio = nullptr;
    QLineEdit* BorderWidthEdit = nullptr;
    QLineEdit* CellSpacingEdit = nullptr;
    QLineEdit* CellPaddingEdit = nullptr;
    QLineEdit* BorderColourEdit = nullptr;
    QPushButton* ColourBtn = nullptr;
    QLineEdit* TableWidthEdit = nullptr;

protected:
    void prepare() override;
    QString composedText() const override;
    void apply() override;

private:
    void ColourBtnClick();
};
