/*
 * Runs the Auto Correct page: a two-column table of word and replacement pairs, plus two fields
 * and Add and Delete buttons that edit it. setRows and rows move the pairs in and out as a whole;
 * rows returns every table row, blank ones included, and reads missing cells as empty strings. The
 * Add button's caption doubles as its mode. selected sets it to &Replace when the current row
 * holds a word and to &Add otherwise, and AddClick reads the caption to pick its target row. The
 * table is kept at no fewer than AutoCorrectPage::RowCount rows.
 */
#include "options/TAutoCorrectPage.h"

#include "options/DialogWidgets.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

TAutoCorrectPage::TAutoCorrectPage(const QString& description, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout;
    // pageLayout puts the description on top, and the grid is nested below it.
    pageLayout(this, description)->addLayout(grid);
    ReplaceEdit = new QLineEdit(this);
    ReplaceEdit->setObjectName(QStringLiteral("ReplaceEdit"));
    WithEdit = new QLineEdit(this);
    WithEdit->setObjectName(QStringLiteral("WithEdit"));
    auto* replaceLabel = new QLabel(QStringLiteral("&Replace:"), this);
    replaceLabel->setBuddy(ReplaceEdit);
    auto* withLabel = new QLabel(QStringLiteral("&With:"), this);
    withLabel->setBuddy(WithEdit);
    AutoCorrectGrid = new QTableWidget(AutoCorrectPage::RowCount, 2, this);
    AutoCorrectGrid->setObjectName(QStringLiteral("AutoCorrectGrid"));
    AutoCorrectGrid->horizontalHeader()->setStretchLastSection(true);
    AutoCorrectGrid->horizontalHeader()->hide();
    AutoCorrectGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AutoCorrectGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    AutoCorrectAdd = button(this, QStringLiteral("&Add"), "AutoCorrectAdd");
    AutoCorrectDelete = button(this, QStringLiteral("&Delete"), "AutoCorrectDelete");
    grid->addWidget(replaceLabel, 0, 0);
    grid->addWidget(ReplaceEdit, 0, 1);
    grid->addWidget(withLabel, 1, 0);
    grid->addWidget(WithEdit, 1, 1);
    // The table spans three grid rows, so the Add and Delete buttons stack beside its top.
    grid->addWidget(AutoCorrectGrid, 2, 0, 3, 2);
    grid->addWidget(AutoCorrectAdd, 2, 2);
    grid->addWidget(AutoCorrectDelete, 3, 2);
    // Both buttons start disabled until both fields hold text or a filled row is selected.
    AutoCorrectAdd->setEnabled(false);
    AutoCorrectDelete->setEnabled(false);

    connect(ReplaceEdit, &QLineEdit::textChanged, this, &TAutoCorrectPage::fieldsChanged);
    connect(WithEdit, &QLineEdit::textChanged, this, &TAutoCorrectPage::fieldsChanged);
    connect(AutoCorrectGrid, &QTableWidget::currentCellChanged, this, &TAutoCorrectPage::selected);
    connect(AutoCorrectAdd, &QPushButton::clicked, this, &TAutoCorrectPage::AddClick);
    connect(AutoCorrectDelete, &QPushButton::clicked, this, &TAutoCorrectPage::DeleteClick);
}

void TAutoCorrectPage::setRows(const QList<AutoCorrectRow>& rows)
{
    AutoCorrectGrid->clearContents();
    // The table never drops below RowCount rows, and a longer list grows it to fit every pair.
    AutoCorrectGrid->setRowCount(int(qMax<qsizetype>(AutoCorrectPage::RowCount, rows.size())));
    bool any = false;
    for (int row = 0; row < rows.size(); ++row) {
        AutoCorrectGrid->setItem(row, 0, new QTableWidgetItem(rows[row].first));
        AutoCorrectGrid->setItem(row, 1, new QTableWidgetItem(rows[row].second));
        // A pair counts only when its word is non-empty, so a list of blank pairs leaves the
        // buttons untouched.
        any = any || !rows[row].first.isEmpty();
    }
    if (any) {
        AutoCorrectGrid->setCurrentCell(0, 0);
        AutoCorrectDelete->setEnabled(true);
        AutoCorrectAdd->setText(QStringLiteral("&Replace"));
    }
}

QList<AutoCorrectRow> TAutoCorrectPage::rows() const
{
    QList<AutoCorrectRow> rows;
    for (int r = 0; r < AutoCorrectGrid->rowCount(); ++r) {
        const QTableWidgetItem* word = AutoCorrectGrid->item(r, 0);
        const QTableWidgetItem* with = AutoCorrectGrid->item(r, 1);
        rows.append({word ? word->text() : QString(), with ? with->text() : QString()});
    }
    return rows;
}

void TAutoCorrectPage::fieldsChanged()
{
    // Add is enabled only while both fields hold text, a rule that AddClick checks again.
    AutoCorrectAdd->setEnabled(!ReplaceEdit->text().isEmpty() && !WithEdit->text().isEmpty());
}

void TAutoCorrectPage::selected()
{
    const int row = AutoCorrectGrid->currentRow();
    const QTableWidgetItem* word = row >= 0 ? AutoCorrectGrid->item(row, 0) : nullptr;
    // A word made only of spaces counts as blank here, which gives the &Add caption and disables
    // Delete.
    const bool filled = word && !word->text().trimmed().isEmpty();
    AutoCorrectDelete->setEnabled(filled);
    AutoCorrectAdd->setText(filled ? QStringLiteral("&Replace") : QStringLiteral("&Add"));
}

void TAutoCorrectPage::AddClick()
{
    if (ReplaceEdit->text().isEmpty() || WithEdit->text().isEmpty())
        return;
    int row = -1;
    // The caption set by selected decides the mode, so the comparison must use the exact text,
    // ampersand included.
    if (AutoCorrectAdd->text() == QLatin1String("&Replace")) {
        row = AutoCorrectGrid->currentRow();
    } else {
        // firstBlankAutoCorrectRow searches the current pairs for a free row, and a negative
        // result means there is none.
        row = firstBlankAutoCorrectRow(rows());
        if (row < 0) {
            // Every row holds a word: the grid grows rather than dropping the new one.
            row = AutoCorrectGrid->rowCount();
            AutoCorrectGrid->setRowCount(row + 1);
        }
    }
    // In Replace mode with no current row, currentRow is -1 and nothing is written.
    if (row < 0)
        return;
    AutoCorrectGrid->setItem(row, 0, new QTableWidgetItem(ReplaceEdit->text()));
    AutoCorrectGrid->setItem(row, 1, new QTableWidgetItem(WithEdit->text()));
    // Re-running selected turns the caption to &Replace, because the target row now holds a word.
    selected();
}

void TAutoCorrectPage::DeleteClick()
{
    const int row = AutoCorrectGrid->currentRow();
    // Nothing is removed without a current row, or when the prompt answers No or Cancel.
    if (row < 0 || !confirmed(QStringLiteral("Are you want to delete this item?")))
        return;
    AutoCorrectGrid->removeRow(row);
    // Example: at exactly RowCount rows, deleting one leaves RowCount - 1, so a blank row is
    // appended at the end; at RowCount + 3 rows, the table just shrinks by one.
    if (AutoCorrectGrid->rowCount() < AutoCorrectPage::RowCount)
        AutoCorrectGrid->insertRow(AutoCorrectGrid->rowCount());
    // Refreshes the buttons for whichever row became current after the removal.
    selected();
}
