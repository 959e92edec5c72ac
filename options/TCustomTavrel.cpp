/*
 * Builds the "Customise Tavrel Edit" dialog with two tabs: one switch for pictures in menus and an
 * editor holding the bare HTML skeleton. The constructor loads the switch from the stored setting
 * and the skeleton from customiseBarePage. OKBtnClick writes the switch to the settings store and
 * the skeleton through writeBarePage, which replaces the user's file in one atomic write. Reading
 * converts line breaks to LF and splits on them. Writing ends every line with '\n' in UTF-8, and
 * reading chops that final '\n' off again.
 */
#include "options/TCustomTavrel.h"

#include "editing/BarePage.h"
#include "options/DialogWidgets.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString BareFileName = QStringLiteral("barehtml.html");
const QString MenusSection = QStringLiteral("Customise\\Menus");

} // namespace

// When the file cannot be read, the built-in lines are returned. Otherwise line breaks are
// converted to LF first, so a file with CR LF breaks splits the same way.
QStringList customiseBarePage()
{
    const auto read = platform::readTextFile(platform::paths::dataFile(BareFileName));
    if (!read)
        return builtInBarePage();
    QString text = platform::convertLineBreaks(*read, platform::LineBreak::LF);
    // Only one trailing '\n' is dropped, so the split gives no empty last line: "a\nb\n" gives
    // {"a","b"}, while "a\n\n" gives {"a",""}.
    if (text.endsWith(u'\n'))
        text.chop(1);
    // Empty text gives an empty list rather than the single empty string that split would return.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

bool writeBarePage(const QStringList& lines)
{
    // Every line, the last one included, gets a '\n'. That is the form customiseBarePage chops off
    // on the next read.
    QByteArray data;
    for (const QString& line : lines)
        data += line.toUtf8() + '\n';
    // Only a platform::FileError becomes false; any other exception passes on to the caller.
    try {
        // The file is written under userDataDir, which need not be the place dataFile resolves on
        // reading.
        platform::writeFileAtomically(platform::paths::userDataDir() + QLatin1Char('/') + BareFileName, data);
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

TCustomTavrel::TCustomTavrel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCustomTavrel"));
    setWindowTitle(QStringLiteral("Customise Tavrel Edit"));
    // With delete-on-close off, closing only hides the dialog, so whoever created it keeps
    // ownership and can still read its fields after it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(521, 382);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* menus = new QWidget(PageControl1);
    auto* menusLayout = new QVBoxLayout(menus);
    MenuPicturesCheck = new QCheckBox(QStringLiteral("Display Pictures in Menus"), menus);
    MenuPicturesCheck->setObjectName(QStringLiteral("MenuPicturesCheck"));
    const QString hint = QStringLiteral(
        "Show the pictures in menus, disabling these will speed up the displaying of the menus on slow machines.");
    MenuPicturesCheck->setToolTip(hint);
    MenuPicturesCheck->setStatusTip(hint);
    menusLayout->addWidget(MenuPicturesCheck);
    menusLayout->addStretch();
    PageControl1->addTab(menus, QStringLiteral("Menus"));

    auto* editor = new QWidget(PageControl1);
    auto* editorLayout = new QVBoxLayout(editor);
    BareHtmlMemo = new platform::TSyntaxMemo(editor);
    BareHtmlMemo->setObjectName(QStringLiteral("BareHtmlMemo"));
    BareHtmlMemo->setEditorFont(QStringLiteral("Courier New"), 10);
    auto* label = new QLabel(QStringLiteral("&Bare HTML Code"), editor);
    label->setBuddy(BareHtmlMemo);
    editorLayout->addWidget(label);
    editorLayout->addWidget(BareHtmlMemo);
    PageControl1->addTab(editor, QStringLiteral("Editor"));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    addButtonRow(layout, OKBtn, CancelBtn, HelpBtn);

    // A missing setting counts as checked. Any stored text other than exactly "True" unchecks the
    // box.
    const auto bitmaps = storedSetting(ConfigurationKey, MenusSection, QStringLiteral("Bitmaps"));
    MenuPicturesCheck->setChecked(!bitmaps || *bitmaps == QLatin1String("True"));
    BareHtmlMemo->Lines().setText(customiseBarePage().join(QLatin1Char('\n')));
    // The memo is marked unmodified after loading, so the loaded skeleton does not count as a user
    // edit.
    BareHtmlMemo->setModified(false);

    connect(OKBtn, &QPushButton::clicked, this, &TCustomTavrel::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TCustomTavrel::OKBtnClick()
{
    // The wait cursor is pushed here and popped exactly once on each path, before accept or the
    // error prompt, so the override-cursor stack stays balanced.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool written = false;
    // The setting is written first. If anything in this block throws, the cursor is restored, the
    // dialog is accepted and the exception is rethrown to the caller.
    try {
        WriteSetting(ConfigurationKey, MenusSection, SettingKind::String,
                     MenuPicturesCheck->isChecked() ? QStringLiteral("True") : QStringLiteral("False"),
                     QStringLiteral("Bitmaps"));
        QStringList lines;
        // The memo's lines are copied one by one into the list that writeBarePage writes.
        for (int i = 0; i < BareHtmlMemo->Lines().count(); ++i)
            lines << BareHtmlMemo->Lines().at(i);
        written = writeBarePage(lines);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        accept();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // A failed write only beeps and shows the message. The dialog is still accepted below, just as
    // on success.
    if (!written) {
        platform::Prompts::instance().beep();
        platform::Prompts::instance().error(QStringLiteral(
            "There was an error saving barehtml.html, make sure you have enough space left on your hard disk."));
    }
    accept();
}
