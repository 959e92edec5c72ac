/*
 * Builds the Marquee dialog as a grid of text, colour, alignment, motion, size, spacing and repeat
 * fields, and turns their contents into marquee markup. The constructor lays the fields out two to
 * a row through place. fields() reads every widget into one MarqueeFields, and composedText hands
 * that to marqueeText. The Infinite box disables the Loop field while it is ticked, and the dialog
 * opens with it ticked.
 */
#include "dialogs/TMarqueeDlg.h"

#include "dialogs/ColourSwatches.h"
#include "dialogs/DialogFields.h"
#include "dialogs/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Makes an editable combo that offers the entries but starts with empty edit text, so nothing is
// chosen until the user picks or types a value; a minimum contents length of 12 characters keeps
// the box wide enough to show them.
QComboBox* choices(QWidget* parent, const char* name, const QStringList& entries)
{
    QComboBox* box = DialogFields::editableCombo(parent, name);
    box->setMinimumContentsLength(12);
    box->addItems(entries);
    box->setEditText(QString());
    return box;
}

// Two fields to a row, each after its label.
void place(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field)
{
    // Each logical column takes two grid columns: the label sits at 2 * column and the field at 2
    // * column + 1. For example, column 1 uses grid columns 2 and 3.
    grid->addWidget(DialogFields::label(caption, field), row, 2 * column);
    grid->addWidget(field, row, 2 * column + 1);
}

} // namespace

TMarqueeDlg::TMarqueeDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Marquee"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TMarqueeDlg"));
    auto* grid = new QGridLayout;
    TextEdit = DialogFields::lineEdit(this, "TextEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("&Text:"), TextEdit), 0, 0);
    // The text field spans grid columns 1 to 3, so it reaches across both field columns of the
    // rows below.
    grid->addWidget(TextEdit, 0, 1, 1, 3);

    BackgroundCombo = ColourSwatches::list(this, "BackgroundCombo");
    place(grid, 1, 0, QStringLiteral("&Background:"), BackgroundCombo);
    AlignCombo = choices(this, "AlignCombo", {QStringLiteral("BOTTOM"), QStringLiteral("MIDDLE"), QStringLiteral("TOP")});
    place(grid, 1, 1, QStringLiteral("&Align:"), AlignCombo);
    BehaviorCombo = choices(this, "BehaviorCombo",
                            {QStringLiteral("ALTERNATIVE"), QStringLiteral("SCROLL"), QStringLiteral("SLIDE")});
    place(grid, 2, 0, QStringLiteral("B&ehavior:"), BehaviorCombo);
    DirectionCombo = choices(this, "DirectionCombo", {QStringLiteral("LEFT"), QStringLiteral("RIGHT")});
    place(grid, 2, 1, QStringLiteral("&Direction:"), DirectionCombo);
    HeightCombo = choices(this, "HeightCombo", marqueeSizeChoices());
    place(grid, 3, 0, QStringLiteral("&Height:"), HeightCombo);
    WidthCombo = choices(this, "WidthCombo", marqueeSizeChoices());
    place(grid, 3, 1, QStringLiteral("&Width:"), WidthCombo);
    ScrollAmountEdit = new NumberField(this, "ScrollAmountEdit");
    place(grid, 4, 0, QStringLiteral("&Scroll Amount"), ScrollAmountEdit);
    ScrollDelayEdit = new NumberField(this, "ScrollDelayEdit");
    place(grid, 4, 1, QStringLiteral("S&croll Delay:"), ScrollDelayEdit);
    HSpaceEdit = new NumberField(this, "HSpaceEdit");
    place(grid, 5, 0, QStringLiteral("HS&pace:"), HSpaceEdit);
    VSpaceEdit = new NumberField(this, "VSpaceEdit");
    place(grid, 5, 1, QStringLiteral("&VSpace:"), VSpaceEdit);
    LoopEdit = new NumberField(this, "LoopEdit");
    place(grid, 6, 0, QStringLiteral("&Loop:"), LoopEdit);
    InfiniteCheck = new QCheckBox(QStringLiteral("&Infinite"), this);
    InfiniteCheck->setObjectName(QStringLiteral("InfiniteCheck"));
    // Grid column 3 is the field slot of the second pair, so the box lines up under Width, Scroll
    // Delay and VSpace.
    grid->addWidget(InfiniteCheck, 6, 3);
    // Only the two field columns stretch; the label columns keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    finish(grid);

    // The connection is made before the box is ticked, so the toggled signal from setChecked(true)
    // already disables Loop. In the reverse order, Loop would stay enabled while Infinite shows
    // ticked.
    connect(InfiniteCheck, &QCheckBox::toggled, LoopEdit, [this](bool on) { LoopEdit->setEnabled(!on); });
    InfiniteCheck->setChecked(true);
}

void TMarqueeDlg::prepare()
{
    TextEdit->setFocus();
}

// Editable combos report whatever is typed or chosen, which is empty when untouched. Loop is read
// even when Infinite is ticked, and both values are passed on.
MarqueeFields TMarqueeDlg::fields() const
{
    MarqueeFields f;
    f.text = TextEdit->text();
    f.background = ColourSwatches::chosenName(BackgroundCombo);
    f.align = AlignCombo->currentText();
    f.behavior = BehaviorCombo->currentText();
    f.direction = DirectionCombo->currentText();
    f.height = HeightCombo->currentText();
    f.width = WidthCombo->currentText();
    f.scrollAmount = ScrollAmountEdit->text();
    f.scrollDelay = ScrollDelayEdit->text();
    f.hSpace = HSpaceEdit->text();
    f.vSpace = VSpaceEdit->text();
    f.loop = LoopEdit->text();
    f.infinite = InfiniteCheck->isChecked();
    return f;
}

QString TMarqueeDlg::composedText() const
{
    return marqueeText(fields());
}
