#pragma once

#include "wizards/WizardFrame.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TMainForm;
struct WizardAnswers;

// The pages the Personal and Business Web Page wizards share, and the
// answers they give. Each wizard adds them in its own order.
class WebPageWizard : public WizardFrame {
    Q_OBJECT
public:
    // The help page of both wizards.
    static constexpr int HelpTopicNumber = 520;

    // The background colour "..." chose, as six hexadecimal digits.
    QString backgroundColour() const { return m_backgroundColour; }
    void setBackgroundColour(const QString& digits);
    // Opens the colour picker; its code, when confirmed, is the background colour.
    void ColourClick();

    // Copies the fields of the shared pages into the answers, in the order
    // Finish stores them.
    void storeSharedAnswers(WizardAnswers& answers) const;

    // Web Page Titles
    QLineEdit* TitleEdit = nullptr;
    QLineEdit* SubTitleEdit = nullptr;
    QCheckBox* CentreHeadingsBox = nullptr;
    QCheckBox* RuleAfterTitleBox = nullptr;
    // Web Page Background
    QRadioButton* NoneRadio = nullptr;
    QRadioButton* PlainRadio = nullptr;
    QRadioButton* ColouredRadio = nullptr;
    QRadioButton* GraphicRadio = nullptr;
    QPushButton* ColourButton = nullptr;
    QFrame* ColourSwatch = nullptr;
    QLineEdit* GraphicEdit = nullptr;
    QPushButton* GraphicBrowse = nullptr;
    // Web Page Images
    QCheckBox* IncludeImageBox = nullptr;
    QLineEdit* ImageEdit = nullptr;
    QPushButton* ImageBrowse = nullptr;
    QCheckBox* CentreImageBox = nullptr;
    QCheckBox* CaptionBox = nullptr;
    QLineEdit* CaptionEdit = nullptr;
    // Web Page Information
    QCheckBox* ParagraphBox = nullptr;
    QPlainTextEdit* ParagraphMemo = nullptr;
    // Web Page Links
    QCheckBox* SiteBox = nullptr;
    QLineEdit* SiteUrlEdit = nullptr;
    QPushButton* SiteBrowse = nullptr;
    QLineEdit* SiteCaptionEdit = nullptr;
    QCheckBox* PageBox = nullptr;
    QLineEdit* PageUrlEdit = nullptr;
    QPushButton* PageBrowse = nullptr;
    QLineEdit* PageCaptionEdit = nullptr;
    // Web Page User Information
    QLineEdit* NameEdit = nullptr;
    QLineEdit* EmailEdit = nullptr;
    QLineEdit* PhoneEdit = nullptr; // Business only
    QLineEdit* FaxEdit = nullptr;   // Business only

protected:
    WebPageWizard(TMainForm& form, QWidget* parent, const QString& caption, const QString& cancelQuestion);

    // The pages, added in the order called. focusBack: the page's field also
    // takes the focus when the page is reached by Back.
    void addTitlesPage(bool focusBack);
    void addBackgroundPage();
    void addImagesPage();
    void addInformationPage();
    void addLinksPage();
    // withPhoneAndFax: Phone and Fax rows below Name and Email.
    void addUserPage(bool focusBack, bool withPhoneAndFax);
    void addFinishedPage();

    TMainForm& form() const { return m_form; }

    // A multi-line field in which Tab moves on to the next field.
    static QPlainTextEdit* memo(QWidget* parent, const char* name, const QString& hint);
    static QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& hint = QString());

private:
    void backgroundChosen();

    TMainForm& m_form;
    QString m_backgroundColour = QStringLiteral("FFFFFF");
};
