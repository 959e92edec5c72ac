/*
 * The Business Web Page wizard adds its own order-form and address pages to the pages it shares
 * with WebPageWizard. The constructor adds the pages in their display order and calls finishFrame
 * once all of them are added. An event filter puts a "<BR>" before every line break typed in the
 * address. On Finish, apply copies the shared and business answers into wizardAnswers() and then
 * generates the business page from them.
 */
#include "wizards/TBusinessWizard.h"

#include "dialogs/DialogFields.h"
#include "wizards/PageGeneration.h"
#include "wizards/WizardAnswers.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

TBusinessWizard::TBusinessWizard(TMainForm& form, QWidget* parent)
    : WebPageWizard(form, parent, QStringLiteral("Business Web Page Wizard"),
                    QStringLiteral("Are your sure you want to cancel the Business Web Page Wizard?"))
{
    setObjectName(QStringLiteral("TBusinessWizard"));
    addTextPage(QStringLiteral("Business Web Page Wizard"),
                QStringLiteral("<p>This wizard creates a web page for your business in a few steps: its titles, "
                               "background, an image, a paragraph about the business, a product for the order "
                               "form, links, and how customers reach you.</p>"
                               "<p>Click <u>N</u>ext to go from one page to the next, or <u>F</u>inish at any time "
                               "to create the page with the answers given so far.</p>"));
    // Pages appear in the order they are added here, so this sequence is the order the user steps
    // through.
    addTitlesPage(true);
    addBackgroundPage();
    addImagesPage();
    addInformationPage();
    addOrderFormPage();
    addLinksPage();
    addUserPage(true, true);
    addAddressPage();
    addFinishedPage();
    // Called after the last page is added.
    finishFrame();
}

void TBusinessWizard::addOrderFormPage()
{
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    ProductCodeEdit = lineEdit(fields, "ProductCodeEdit", QStringLiteral("Enter in the production code"));
    grid->addWidget(DialogFields::label(QStringLiteral("Product Co&de:"), ProductCodeEdit), 0, 0);
    grid->addWidget(ProductCodeEdit, 0, 1);
    ProductPriceEdit = lineEdit(fields, "ProductPriceEdit", QStringLiteral("Enter in the pirce of the product"));
    // The price field starts out holding "$", so the price is stored with that sign unless the
    // user removes it.
    ProductPriceEdit->setText(QStringLiteral("$"));
    grid->addWidget(DialogFields::label(QStringLiteral("Product P&rice:"), ProductPriceEdit), 1, 0);
    grid->addWidget(ProductPriceEdit, 1, 1);
    ProductDescriptionMemo = memo(fields, "ProductDescriptionMemo", QStringLiteral("Give a description of the product"));
    grid->addWidget(DialogFields::label(QStringLiteral("Product Descr&iption:"), ProductDescriptionMemo), 2, 0,
                    Qt::AlignTop);
    grid->addWidget(ProductDescriptionMemo, 2, 1);
    addPage(QStringLiteral("Web Page Order Form"), fields, ProductCodeEdit, ProductCodeEdit);
}

void TBusinessWizard::addAddressPage()
{
    auto* fields = new QWidget;
    auto* layout = new QVBoxLayout(fields);
    auto* group = new QGroupBox(QStringLiteral("Address"), fields);
    auto* grid = new QGridLayout(group);
    AddressMemo = memo(group, "AddressMemo", QStringLiteral("Enter the address of the business"));
    grid->addWidget(DialogFields::label(QStringLiteral("&Address:"), AddressMemo), 0, 0, Qt::AlignTop);
    grid->addWidget(AddressMemo, 0, 1);
    layout->addWidget(group);
    // The filter below is installed on the address memo only.
    AddressMemo->installEventFilter(this);
    addPage(QStringLiteral("Web Page Business Address"), fields, AddressMemo, AddressMemo);
}

bool TBusinessWizard::eventFilter(QObject* watched, QEvent* event)
{
    // Every line break typed in the address is preceded by a "<BR>".
    if (watched == AddressMemo && event->type() == QEvent::KeyPress) {
        // The "<BR>" goes in before the event passes on to the base filter, so typing "Line one",
        // Enter, "Line two" leaves "Line one<BR>" followed by a line break and "Line two".
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            AddressMemo->insertPlainText(QStringLiteral("<BR>"));
    }
    return WebPageWizard::eventFilter(watched, event);
}

void TBusinessWizard::storeAnswers(WizardAnswers& answers) const
{
    storeSharedAnswers(answers);
    // Texts are stored exactly as typed; the page generator inserts them into the HTML as they
    // are.
    answers.ProductCode = ProductCodeEdit->text();
    answers.ProductPrice = ProductPriceEdit->text();
    answers.ProductDescription = ProductDescriptionMemo->toPlainText();
    answers.Phone = PhoneEdit->text();
    answers.Fax = FaxEdit->text();
    answers.BusinessAddress = AddressMemo->toPlainText();
}

void TBusinessWizard::apply()
{
    // The answers must be stored before generating, because GenerateBusinessPage reads the shared
    // wizardAnswers().
    storeAnswers(wizardAnswers());
    GenerateBusinessPage(form());
}
