/*
 * Collects IMG attributes on a Standard tab and an Advanced tab and previews the named picture. A
 * press in the Name or Lowsrc field, or a pick from Browse, calls previewPicture. It numbers the
 * request, decodes and shrinks the file on a pool thread, and queues the result back to the
 * application's thread. pictureRead shows the result only if no newer request came meanwhile. It
 * fills Height and Width from the picture, or shows the read error, and then emits previewDone.
 * clearPreview also bumps the shared request number, so a read still running is dropped.
 */
#include "dialogs/TCreateImageDlg.h"

#include "app/ExceptionHandler.h"
#include "dialogs/DialogFields.h"
#include "dialogs/NumberField.h"
#include "platform/PictureReader.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QThreadPool>

namespace {

// Passed as-is to the open-file prompt in browse.
const QString ImageFilter = QStringLiteral("Image Files|*.GIF;*.JPG|All Files|*.*");
// The preview label is fixed at this many logical pixels on each side; the decode size is derived
// from its contents rect.
constexpr int PreviewSide = 160;

void addRow(QGridLayout* grid, int row, const QString& caption, QWidget* field, QWidget* button = nullptr)
{
    grid->addWidget(DialogFields::label(caption, field), row, 0);
    grid->addWidget(field, row, 1);
    if (button)
        grid->addWidget(button, row, 2);
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Without autoDefault, Enter in a field does not press a Browse button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TCreateImageDlg::TCreateImageDlg(QWidget* parent, EditorTarget target)
    : TagDialog(parent, QStringLiteral("Create Image"), 140, std::move(target))
{
    setObjectName(QStringLiteral("TCreateImageDlg"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* standard = new QWidget;
    standard->setObjectName(QStringLiteral("StandardSheet"));
    auto* grid = new QGridLayout(standard);
    NameEdit = DialogFields::lineEdit(standard, "NameEdit");
    NameEdit->setMinimumWidth(240);
    NameBrowseBtn = button(standard, QStringLiteral("&Browse"), "NameBrowseBtn");
    addRow(grid, 0, QStringLiteral("&Name:"), NameEdit, NameBrowseBtn);
    LowsrcEdit = DialogFields::lineEdit(standard, "LowsrcEdit");
    LowsrcBrowseBtn = button(standard, QStringLiteral("B&rowse"), "LowsrcBrowseBtn");
    addRow(grid, 1, QStringLiteral("&Lowsrc:"), LowsrcEdit, LowsrcBrowseBtn);
    DescriptionEdit = DialogFields::lineEdit(standard, "DescriptionEdit");
    addRow(grid, 2, QStringLiteral("&Description:"), DescriptionEdit);
    HeightEdit = new NumberField(standard, "HeightEdit");
    addRow(grid, 3, QStringLiteral("&Height:"), HeightEdit);
    WidthEdit = new NumberField(standard, "WidthEdit");
    addRow(grid, 4, QStringLiteral("&Width:"), WidthEdit);
    grid->setRowStretch(5, 1);
    PageControl1->addTab(standard, QStringLiteral("Standard"));

    auto* advanced = new QWidget;
    advanced->setObjectName(QStringLiteral("AdvancedSheet"));
    grid = new QGridLayout(advanced);
    AlignmentCombo = DialogFields::editableCombo(advanced, "AlignmentCombo");
    AlignmentCombo->addItems({QStringLiteral("top"), QStringLiteral("left"), QStringLiteral("right"),
                              QStringLiteral("texttop"), QStringLiteral("middle"), QStringLiteral("absmiddle"),
                              QStringLiteral("baseline"), QStringLiteral("bottom"), QStringLiteral("absbottom")});
    // Alignment starts blank even though the list holds values.
    AlignmentCombo->setEditText(QString());
    addRow(grid, 0, QStringLiteral("&Alignment:"), AlignmentCombo);
    BorderWidthEdit = new NumberField(advanced, "BorderWidthEdit");
    addRow(grid, 1, QStringLiteral("&Border Width:"), BorderWidthEdit);
    UseMapEdit = DialogFields::lineEdit(advanced, "UseMapEdit");
    addRow(grid, 2, QStringLiteral("&UseMap:"), UseMapEdit);
    IsMapCheck = new QCheckBox(QStringLiteral("&ISMAP"), advanced);
    IsMapCheck->setObjectName(QStringLiteral("IsMapCheck"));
    grid->addWidget(IsMapCheck, 3, 1);
    HSpaceEdit = new NumberField(advanced, "HSpaceEdit");
    addRow(grid, 4, QStringLiteral("&HSpace:"), HSpaceEdit);
    VSpaceEdit = new NumberField(advanced, "VSpaceEdit");
    addRow(grid, 5, QStringLiteral("&VSpace:"), VSpaceEdit);
    grid->setRowStretch(6, 1);
    PageControl1->addTab(advanced, QStringLiteral("Advanced"));

    PreviewImage = new QLabel(this);
    PreviewImage->setObjectName(QStringLiteral("PreviewImage"));
    PreviewImage->setAccessibleName(QStringLiteral("Preview"));
    PreviewImage->setFixedSize(PreviewSide, PreviewSide);
    PreviewImage->setFrameShape(QFrame::StyledPanel);
    PreviewImage->setAlignment(Qt::AlignCenter);
    PreviewImage->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->addWidget(PageControl1, 1);
    row->addWidget(PreviewImage, 0, Qt::AlignTop);
    finish(row);

    connect(NameBrowseBtn, &QPushButton::clicked, this, [this] { guarded(this, [this] { browse(NameEdit); }); });
    connect(LowsrcBrowseBtn, &QPushButton::clicked, this, [this] { guarded(this, [this] { browse(LowsrcEdit); }); });
    // Lets eventFilter see mouse presses in these two fields.
    NameEdit->installEventFilter(this);
    LowsrcEdit->installEventFilter(this);
    // Emptying Name and leaving the field clears the preview. Because clearPreview bumps
    // m_request, a read started for the old name is dropped when it ends.
    onLeave(NameEdit, [this] {
        if (NameEdit->text().isEmpty())
            clearPreview();
    });
}

TCreateImageDlg::~TCreateImageDlg() = default;

void TCreateImageDlg::prepare()
{
    // Every opening starts on the Standard tab.
    PageControl1->setCurrentIndex(0);
    NameEdit->setFocus();
}

ImageFields TCreateImageDlg::fields() const
{
    ImageFields f;
    f.name = NameEdit->text();
    f.lowsrc = LowsrcEdit->text();
    f.description = DescriptionEdit->text();
    f.height = HeightEdit->text();
    f.width = WidthEdit->text();
    f.alignment = AlignmentCombo->currentText();
    f.borderWidth = BorderWidthEdit->text();
    f.useMap = UseMapEdit->text();
    f.isMap = IsMapCheck->isChecked();
    f.hSpace = HSpaceEdit->text();
    f.vSpace = VSpaceEdit->text();
    return f;
}

QString TCreateImageDlg::composedText() const
{
    return imageText(fields());
}

bool TCreateImageDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A press in either field previews that field's current text. The event is still passed on, so
    // the field handles the press as usual.
    if (event->type() == QEvent::MouseButtonPress && (watched == NameEdit || watched == LowsrcEdit))
        guarded(this, [this, watched] { previewPicture(static_cast<QLineEdit*>(watched)->text()); });
    return TagDialog::eventFilter(watched, event);
}

void TCreateImageDlg::browse(QLineEdit* field)
{
    // An empty name means the prompt was cancelled; the field keeps its text.
    const QString name = platform::Prompts::instance().openFile(QStringLiteral("Open"), QString(), ImageFilter);
    if (name.isEmpty())
        return;
    field->setText(name);
    previewPicture(name);
}

void TCreateImageDlg::previewPicture(const QString& name)
{
    // Names the preview does not take return before m_request changes, so a preview already
    // running still lands.
    if (!isPreviewedPicture(name))
        return;
    // For example, request 1 is asked, then request 2. If 1 finishes last, pictureRead sees 1 != 2
    // and drops it.
    const int request = ++m_request;
    // Measured in device pixels, so at ratio 2 the picture is decoded for twice the panel's
    // logical size.
    const QSize fit = PreviewImage->contentsRect().size() * PreviewImage->devicePixelRatioF();
    // The guarded pointer lets the queued call tell whether the dialog was deleted while the file
    // was being read.
    QPointer<TCreateImageDlg> self(this);
    // Decoding a large photograph takes a while; the dialog keeps taking keys meanwhile.
    QThreadPool::globalInstance()->start([self, request, name, fit] {
        platform::Picture picture = platform::readPictureFile(name, fit);
        // Made panel-sized here too, so the dialog's thread only shows it.
        if (picture.preview.width() > fit.width() || picture.preview.height() > fit.height())
            picture.preview = picture.preview.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Queued on the application object, so the call runs on its thread even if the dialog is
        // gone. The call then checks self before use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, request, picture = std::move(picture)] {
                if (self)
                    guarded(self, [&] { self->pictureRead(request, picture); });
            },
            Qt::QueuedConnection);
    });
}

void TCreateImageDlg::pictureRead(int request, const platform::Picture& picture)
{
    // Stale results from earlier requests, or from before a clearPreview, stop here without
    // touching the label or signalling.
    if (request != m_request)
        return;
    if (!picture.error.isEmpty()) {
        PreviewImage->clear();
        PreviewImage->setText(picture.error);
    } else {
        // The fit is measured again here. A preview already at the size scaled() would give is
        // used as it is; otherwise it is scaled again to fit.
        const QSize fit = PreviewImage->contentsRect().size() * devicePixelRatioF();
        QPixmap pixmap = QPixmap::fromImage(picture.preview.size() == picture.preview.size().scaled(fit, Qt::KeepAspectRatio)
                                                ? picture.preview
                                                : picture.preview.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // Marking the ratio makes the pixmap draw at logical size instead of at double size on
        // high-density screens.
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        PreviewImage->setPixmap(pixmap);
        // Height and Width come from the full picture size, not the preview, and overwrite
        // whatever was typed.
        HeightEdit->setText(QString::number(picture.size.height()));
        WidthEdit->setText(QString::number(picture.size.width()));
    }
    // Emitted after both a shown picture and a shown error, but never for a dropped request.
    Q_EMIT previewDone();
}

void TCreateImageDlg::clearPreview()
{
    // Bumps the number without starting a read, so any read in flight is discarded.
    ++m_request;
    PreviewImage->clear();
}
