/*
 * Builds the Frames dialog. A grid holds editable source and name combos, each with a browse
 * button, plus two margin edits. Below it, a group holds three scrolling radio buttons. fields()
 * collects their current text and choice into a FrameFields, and composedText() passes that to
 * frameText. Both combos are registered with addHistory under one shared history key, each with
 * its own name passed alongside.
 */
#include "dialogs/TFrameDlg.h"

#include "dialogs/DialogFields.h"
#include "dialogs/UrlBrowse.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Shared by both combos; addHistory receives "Source" or "Name" with it.
const QString FramesHistoryKey = QStringLiteral("Combos\\Frames");

} // namespace

TFrameDlg::TFrameDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Frames"), 200, std::move(target))
{
    setObjectName(QStringLiteral("TFrameDlg"));

    auto* grid = new QGridLayout;
    SourceCombo = DialogFields::editableCombo(this, "SourceCombo");
    SourceBrowseBtn = UrlBrowse::button(QStringLiteral("&Browse..."), SourceCombo);
    grid->addWidget(DialogFields::label(QStringLiteral("&Source"), SourceCombo), 0, 0);
    grid->addWidget(SourceCombo, 0, 1);
    grid->addWidget(SourceBrowseBtn, 0, 2);

    NameCombo = DialogFields::editableCombo(this, "NameCombo");
    NameBrowseBtn = UrlBrowse::button(QStringLiteral("B&rowse..."), NameCombo);
    grid->addWidget(DialogFields::label(QStringLiteral("&Name"), NameCombo), 1, 0);
    grid->addWidget(NameCombo, 1, 1);
    grid->addWidget(NameBrowseBtn, 1, 2);

    MarginWidthEdit = DialogFields::lineEdit(this, "MarginWidthEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("Margin &Width"), MarginWidthEdit), 2, 0);
    grid->addWidget(MarginWidthEdit, 2, 1);
    MarginHeightEdit = DialogFields::lineEdit(this, "MarginHeightEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("Margin &Height"), MarginHeightEdit), 3, 0);
    grid->addWidget(MarginHeightEdit, 3, 1);
    // Only the middle column stretches, so the combos and margin edits widen with the dialog while
    // the labels and buttons keep their size.
    grid->setColumnStretch(1, 1);

    auto* scrolling = new QGroupBox(QStringLiteral("Scrolling Type"), this);
    NoRadio = DialogFields::radioButton(scrolling, QStringLiteral("N&o"), "NoRadio");
    YesRadio = DialogFields::radioButton(scrolling, QStringLiteral("&Yes"), "YesRadio");
    AutoRadio = DialogFields::radioButton(scrolling, QStringLiteral("&Auto"), "AutoRadio");
    // No starts checked, and fields() also falls back to No whenever neither Yes nor Auto is
    // checked.
    NoRadio->setChecked(true);
    auto* scrollingLayout = new QHBoxLayout(scrolling);
    scrollingLayout->addWidget(NoRadio);
    scrollingLayout->addWidget(YesRadio);
    scrollingLayout->addWidget(AutoRadio);

    auto* layout = new QVBoxLayout;
    layout->addLayout(grid);
    layout->addWidget(scrolling);
    finish(layout);

    // Registered after finish(), once the combos are placed in the installed layout.
    addHistory(SourceCombo, FramesHistoryKey, QStringLiteral("Source"));
    addHistory(NameCombo, FramesHistoryKey, QStringLiteral("Name"));
}

void TFrameDlg::prepare()
{
    SourceCombo->setFocus();
}

FrameFields TFrameDlg::fields() const
{
    FrameFields f;
    f.source = SourceCombo->currentText();
    f.name = NameCombo->currentText();
    f.marginWidth = MarginWidthEdit->text();
    f.marginHeight = MarginHeightEdit->text();
    // Yes and Auto are tested first, and any other state gives FrameScrolling::No.
    f.scrolling = YesRadio->isChecked() ? FrameScrolling::Yes
        : AutoRadio->isChecked()        ? FrameScrolling::Auto
                                        : FrameScrolling::No;
    return f;
}

QString TFrameDlg::composedText() const
{
    return frameText(fields());
}
