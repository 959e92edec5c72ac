#pragma once

#include "dialogs/TagDialog.h"

class QComboBox;
class QLineEdit;

struct TextAreaFields {
    QString name;
    QString rows;
    QString columns;
    QString wrap;
};
// "<TEXTAREA NAME=\"..\" ROWS=.. COLS=.. WRAP=..></TEXTAREA>"; WRAP is
// written even when empty.
QString textAreaText(const TextAreaFields& fields);

// Insert > Forms > Text Area.
class TTextAreaDlg : public TagDialog {
    Q_OBJECT
public:
    TTextAreaDlg(QWidget* parent, EditorTarget target);
    TextAreaFields fields() const;

protected:
    void prepare() override;
    QString composedText() const override { return textAreaText(fields()); }

private:
    QLineEdit* m_name;
    QLineEdit* m_rows;
    QLineEdit* m_columns;
    QComboBox* m_wrap;
};
