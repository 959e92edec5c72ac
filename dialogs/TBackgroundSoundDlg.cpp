/*
 * Builds the Background Sound dialog: a clip path with a file browser, a loop count with an
 * infinite switch, and a Sample button that plays the clip in a modal preview. backgroundSoundText
 * turns the values from fields() into the tag. Both button handlers run through guarded.
 */
#include "dialogs/TBackgroundSoundDlg.h"

#include "app/ExceptionHandler.h"
#include "dialogs/DialogFields.h"
#include "dialogs/NumberField.h"
#include "dialogs/TWavPreview.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

TBackgroundSoundDlg::TBackgroundSoundDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Backgound Sound"), 100, std::move(target))
{
    setObjectName(QStringLiteral("TBackgroundSoundDlg"));
    setFocusEditorAfter(true);
    auto* grid = new QGridLayout;
    ClipEdit = DialogFields::lineEdit(this, "ClipEdit");
    ClipEdit->setMinimumWidth(260);
    BrowseBtn = new QPushButton(QStringLiteral("&Browse..."), this);
    BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    // Without auto-default, pressing Enter in the dialog never falls to this button.
    BrowseBtn->setAutoDefault(false);
    grid->addWidget(DialogFields::label(QStringLiteral("S&ound Clip"), ClipEdit), 0, 0);
    grid->addWidget(ClipEdit, 0, 1, 1, 2);
    grid->addWidget(BrowseBtn, 0, 3);
    LoopEdit = new NumberField(this, "LoopEdit");
    InfiniteCheck = new QCheckBox(QStringLiteral("&Infinite Loop"), this);
    InfiniteCheck->setObjectName(QStringLiteral("InfiniteCheck"));
    grid->addWidget(DialogFields::label(QStringLiteral("&Loop"), LoopEdit), 1, 0);
    grid->addWidget(LoopEdit, 1, 1);
    grid->addWidget(InfiniteCheck, 1, 2);
    SampleBtn = new QPushButton(QStringLiteral("&Sample..."), this);
    SampleBtn->setObjectName(QStringLiteral("SampleBtn"));
    SampleBtn->setAutoDefault(false);
    grid->addWidget(SampleBtn, 1, 3);
    grid->setColumnStretch(2, 1);
    finish(grid);

    // Ticking Infinite only disables the loop field; fields() still reports its text along with
    // the flag.
    connect(InfiniteCheck, &QCheckBox::toggled, LoopEdit, [this](bool on) { LoopEdit->setEnabled(!on); });
    // Sample follows the clip field and is disabled whenever its text becomes empty.
    connect(ClipEdit, &QLineEdit::textChanged, SampleBtn,
            [this](const QString& clip) { SampleBtn->setEnabled(!clip.isEmpty()); });
    connect(BrowseBtn, &QPushButton::clicked, this, [this] { guarded(this, [this] { BrowseBtnClick(); }); });
    connect(SampleBtn, &QPushButton::clicked, this, [this] { guarded(this, [this] { SampleBtnClick(); }); });
}

void TBackgroundSoundDlg::prepare()
{
    ClipEdit->setFocus();
}

BackgroundSoundFields TBackgroundSoundDlg::fields() const
{
    return {ClipEdit->text(), LoopEdit->text(), InfiniteCheck->isChecked()};
}

QString TBackgroundSoundDlg::composedText() const
{
    return backgroundSoundText(fields());
}

QUrl TBackgroundSoundDlg::clipSource(const QString& clip)
{
    static const QRegularExpression address(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    if (address.match(clip).hasMatch())
        return QUrl(clip);
    // Relative paths resolve against the process's current folder, so "a.wav" becomes that
    // folder's a.wav.
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(clip));
}

void TBackgroundSoundDlg::BrowseBtnClick()
{
    const QString name = platform::Prompts::instance().openFile(
        QStringLiteral("Open"), QString(), QStringLiteral("WAV Files (*.WAV)|*.WAV|All Files (*.*)|*.*"));
    // A cancelled prompt returns empty and leaves the field as it was.
    if (!name.isEmpty())
        ClipEdit->setText(name);
}

void TBackgroundSoundDlg::SampleBtnClick()
{
    TWavPreview preview(this, clipSource(ClipEdit->text()));
    preview.exec();
}
