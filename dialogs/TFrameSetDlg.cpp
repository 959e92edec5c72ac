/*
 * Builds the FrameSet dialog from two identical groups of five editable combos, one group for row
 * sizes and one for column sizes. Each combo is preloaded with frameSetSizeChoices() but starts
 * blank. fields() gathers the ten texts in position order. apply() first rewrites each combo's
 * text through frameSetSize and then hands over to TagDialog::apply.
 */
#include "dialogs/TFrameSetDlg.h"

#include "dialogs/DialogFields.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

namespace {

// Gives the label text and object-name suffix for each of the five positions; for example, prefix
// "Row" at index 1 names the combo "RowTwo".
const char* const Numbers[5] = {"One", "Two", "Three", "Four", "Five"};

QGroupBox* sizeGroup(QWidget* parent, const QString& caption, const char* prefix, std::array<QComboBox*, 5>& boxes)
{
    auto* group = new QGroupBox(caption, parent);
    // The five sizes side by side, each under its label.
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = QByteArray(prefix) + Numbers[i];
        boxes[i] = DialogFields::editableCombo(group, name.constData());
        boxes[i]->addItems(frameSetSizeChoices());
        // Index -1 and an empty edit text keep the combo blank instead of showing the first
        // choice, so an untouched position reads as an empty string in fields().
        boxes[i]->setCurrentIndex(-1);
        boxes[i]->setEditText(QString());
        grid->addWidget(DialogFields::label(QLatin1String(Numbers[i]), boxes[i]), 0, i);
        grid->addWidget(boxes[i], 1, i);
    }
    return group;
}

QStringList texts(const std::array<QComboBox*, 5>& boxes)
{
    QStringList list;
    for (const QComboBox* box : boxes)
        list << box->currentText();
    return list;
}

} // namespace

TFrameSetDlg::TFrameSetDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("FrameSet"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TFrameSetDlg"));
    auto* groups = new QVBoxLayout;
    groups->addWidget(sizeGroup(this, QStringLiteral("&Rows"), "Row", RowCombos));
    groups->addWidget(sizeGroup(this, QStringLiteral("&Columns"), "Column", ColumnCombos));
    finish(groups);
}

FrameSetFields TFrameSetDlg::fields() const
{
    return {texts(RowCombos), texts(ColumnCombos)};
}

void TFrameSetDlg::apply()
{
    // The fields show the sizes as they are written.
    for (auto* boxes : {&RowCombos, &ColumnCombos})
        for (QComboBox* box : *boxes)
            box->setEditText(frameSetSize(box->currentText()));
    // The base apply runs after the rewrite, so the combos already hold the rewritten sizes when
    // it runs.
    TagDialog::apply();
}

QString TFrameSetDlg::composedText() const
{
    return frameSetText(fields());
}
