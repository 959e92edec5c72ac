/*
 * Builds the Tables dialog: a cell grid, a caption group, and edits for border, spacing, padding,
 * colour and width. fields() gathers everything into TableFields, and tableText turns that into
 * the table markup. The colour button fills the border colour edit from a picker. apply first
 * pushes an unfinished cell edit into the grid, then hands over to the base apply.
 */
#include "dialogs/TTableWiz.h"

#include "dialogs/ColourPicking.h"
#include "dialogs/DialogFields.h"
#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {

// Default width in pixels of every grid column.
constexpr int DefaultColumnWidth = 255;

} // namespace

TTableWiz::TTableWiz(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Tables"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TTableWiz"));

    // No items are made until a cell is typed in, so the 2,450 cells cost nothing to open.
    StringGrid1 = new QTableWidget(TableGridRows - 1, TableGridColumns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("Table cells"));
    StringGrid1->horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    // Headers that can't be clicked don't select a whole column when pressed.
    StringGrid1->horizontalHeader()->setSectionsClickable(false);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setMinimumSize(560, 220);

    auto* captionGroup = new QGroupBox(QStringLiteral(" Caption Details "), this);
    CaptionEdit = DialogFields::lineEdit(captionGroup, "CaptionEdit");
    TopRadio = DialogFields::radioButton(captionGroup, QStringLiteral("&Top"), "TopRadio");
    BottomRadio = DialogFields::radioButton(captionGroup, QStringLiteral("&Bottom"), "BottomRadio");
    // Both radios share the caption group box, so they are mutually exclusive. Top starts checked,
    // so captionAtBottom starts false.
    TopRadio->setChecked(true);
    auto* captionLayout = new QHBoxLayout(captionGroup);
    captionLayout->addWidget(DialogFields::label(QStringLiteral("Capt&ion:"), CaptionEdit));
    captionLayout->addWidget(CaptionEdit, 1);
    captionLayout->addWidget(TopRadio);
    captionLayout->addWidget(BottomRadio);

    // Two fields a row, created row by row so the tab order reads like the layout.
    auto* settings = new QGridLayout;
    // The label goes in the given column and the field in the next one, so row pairs use columns
    // 0–1 and 2–3.
    const auto place = [settings](const QString& caption, QWidget* field, int row, int column) {
        settings->addWidget(DialogFields::label(caption, field), row, column);
        settings->addWidget(field, row, column + 1);
    };
    // The member is assigned inside the call, so the label made by place already has its field as
    // buddy.
    place(QStringLiteral("Border &Width:"), BorderWidthEdit = DialogFields::lineEdit(this, "BorderWidthEdit"), 0, 0);
    place(QStringLiteral("&Border Colour:"), BorderColourEdit = DialogFields::lineEdit(this, "BorderColourEdit"), 0, 2);
    ColourBtn = new QPushButton(QStringLiteral("Colo&ur"), this);
    ColourBtn->setObjectName(QStringLiteral("ColourBtn"));
    // Column 4 on row 0 holds the colour button, beside the border colour edit.
    settings->addWidget(ColourBtn, 0, 4);
    place(QStringLiteral("Cell &Spacing:"), CellSpacingEdit = DialogFields::lineEdit(this, "CellSpacingEdit"), 1, 0);
    place(QStringLiteral("&Table Width:"), TableWidthEdit = DialogFields::lineEdit(this, "TableWidthEdit"), 1, 2);
    place(QStringLiteral("Cell &Padding:"), CellPaddingEdit = DialogFields::lineEdit(this, "CellPaddingEdit"), 2, 0);
    // Only the field columns stretch, so the edits widen while the labels keep their width.
    settings->setColumnStretch(1, 1);
    settings->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout;
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(captionGroup);
    layout->addLayout(settings);
    finish(layout);

    connect(ColourBtn, &QPushButton::clicked, this, &TTableWiz::ColourBtnClick);
}

void TTableWiz::prepare()
{
    // Starts the user typing in the top-left cell.
    StringGrid1->setCurrentCell(0, 0);
    StringGrid1->setFocus();
}

void TTableWiz::ColourBtnClick()
{
    // QColor parses names such as "red" or "#ff0000". Empty or unparsable text is invalid, so the
    // picker then opens at black.
    const QColor initial(BorderColourEdit->text());
    // An empty result means the picker was cancelled, and the edit keeps its text.
    if (const auto chosen = platform::Prompts::instance().colour(initial.isValid() ? initial : QColor(Qt::black)))
        BorderColourEdit->setText(htmlColourCode(*chosen));
}

TableFields TTableWiz::fields() const
{
    TableFields f;
    // cells gets TableGridRows entries. Entry 0 stays an empty list, and entry n is filled from
    // grid row n-1, so cells[1] is the grid's first row.
    f.cells = QList<QStringList>(TableGridRows);
    for (int row = 1; row < TableGridRows; ++row) {
        QStringList& cells = f.cells[row];
        for (int column = 0; column < TableGridColumns; ++column) {
            const QTableWidgetItem* item = StringGrid1->item(row - 1, column);
            // Cells never typed in have no item and read as empty strings, so rows 1 onward each
            // hold exactly TableGridColumns entries.
            cells << (item ? item->text() : QString());
        }
    }
    f.caption = CaptionEdit->text();
    f.captionAtBottom = BottomRadio->isChecked();
    f.borderWidth = BorderWidthEdit->text();
    f.cellSpacing = CellSpacingEdit->text();
    f.cellPadding = CellPaddingEdit->text();
    f.borderColour = BorderColourEdit->text();
    f.tableWidth = TableWidthEdit->text();
    return f;
}

void TTableWiz::apply()
{
    // A cell still being edited when OK is reached by its accelerator keeps
    // the focus; its text goes into the grid first.
    QWidget* editor = focusWidget();
    // Only an editor inside the grid's viewport is committed; focus in the caption or any other
    // edit is left alone.
    if (editor && StringGrid1->viewport()->isAncestorOf(editor))
        QMetaObject::invokeMethod(StringGrid1, "commitData", Q_ARG(QWidget*, editor));
    TagDialog::apply();
}

QString TTableWiz::composedText() const
{
    return tableText(fields());
}
