/*
 * Builds the RealAudio dialog: a file field with a browse button, width and height, a grid of one
 * checkbox per player control, and an auto-start box. fields() copies all of these into
 * RealAudioFields, and composedText turns that into text through realAudioText. The checkboxes are
 * indexed the same way as RealAudioControls and the controls array of the fields.
 */
#include "dialogs/TRealAudioDlg.h"

#include "dialogs/DialogFields.h"
#include "dialogs/NumberField.h"
#include "dialogs/UrlBrowse.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Captions are listed in the same order as RealAudioControls, so index i labels and names the same
// control. The array size ties the caption count to RealAudioControlCount.
const char* const ControlCaptions[RealAudioControlCount] = {
    "&Default",      "&Control Panel", "&Info Volume Panel", "Info &Panel",    "&Status Bar",     "Pl&ay Button",
    "S&top Button",  "&Volume Slider", "P&osition Slider",   "Stat&us Field",  "Positio&n Field", "Image &Window"};

} // namespace

TRealAudioDlg::TRealAudioDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("RealAudio"), HelpIndex, std::move(target))
{
    setObjectName(QStringLiteral("TRealAudioDlg"));
    auto* grid = new QGridLayout;
    FileEdit = DialogFields::lineEdit(this, "FileEdit");
    FileEdit->setMinimumWidth(260);
    // The browse button is built around FileEdit, the field it serves.
    BrowseBtn = UrlBrowse::button(QStringLiteral("&Browse"), FileEdit);
    BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    grid->addWidget(DialogFields::label(QStringLiteral("&File:"), FileEdit), 0, 0);
    grid->addWidget(FileEdit, 0, 1);
    grid->addWidget(BrowseBtn, 0, 2);
    WidthEdit = new NumberField(this, "WidthEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("Wi&dth:"), WidthEdit), 1, 0);
    grid->addWidget(WidthEdit, 1, 1, Qt::AlignLeft);
    HeightEdit = new NumberField(this, "HeightEdit");
    grid->addWidget(DialogFields::label(QStringLiteral("&Height:"), HeightEdit), 2, 0);
    grid->addWidget(HeightEdit, 2, 1, Qt::AlignLeft);

    auto* controls = new QGroupBox(QStringLiteral(" Controls "), this);
    controls->setObjectName(QStringLiteral("ControlsBox"));
    auto* boxes = new QGridLayout(controls);
    // Controls are laid three to a row, at row i / 3 and column i % 3. For example, control 7
    // lands at row 2, column 1, and twelve controls fill four rows.
    for (int i = 0; i < RealAudioControlCount; ++i) {
        ControlChecks[i] = new QCheckBox(QLatin1String(ControlCaptions[i]), controls);
        ControlChecks[i]->setObjectName(QStringLiteral("Control") + QLatin1String(RealAudioControls[i]));
        boxes->addWidget(ControlChecks[i], i / 3, i % 3);
    }
    AutoStartCheck = new QCheckBox(QStringLiteral("Auto sta&rt"), this);
    AutoStartCheck->setObjectName(QStringLiteral("AutoStartCheck"));

    auto* layout = new QVBoxLayout;
    layout->addLayout(grid);
    layout->addWidget(controls);
    layout->addWidget(AutoStartCheck);
    finish(layout);
}

void TRealAudioDlg::prepare()
{
    FileEdit->setFocus();
}

RealAudioFields TRealAudioDlg::fields() const
{
    RealAudioFields f;
    f.file = FileEdit->text();
    f.width = WidthEdit->text();
    f.height = HeightEdit->text();
    // Each tick goes to the same index of f.controls, keeping the control order.
    for (int i = 0; i < RealAudioControlCount; ++i)
        f.controls[i] = ControlChecks[i]->isChecked();
    f.autoStart = AutoStartCheck->isChecked();
    return f;
}

QString TRealAudioDlg::composedText() const
{
    return realAudioText(fields());
}
