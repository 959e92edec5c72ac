#pragma once

#include "dialogs/TagDialog.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

struct SelectFormsFields {
    QString name;
    QString size;
    bool multiple = false;
    QStringList rows;  // the grid's rows from the top
};
// "<SELECT NAME=\"..\" SIZE=.. " + "MULTIPLE" when ticked + ">" CR LF, one
// "<OPTION> " line per row down to the first empty row, "</SELECT>".
QString selectFormsText(const SelectFormsFields& fields);

// Insert > Forms > Select.
class TSelectFormsDlg : public TagDialog {
    Q_OBJECT
public:
    static constexpr int RowCount = 100;
    static constexpr int SizeLimit = 255;

    TSelectFormsDlg(QWidget* parent, EditorTarget target);
    SelectFormsFields fields() const;
    QTableWidget* options() const { return m_options; }

protected:
    void prepare() override;
    void apply() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_size;
    QCheckBox* m_multiple;
    QTableWidget* m_options;
};
