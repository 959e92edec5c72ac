/*
 * Builds the pages that the Personal and Business web page wizards share, and gathers their
 * answers. Each add...Page call creates the page's controls, stores them in the public pointer
 * members and hands the page to WizardFrame, so each pointer stays null until its page has been
 * added. The Background page keeps its colour as digits in m_backgroundColour; ColourClick and
 * setBackgroundColour change it, and the swatch shows it. storeSharedAnswers copies the shared
 * fields, that colour included, into WizardAnswers, so it needs every page it reads to exist.
 */
#include "wizards/WebPageWizard.h"

#include "dialogs/DialogFields.h"
#include "dialogs/TColourPicker.h"
#include "dialogs/UrlBrowse.h"
#include "wizards/WizardAnswers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPalette>
#include <QRegularExpression>

namespace {

// A check box with the given caption, object name and starting state, parented to the page.
QCheckBox* checkBox(QWidget* parent, const QString& caption, const char* name, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

// UrlBrowse::button makes the button bound to the field; only its tooltip is added here.
QPushButton* browseButton(QLineEdit* field, const QString& caption, const QString& hint)
{
    QPushButton* button = UrlBrowse::button(caption, field);
    button->setToolTip(hint);
    return button;
}

} // namespace

// Both wizards built on this class pass the same help topic to WizardFrame.
WebPageWizard::WebPageWizard(TMainForm& form, QWidget* parent, const QString& caption, const QString& cancelQuestion)
    : WizardFrame(parent, caption, cancelQuestion, HelpTopicNumber), m_form(form)
{
}

QPlainTextEdit* WebPageWizard::memo(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(hint);
    // Tab moves the focus instead of inserting a tab character, so the keyboard can leave the
    // multi-line field.
    edit->setTabChangesFocus(true);
    return edit;
}

QLineEdit* WebPageWizard::lineEdit(QWidget* parent, const char* name, const QString& hint)
{
    QLineEdit* edit = DialogFields::lineEdit(parent, name);
    edit->setToolTip(hint);
    return edit;
}

void WebPageWizard::addTitlesPage(bool focusBack)
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    TitleEdit = lineEdit(fields, "TitleEdit");
    DialogFields::addGridRow(grid, 0, QStringLiteral("&Title"), TitleEdit);
    SubTitleEdit = lineEdit(fields, "SubTitleEdit");
    DialogFields::addGridRow(grid, 1, QStringLiteral("&Sub Title (Optional)"), SubTitleEdit);
    CentreHeadingsBox = checkBox(fields, QStringLiteral("&Centre Headings on Web Page"), "CentreHeadingsBox", true);
    grid->addWidget(CentreHeadingsBox, 2, 1);
    RuleAfterTitleBox = checkBox(fields, QStringLiteral("&Horizontal Line After Title"), "RuleAfterTitleBox", true);
    grid->addWidget(RuleAfterTitleBox, 3, 1);
    // TitleEdit is the page's focus field; it is passed again only when focusBack is set, so that
    // it also takes the focus when the page is reached by Back.
    addPage(QStringLiteral("Web Page Titles"), fields, TitleEdit, focusBack ? TitleEdit : nullptr);
}

void WebPageWizard::addBackgroundPage()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    NoneRadio = DialogFields::radioButton(fields, QStringLiteral("N&one"), "NoneRadio");
    // None starts checked, so the colour button, graphic field and graphic Browse button all start
    // disabled below until backgroundChosen enables them.
    NoneRadio->setChecked(true);
    grid->addWidget(NoneRadio, 0, 0, 1, 2);
    PlainRadio = DialogFields::radioButton(fields, QStringLiteral("&Plain"), "PlainRadio");
    grid->addWidget(PlainRadio, 1, 0, 1, 2);
    ColouredRadio = DialogFields::radioButton(fields, QStringLiteral("Colo&ured"), "ColouredRadio");
    grid->addWidget(ColouredRadio, 2, 0, 1, 2);
    ColourButton = new QPushButton(QStringLiteral("..."), fields);
    ColourButton->setObjectName(QStringLiteral("ColourButton"));
    ColourButton->setToolTip(QStringLiteral("Choose the background colour"));
    ColourButton->setAccessibleName(QStringLiteral("Background colour"));
    ColourButton->setEnabled(false);
    ColourSwatch = new QFrame(fields);
    ColourSwatch->setObjectName(QStringLiteral("ColourSwatch"));
    ColourSwatch->setFrameShape(QFrame::Box);
    ColourSwatch->setFixedSize(32, 20);
    // Filling the background makes the frame paint its palette's Window colour, which
    // setBackgroundColour sets to the chosen colour.
    ColourSwatch->setAutoFillBackground(true);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(ColourButton);
    colourRow->addWidget(ColourSwatch);
    colourRow->addStretch(1);
    grid->addLayout(colourRow, 2, 2);
    GraphicRadio = DialogFields::radioButton(fields, QStringLiteral("&Graphic"), "GraphicRadio");
    grid->addWidget(GraphicRadio, 3, 0, 1, 2);
    GraphicEdit = lineEdit(fields, "GraphicEdit", QStringLiteral("Type in the location of the background image"));
    grid->addWidget(DialogFields::label(QStringLiteral("Graphic &location:"), GraphicEdit), 4, 0);
    grid->addWidget(GraphicEdit, 4, 1, 1, 2);
    GraphicBrowse = browseButton(GraphicEdit, QStringLiteral("B&rowse..."),
                                 QStringLiteral("Click here if you want to browse for the background image"));
    grid->addWidget(GraphicBrowse, 4, 3);
    // Column 2 holds the colour row and takes the spare width.
    grid->setColumnStretch(2, 1);
    for (QWidget* w : {static_cast<QWidget*>(GraphicEdit), static_cast<QWidget*>(GraphicBrowse)}) {
        paintSilverWhenDisabled(w);
        w->setEnabled(false);
    }
    // Only the radio that turned on calls backgroundChosen; each change also turns the old radio
    // off, which would otherwise make a second call.
    for (QRadioButton* r : {NoneRadio, PlainRadio, ColouredRadio, GraphicRadio})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                backgroundChosen();
        });
    connect(ColourButton, &QPushButton::clicked, this, &WebPageWizard::ColourClick);
    // Paints the swatch with the stored colour, "FFFFFF" unless setBackgroundColour ran before the
    // page was built.
    setBackgroundColour(m_backgroundColour);
    addPage(QStringLiteral("Web Page Background"), fields);
}

void WebPageWizard::backgroundChosen()
{
    // Each change recomputes all three enabled states from the checked radio; for example, moving
    // from Graphic to Plain disables the graphic field, its Browse button and the colour button.
    const bool graphic = GraphicRadio->isChecked();
    GraphicEdit->setEnabled(graphic);
    GraphicBrowse->setEnabled(graphic);
    ColourButton->setEnabled(ColouredRadio->isChecked());
    if (graphic)
        GraphicEdit->setFocus(Qt::OtherFocusReason);
}

void WebPageWizard::setBackgroundColour(const QString& digits)
{
    // The digits are stored even when this is called before the Background page exists;
    // addBackgroundPage paints them once the swatch is built.
    m_backgroundColour = digits;
    if (!ColourSwatch)
        return;
    QPalette palette = ColourSwatch->palette();
    // For example, "1A2B3C" paints "#1A2B3C", and the same code becomes the swatch's tooltip and
    // the button's accessible description.
    palette.setColor(QPalette::Window, QColor(QLatin1Char('#') + digits));
    ColourSwatch->setPalette(palette);
    ColourSwatch->setToolTip(QLatin1Char('#') + digits);
    ColourButton->setAccessibleDescription(QLatin1Char('#') + digits);
}

void WebPageWizard::ColourClick()
{
    TColourPicker picker(this, TColourPicker::screenHasFewColours(this));
    if (picker.exec() != QDialog::Accepted)
        return;
    // The code field holds "#" and six digits; a colour name typed there is
    // taken as the colour it names.
    const QString code = picker.HtmlCode->text().trimmed();
    // Six hexadecimal digits, with or without "#", are accepted: "#1a2b3c" and "1a2b3c" both
    // become "1A2B3C", while the anchors reject extra characters such as "#1a2b3c4".
    static const QRegularExpression digits(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = digits.match(code);
    if (match.hasMatch()) {
        setBackgroundColour(match.captured(1).toUpper());
    } else if (const QColor named = QColor::fromString(code); named.isValid()) {
        setBackgroundColour(htmlColourCode(named).mid(1));
    }
}

void WebPageWizard::addImagesPage()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    IncludeImageBox = checkBox(fields, QStringLiteral("&Include Image"), "IncludeImageBox", false);
    grid->addWidget(IncludeImageBox, 0, 0, 1, 3);
    ImageEdit = lineEdit(fields, "ImageEdit", QStringLiteral("Type in the location for your image"));
    DialogFields::addGridRow(grid, 1, QStringLiteral("Image &location:"), ImageEdit);
    ImageBrowse = browseButton(ImageEdit, QStringLiteral("B&rowse..."),
                               QStringLiteral("Click here if you want to browse for your image"));
    grid->addWidget(ImageBrowse, 1, 2);
    CentreImageBox = checkBox(fields, QStringLiteral("Cen&ter"), "CentreImageBox", false);
    grid->addWidget(CentreImageBox, 2, 0, 1, 3);
    CaptionBox = checkBox(fields, QStringLiteral("C&aption"), "CaptionBox", false);
    grid->addWidget(CaptionBox, 3, 0, 1, 3);
    CaptionEdit = lineEdit(fields, "CaptionEdit", QStringLiteral("Type in the caption to go with your image"));
    DialogFields::addGridRow(grid, 4, QStringLiteral("Caption te&xt:"), CaptionEdit);
    // governs ties each check box to the widgets listed after it.
    governs(IncludeImageBox, {ImageEdit, ImageBrowse});
    governs(CaptionBox, {CaptionEdit});
    // The field starts disabled; its Browse button is at hand from the start.
    ImageEdit->setEnabled(false);
    // CaptionEdit starts disabled to match its unchecked Caption box.
    CaptionEdit->setEnabled(false);
    addPage(QStringLiteral("Web Page Images"), fields);
}

void WebPageWizard::addInformationPage()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    ParagraphBox = checkBox(fields, QStringLiteral("Insert &Paragraph"), "ParagraphBox", false);
    grid->addWidget(ParagraphBox, 0, 0, 1, 2);
    ParagraphMemo = memo(fields, "ParagraphMemo", QStringLiteral("Type your description here"));
    grid->addWidget(DialogFields::label(QStringLiteral("&Description:"), ParagraphMemo), 1, 0, Qt::AlignTop);
    grid->addWidget(ParagraphMemo, 1, 1);
    governs(ParagraphBox, {ParagraphMemo});
    // The description starts disabled to match its unchecked box.
    ParagraphMemo->setEnabled(false);
    addPage(QStringLiteral("Web Page Information"), fields);
}

void WebPageWizard::addLinksPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    // The members are references to the wizard's own pointer members, so the assignments inside
    // makeGroup fill SiteBox, PageBox and their fields directly.
    struct LinkGroup {
        QCheckBox*& box;
        QLineEdit*& url;
        QPushButton*& browse;
        QLineEdit*& caption;
    };
    const auto makeGroup = [&](const QString& title, const QString& boxCaption, const char* boxName,
                               const QString& urlCaption, const char* urlName, const QString& urlHint,
                               const QString& browseCaption, const QString& captionCaption, const char* captionName,
                               const QString& captionHint, LinkGroup group) {
        // Each group is a titled frame, stacked in the page's vertical layout: the box on row 0,
        // the URL and Browse button on row 1, and the caption on row 2.
        auto* frame = new QGroupBox(title, fields);
        auto* grid = new QGridLayout(frame);
        group.box = checkBox(frame, boxCaption, boxName, false);
        grid->addWidget(group.box, 0, 0, 1, 3);
        group.url = lineEdit(frame, urlName, urlHint);
        DialogFields::addGridRow(grid, 1, urlCaption, group.url);
        group.browse = browseButton(group.url, browseCaption, QStringLiteral("Click here if you want to browse for the link"));
        grid->addWidget(group.browse, 1, 2);
        group.caption = lineEdit(frame, captionName, captionHint);
        DialogFields::addGridRow(grid, 2, captionCaption, group.caption);
        governs(group.box, {group.url, group.caption, group.browse});
        // Only the URL and caption fields start disabled; the Browse button stays enabled, as on
        // the Images page.
        group.url->setEnabled(false);
        group.caption->setEnabled(false);
        layout->addWidget(frame);
    };
    // The braced list binds LinkGroup's references to these members while they are still null;
    // makeGroup assigns them.
    makeGroup(QStringLiteral("Site Link"), QStringLiteral("&Site"), "SiteBox", QStringLiteral("&URL:"), "SiteUrlEdit",
              QStringLiteral("Type in the URL for your site link"), QStringLiteral("B&rowse..."),
              QStringLiteral("C&aption:"), "SiteCaptionEdit", QStringLiteral("Type in the caption to go with your URL"),
              {SiteBox, SiteUrlEdit, SiteBrowse, SiteCaptionEdit});
    makeGroup(QStringLiteral("Page Link"), QStringLiteral("&Page"), "PageBox", QStringLiteral("UR&L:"), "PageUrlEdit",
              QStringLiteral("Type in the URL of the web page"), QStringLiteral("Bro&wse..."),
              QStringLiteral("Capt&ion:"), "PageCaptionEdit", QStringLiteral("Type in your caption for your page link"),
              {PageBox, PageUrlEdit, PageBrowse, PageCaptionEdit});
    addPage(QStringLiteral("Web Page Links"), fields);
}

void WebPageWizard::addUserPage(bool focusBack, bool withPhoneAndFax)
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    NameEdit = lineEdit(fields, "NameEdit", QStringLiteral("Enter a name to be displayed on the home page"));
    DialogFields::addGridRow(grid, 0, QStringLiteral("Na&me"), NameEdit);
    EmailEdit = lineEdit(fields, "EmailEdit", QStringLiteral("Enter a email address to be displayed"));
    DialogFields::addGridRow(grid, 1, QStringLiteral("&Email"), EmailEdit);
    // Without phone and fax, PhoneEdit and FaxEdit stay null and the page has only its two rows.
    if (withPhoneAndFax) {
        PhoneEdit = lineEdit(fields, "PhoneEdit", QStringLiteral("Enter the phone number of the business"));
        DialogFields::addGridRow(grid, 2, QStringLiteral("&Phone"), PhoneEdit);
        FaxEdit = lineEdit(fields, "FaxEdit", QStringLiteral("Enter the fax number of the business"));
        DialogFields::addGridRow(grid, 3, QStringLiteral("Fa&x"), FaxEdit);
    }
    // As on the Titles page, NameEdit is passed as the Back focus only when focusBack is set.
    addPage(QStringLiteral("Web Page User Information"), fields, NameEdit, focusBack ? NameEdit : nullptr);
}

void WebPageWizard::addFinishedPage()
{
    // The underlined F in the rich-text message marks Finish's shortcut letter.
    addTextPage(QStringLiteral("Web Page Finished"),
                QStringLiteral("Click on the <u>F</u>inish button to create the page"));
}

void WebPageWizard::storeSharedAnswers(WizardAnswers& a) const
{
    // Every pointer read here is dereferenced, so all the pages it reads must have been added
    // first; PhoneEdit and FaxEdit are not read.
    a.Title = TitleEdit->text();
    a.SubTitle = SubTitleEdit->text();
    a.CentreHeadings = CentreHeadingsBox->isChecked();
    a.RuleAfterTitle = RuleAfterTitleBox->isChecked();
    // Only Coloured and Graphic are recorded as flags; None and Plain both leave the two flags
    // false.
    a.ColouredBackground = ColouredRadio->isChecked();
    a.GraphicBackground = GraphicRadio->isChecked();
    // The colour comes from the stored digits, not from a widget, so it is "FFFFFF" unless it was
    // changed.
    a.BackgroundColour = m_backgroundColour;
    // The text fields are copied whatever their check boxes say; the boxes' own states are not
    // stored here.
    a.BackgroundImage = GraphicEdit->text();
    a.ImageLocation = ImageEdit->text();
    a.ImageCaption = CaptionEdit->text();
    a.CentreImage = CentreImageBox->isChecked();
    a.Paragraph = ParagraphMemo->toPlainText();
    a.SiteLinkUrl = SiteUrlEdit->text();
    a.SiteLinkCaption = SiteCaptionEdit->text();
    a.PageLinkUrl = PageUrlEdit->text();
    a.PageLinkCaption = PageCaptionEdit->text();
    a.UserName = NameEdit->text();
    a.UserEmail = EmailEdit->text();
}
