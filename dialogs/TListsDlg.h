#pragma once

#include "dialogs/TagDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

// The list kinds and the styles each offers.
QStringList listKinds();
QStringList listStyles(const QString& kind);

struct ListFields {
    bool ordered = true;
    QString kind = QStringLiteral("Bulleted");
    QString style;
    QString start;
    QString caption;
    QStringList rows;  // the grid's rows from the top
};

struct ListOutput {
    QString text;
    bool ordered = true;  // a style other than a numbering makes the list unordered
};

// The list: opening line, caption line (together at most 255 characters),
// one "   <LI>" line per row down to the first empty row, closing tag.
ListOutput listText(const ListFields& fields);

// Insert > Lists.
class TListsDlg : public TagDialog {
    Q_OBJECT
public:
    static constexpr int RowCount = 100;

    TListsDlg(QWidget* parent, EditorTarget target);
    ListFields fields() const;

    QComboBox* kind() const { return m_kind; }
    QComboBox* style() const { return m_style; }
    QLineEdit* start() const { return m_start; }
    QTableWidget* items() const { return m_items; }
    QRadioButton* unordered() const { return m_unordered; }

protected:
    void prepare() override;
    void apply() override;

private:
    void kindChosen(const QString& kind);

    QRadioButton* m_ordered;
    QRadioButton* m_unordered;
    QComboBox* m_kind;
    QComboBox* m_style;
    QLabel* m_styleLabel;
    QLineEdit* m_start;
    QLabel* m_startLabel;
    QLineEdit* m_caption;
    QTableWidget* m_items;
};
