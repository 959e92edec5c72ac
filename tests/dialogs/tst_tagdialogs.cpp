// The tag dialogs as the user meets them: their frame, fields, histories,
// the URL builder and its bookmark panel.
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FieldHistory.h"
#include "dialogs/HelpTopic.h"
#include "dialogs/LastBuiltUrl.h"
#include "dialogs/TAutoRedirectDlg.h"
#include "dialogs/TBaseDlg.h"
#include "dialogs/TCommentDlg.h"
#include "dialogs/TDateTimeDlg.h"
#include "dialogs/TDivisionDlg.h"
#include "dialogs/TDocTypeDlg.h"
#include "dialogs/TEmailDlg.h"
#include "dialogs/THeadingsDlg.h"
#include "dialogs/TIsIndexDlg.h"
#include "dialogs/TListsDlg.h"
#include "dialogs/TTitleDlg.h"
#include "dialogs/TUrlBuilder.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QtTest>
#include <QtWidgets>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessibleInterface>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidgetItem>
#include <QToolButton>
#include <QHeaderView>
#include <QTabBar>

using platform::TSyntaxMemo;

namespace {

// One value for each tag dialog that the data-driven frame test checks; makeDialog turns it into
// an instance.
enum class Which { Title, DateTime, Base, Division, IsIndex, Headings, Lists, Comment, DocType, AutoRedirect, Email, UrlBuilder };

// Each dialog is built without a parent and is given the target it is passed. The nullptr after
// the switch is reached only for a value outside the enum.
std::unique_ptr<TagDialog> makeDialog(Which which, TagDialog::EditorTarget target)
{
    switch (which) {
    case Which::Title: return std::make_unique<TTitleDlg>(nullptr, target);
    case Which::DateTime: return std::make_unique<TDateTimeDlg>(nullptr, target);
    case Which::Base: return std::make_unique<TBaseDlg>(nullptr, target);
    case Which::Division: return std::make_unique<TDivisionDlg>(nullptr, target);
    case Which::IsIndex: return std::make_unique<TIsIndexDlg>(nullptr, target);
    case Which::Headings: return std::make_unique<THeadingsDlg>(nullptr, target);
    case Which::Lists: return std::make_unique<TListsDlg>(nullptr, target);
    case Which::Comment: return std::make_unique<TCommentDlg>(nullptr, target);
    case Which::DocType: return std::make_unique<TDocTypeDlg>(nullptr, target);
    case Which::AutoRedirect: return std::make_unique<TAutoRedirectDlg>(nullptr, target);
    case Which::Email: return std::make_unique<TEmailDlg>(nullptr, target);
    case Which::UrlBuilder: return std::make_unique<TUrlBuilder>(nullptr, target);
    }
    return nullptr;
}

// Reads a field's saved history list under the given key and subkey.
QStringList stored(const QString& key, const QString& subkey)
{
    return FieldHistory::read(key, subkey);
}

QStringList comboEntries(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    return entries;
}

// Removes every '&', so "Capt&ion:" becomes "Caption:" and can be compared with an accessible
// name.
QString withoutAmpersand(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// A control inside another one (a drop-down's editor or list, a number
// field's editor, a table's header, a tab bar's arrows) is that one's part.
bool isPart(QWidget* w, QWidget* dialog)
{
    // Walks up the parents, stopping before the dialog, and counts the widget as part of a control
    // if any of them is a drop-down, spin box, item view or tab bar. A header view also counts as
    // a part, whatever its parent.
    for (QWidget* p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QAbstractItemView*>(p)
            || qobject_cast<QTabBar*>(p))
            return true;
    return qobject_cast<QHeaderView*>(w) != nullptr;
}

bool isField(QWidget* w)
{
    // The kinds of widget that must have a labelling buddy. Buttons are checked separately, before
    // this is asked.
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
        || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w);
}

// The label whose buddy is the widget, among its siblings.
QLabel* labelOf(QWidget* w)
{
    // Searches only the direct children of the widget's own parent, so a label placed in another
    // container is not found, and the frame test then fails for that field.
    for (QLabel* l : w->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == w)
            return l;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Which)

class TestTagDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void frame_data();
    void frame();
    void commandInsertsIntoActiveDocument();
    void cancelAndEscWriteNothing();
    void noEditorWritesNothing();
    void commentFocusesEditor();
    void divisionHistories();
    void historyStopsAtEmptyValue();
    void autoRedirectHistory();
    void dateTimeList();
    void headingsSample();
    void listsFields();
    void docTypeList();
    void urlBuilderRewrites();
    void urlBuilderLastUrl();
    void browseButtonTakesLastUrl();
    void browserBookmarkPanel();
    void bookmarkFilePanel();
    void helpButtons();

private:
    // Created new by init and dropped by cleanup for each test.
    std::unique_ptr<TestEnvironment> env;
    // Collects every URL passed to the open-URL handler that init installs, so helpButtons can
    // check what would have been opened.
    QList<QUrl> opened;
};

void TestTagDialogs::initTestCase()
{
    // Installed once for the whole run. cleanup never clears the extensions, so every test sees
    // the tag dialog commands.
    addExtension(&installDialogs);
}

void TestTagDialogs::init()
{
    env = std::make_unique<TestEnvironment>();
    // FirstRun is written as "NO" before any editor is started, as in the tables test.
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
    LastBuiltUrl::set(QString());
    opened.clear();
    // The handler records the URL and reports success, so a help button opens nothing for real.
    platform::setOpenUrlHandler([this](const QUrl& url) {
        opened.append(url);
        return true;
    });
}

void TestTagDialogs::cleanup()
{
    // The handler is removed before the environment goes, so a handler holding this test object
    // does not stay in place.
    platform::setOpenUrlHandler({});
    env.reset();
}

void TestTagDialogs::frame_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("topic");
    QTest::newRow("title") << Which::Title << "Title" << 0;
    QTest::newRow("date/time") << Which::DateTime << "Date/Time" << 150;
    QTest::newRow("base") << Which::Base << "Base" << 90;
    QTest::newRow("division") << Which::Division << "Division" << 160;
    QTest::newRow("isindex") << Which::IsIndex << "IsIndex" << 0;
    QTest::newRow("headings") << Which::Headings << "Web Page Headings" << 0;
    QTest::newRow("lists") << Which::Lists << "List Boxes" << 0;
    QTest::newRow("comment") << Which::Comment << "Page Comment" << 130;
    QTest::newRow("doctype") << Which::DocType << "DocType" << 170;
    QTest::newRow("redirect") << Which::AutoRedirect << "Automatically Redirect web browsers" << 80;
    // A topic of -1 means the dialog has no help button, and 0 means a help button with no page of
    // its own (see helpButtons).
    QTest::newRow("email") << Which::Email << "Email" << -1;
    QTest::newRow("url builder") << Which::UrlBuilder << "URL Builder" << 110;
}

void TestTagDialogs::frame()
{
    QFETCH(Which, which);
    QFETCH(QString, caption);
    QFETCH(int, topic);
    // An empty target: the frame test never presses OK, so it needs no editor.
    auto dialog = makeDialog(which, {});
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->windowTitle(), caption);
    QVERIFY(dialog->isModal());
    // The same OK and Cancel captions and the same default button apply to every tag dialog.
    QCOMPARE(dialog->okButton()->text(), "O&K");
    QVERIFY(dialog->okButton()->isDefault());
    QCOMPARE(dialog->cancelButton()->text(), "&Cancel");
    QCOMPARE(dialog->helpTopic(), topic);
    // A help button exists exactly when the topic is not negative.
    QCOMPARE(dialog->helpButton() != nullptr, topic >= 0);
    if (topic > 0)
        QVERIFY(QFileInfo(platform::paths::dataFile(HelpTopic::page(topic))).isFile());

    // Every field has a label as its buddy, with an accelerator, and is
    // named by it for a screen reader; every button has an accelerator.
    int fields = 0;
    // Every descendant widget is checked except the parts of composite controls and the contents
    // of the bookmark panel.
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (isPart(w, dialog.get()) || w->parentWidget()->objectName() == "BookmarkPanel")
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A tool button is checked for an accessible name, while every other button must have
            // an accelerator in its text.
            if (qobject_cast<QToolButton*>(w))
                QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(w->objectName()));
            else
                QVERIFY2(b->text().contains('&'), qPrintable(b->text()));
            continue;
        }
        if (!isField(w))
            continue;
        ++fields;
        QLabel* label = labelOf(w);
        // A field without a buddy label among its siblings fails here, and its object name is
        // reported.
        QVERIFY2(label, qPrintable(w->objectName()));
        QVERIFY2(label->text().contains('&'), qPrintable(label->text()));
        // On Linux a drop-down's accessible Name is its current text; a
        // screen reader names the field by its label relation and the
        // accessible name set from the caption.
        QCOMPARE(w->accessibleName(), withoutAmpersand(label->text()));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        QVERIFY(accessible);
        QAccessibleInterface* labelAccessible = QAccessible::queryAccessibleInterface(label);
        // (Qt's list and table views report no relations at all: for them
        // the accessible name above is what a screen reader reads.)
        bool labelled = qobject_cast<QAbstractItemView*>(w) != nullptr;
        for (const auto& relation : accessible->relations(QAccessible::Label))
            labelled = labelled || relation.first == labelAccessible;
        QVERIFY2(labelled, qPrintable(w->objectName()));
    }
    // A dialog must have at least one labelled field for the checks above to mean anything.
    QVERIFY(fields > 0);

    // The tab order follows the layout: each control stands below the one
    // before it, or beside it to the right on the same row.
    QList<QWidget*> chain;
    // Walks the focus chain from the dialog until it comes back round, keeping each visible tab
    // stop once.
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog.get(); w = w->nextInFocusChain())
        // A widget that passes its focus on (a tab widget to its tab bar) is no stop of its own.
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !isPart(w, dialog.get())
            && !chain.contains(w))
            chain.append(w);
    QVERIFY(chain.size() >= 3);
    // OK must be followed by exactly two stops (Cancel and Help) when a help button exists, and by
    // one otherwise.
    QCOMPARE(chain.at(chain.size() - 1 - (dialog->helpButton() ? 2 : 1)), dialog->okButton());
    for (int i = 1; i < chain.size(); ++i) {
        const QRect a(chain.at(i - 1)->mapTo(dialog.get(), QPoint()), chain.at(i - 1)->size());
        const QRect b(chain.at(i)->mapTo(dialog.get(), QPoint()), chain.at(i)->size());
        // "Below" means the next widget's top is at or under the previous one's vertical centre.
        // For a previous widget spanning y 10 to 30, a top at 20 passes. "Beside" needs
        // overlapping rows and a left edge at or past the previous right edge.
        const bool below = b.top() >= a.center().y();
        const bool sameRowRight = b.top() < a.bottom() && b.bottom() > a.top() && b.left() >= a.right();
        QVERIFY2(below || sameRowRight, qPrintable(chain.at(i - 1)->objectName() + " then " + chain.at(i)->objectName()));
    }
}

void TestTagDialogs::commandInsertsIntoActiveDocument()
{
    auto form = startEditor({});
    // Here the test function returns void, so QTRY_VERIFY can be used directly.
    QTRY_VERIFY(!form->FirstActivation);
    // A returning user's start opens no document of its own.
    if (!form->activeEditor())
        form->CreateNewTab(true);
    TSyntaxMemo* memo = form->activeEditor();
    QVERIFY(memo);
    memo->Lines().setText("abXYcd");
    memo->SetSelection(2, 4);
    // The undo history is counted so the test can check that the insertion adds exactly one step.
    const int undoBefore = memo->undoKinds().size();
    QVERIFY(form->commands().action(Cmd::InsTitle)->isEnabled());

    // QPointer becomes null once the dialog is deleted, which the test waits for after the
    // command.
    QPointer<TTitleDlg> seen;
    whenModal<TTitleDlg>([&seen](TTitleDlg* d) {
        seen = d;
        d->findChild<QLineEdit*>("Title")->setText("Home");
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsTitle)->trigger();
    QCOMPARE(memo->Lines().text(), "ab<TITLE>Home</TITLE>cd");
    // The caret ends just after the inserted tag: 2 + 19 ("<TITLE>Home</TITLE>") = 21, with
    // nothing selected.
    QCOMPARE(memo->SelStart(), 2 + int(QString("<TITLE>Home</TITLE>").size()));
    QCOMPARE(memo->SelLength(), 0);
    QCOMPARE(memo->undoKinds().size(), undoBefore + 1);
    memo->Undo();
    QCOMPARE(memo->Lines().text(), "abXYcd");
    QTRY_VERIFY(seen.isNull());  // destroyed when closed

    // A list through the command: CR LF become the document's breaks.
    memo->Lines().setText("");
    whenModal<TListsDlg>([](TListsDlg* d) {
        d->kind()->setCurrentText("Numbered");
        d->items()->setItem(0, 0, new QTableWidgetItem("one"));
        d->okButton()->click();
    });
    form->commands().action(Cmd::InsLists)->trigger();
    // The inserted list takes three lines: the opening tag, the item, and the closing tag.
    QCOMPARE(memo->Lines().count(), 3);
    // The item line is indented by three spaces.
    QCOMPARE(memo->Lines().at(1), "   <LI>one");
}

void TestTagDialogs::cancelAndEscWriteNothing()
{
    auto form = startEditor({});
    QTRY_VERIFY(!form->FirstActivation);
    // A returning user's start opens no document of its own.
    if (!form->activeEditor())
        form->CreateNewTab(true);
    TSyntaxMemo* memo = form->activeEditor();
    memo->Lines().setText("keep");
    const int steps = memo->undoKinds().size();
    whenModal<TDivisionDlg>([](TDivisionDlg* d) {
        auto* cls = d->findChild<QComboBox*>("Class");
        cls->setEditText("gone");
        // Leaving the field puts "gone" into the drop-down's list, so the test checks that Cancel
        // still stores nothing.
        leaveField(cls);
        d->cancelButton()->click();
    });
    form->commands().action(Cmd::InsDivision)->trigger();
    whenModal<TEmailDlg>([](TEmailDlg* d) {
        d->findChild<QLineEdit*>("Name")->setText("x");
        // Escape closes the dialog the same way Cancel does.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    form->commands().action(Cmd::InsEmail)->trigger();
    QCOMPARE(memo->Lines().text(), "keep");
    // Neither dialog added an undo step.
    QCOMPARE(memo->undoKinds().size(), steps);
    QVERIFY(stored("Combos\\Division", "Class").isEmpty());
    // Neither dialog is left behind as a child of the main form after closing.
    QVERIFY(form->findChildren<TagDialog*>().isEmpty());
}

void TestTagDialogs::noEditorWritesNothing()
{
    // The browser tab active: no editor to write into; histories still count.
    TAutoRedirectDlg dialog(nullptr, [] { return static_cast<TSyntaxMemo*>(nullptr); });
    dialog.show();
    dialog.findChild<QComboBox*>("NewURL")->setEditText("next.html");
    dialog.okButton()->click();
    QVERIFY(!dialog.isVisible());
    // The URL was never explicitly left, yet OK still stores it as the first history entry.
    QCOMPARE(stored("Combos", "AutoReDir"), QStringList{"next.html"});
}

void TestTagDialogs::commentFocusesEditor()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* memo = new TSyntaxMemo(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(memo);
    layout->addWidget(other);
    window.show();
    // The focus starts in the other field, so the check after OK shows that it moved to the
    // editor.
    other->setFocus();
    QCOMPARE(window.focusWidget(), other);
    TCommentDlg dialog(&window, [memo] { return memo; });
    dialog.show();
    dialog.findChild<QPlainTextEdit*>("Comment")->setPlainText("one\ntwo");
    dialog.okButton()->click();
    QCOMPARE(memo->Lines().count(), 3);
    // The comment is written over three lines: "<!--" before the first line, the second line on
    // its own, and " -->" closing.
    QCOMPARE(memo->Lines().at(0), "<!--one");
    QCOMPARE(memo->Lines().at(2), " -->");
    QWidget* focused = window.focusWidget();
    // The focus may sit on the editor or on a child inside it.
    QVERIFY(focused == memo || memo->isAncestorOf(focused));
}

void TestTagDialogs::divisionHistories()
{
    // A saved history is shown as the drop-down's list the next time, while the field itself
    // starts empty.
    FieldHistory::write("Combos\\Division", "Class", {"note", "wide"});
    TSyntaxMemo memo;
    {
        TDivisionDlg dialog(nullptr, [&memo] { return &memo; });
        dialog.show();
        auto* cls = dialog.findChild<QComboBox*>("Class");
        auto* align = dialog.findChild<QComboBox*>("Align");
        auto* clear = dialog.findChild<QComboBox*>("Clear");
        QCOMPARE(comboEntries(cls), QStringList({"note", "wide"}));
        QCOMPARE(cls->currentText(), "");
        cls->setEditText("NOTE");
        leaveField(cls);  // already there in another case
        QCOMPARE(comboEntries(cls), QStringList({"note", "wide"}));
        QCOMPARE(cls->currentText(), "NOTE");
        cls->setEditText("Narrow");
        leaveField(cls);
        // A new text is added after the older entries.
        QCOMPARE(comboEntries(cls), QStringList({"note", "wide", "Narrow"}));
        clear->setEditText("all");
        leaveField(clear);
        // Enter in a field: OK leaves it first.
        align->setEditText("center");
        align->setFocus();
        dialog.findChild<QCheckBox*>("NoWrap")->setChecked(true);
        dialog.okButton()->click();
        // The attributes come in the order CLASS, ALIGN, CLEAR, followed by a bare NOWRAP.
        QCOMPARE(memo.Lines().text(), "<DIV CLASS=Narrow ALIGN=center CLEAR=all NOWRAP></DIV>");
    }
    // The lists are saved by OK and read back after the dialog is destroyed.
    QCOMPARE(stored("Combos\\Division", "Class"), QStringList({"note", "wide", "Narrow"}));
    QCOMPARE(stored("Combos\\Division", "Align"), QStringList{"center"});
    QCOMPARE(stored("Combos\\Division", "Clear"), QStringList{"all"});

    // Shown the next time.
    TDivisionDlg again(nullptr, [&memo] { return &memo; });
    again.show();
    QCOMPARE(comboEntries(again.findChild<QComboBox*>("Align")), QStringList{"center"});
    QCOMPARE(comboEntries(again.findChild<QComboBox*>("Class")), QStringList({"note", "wide", "Narrow"}));
}

void TestTagDialogs::historyStopsAtEmptyValue()
{
    // The history is stored as numbered values "0", "1", "2" under the subkey.
    const QString key = FieldHistory::registryKey("Combos\\Division");
    WriteSetting(key, "Class", SettingKind::String, "a", "0");
    WriteSetting(key, "Class", SettingKind::String, "", "1");
    WriteSetting(key, "Class", SettingKind::String, "c", "2");
    // Reading stops at the first empty value, so "c" at "2" is never reached.
    QCOMPARE(stored("Combos\\Division", "Class"), QStringList{"a"});
    // Writing a one-entry list replaces only value "0".
    FieldHistory::write("Combos\\Division", "Class", {"x"});
    // Values beyond the list's end stay as they were.
    QCOMPARE(ReadSetting(key, "Class", SettingKind::String, "", "0"), "x");
    QCOMPARE(ReadSetting(key, "Class", SettingKind::String, "", "2"), "c");
}

void TestTagDialogs::autoRedirectHistory()
{
    TSyntaxMemo memo;
    TAutoRedirectDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    // The delay starts at 10 and may go up to 100.
    QCOMPARE(dialog.findChild<QSpinBox*>("Delay")->value(), 10);
    QCOMPARE(dialog.findChild<QSpinBox*>("Delay")->maximum(), 100);
    auto* url = dialog.findChild<QComboBox*>("NewURL");
    url->setEditText("http://next/");
    leaveField(url);
    dialog.findChild<QSpinBox*>("Delay")->setValue(3);
    dialog.okButton()->click();
    // The text has no space between the HTTP-EQUIV value and CONTENT, and CONTENT joins the delay
    // and the URL with ";URL=".
    QCOMPARE(memo.Lines().text(), "<META HTTP-EQUIV=\"refresh\"CONTENT=\"3;URL=http://next/\">");
    // The redirect history sits directly under Combos, as value "0" of the AutoReDir subkey.
    QCOMPARE(ReadSetting(SettingsKey + "\\Combos", "AutoReDir", SettingKind::String, "", "0"), "http://next/");
}

void TestTagDialogs::dateTimeList()
{
    const QDateTime filled(QDate(2024, 3, 5), QTime(14, 7, 9));
    QDateTime now = filled;
    TSyntaxMemo memo;
    TDateTimeDlg dialog(nullptr, [&memo] { return &memo; });
    // The clock and the locale are injected so the listed texts do not depend on when or where the
    // test runs.
    dialog.setClock([&now] { return now; });
    DateTimeLocale c = DateTimeLocale::of(QLocale(QLocale::English, QLocale::UnitedKingdom));
    c.dateSeparator = "/";
    c.timeSeparator = ":";
    dialog.setLocale(c);
    dialog.show();
    QListWidget* list = dialog.formats();
    // There are 13 formats: the long date first and the full time last, with the first row
    // selected when the dialog opens.
    QCOMPARE(list->count(), 13);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(0)->text(), "5 March 2024");
    QCOMPARE(list->item(12)->text(), "14:07:09");
    // The minute moves on; the entry is written as it was listed.
    now = filled.addSecs(125);
    list->setCurrentRow(11);
    dialog.okButton()->click();
    // Row 11 is the hours-and-minutes entry. The clock now reads 14:09:14, but the text listed at
    // opening is written.
    QCOMPARE(memo.Lines().text(), "14:07");

    TDateTimeDlg custom(nullptr, [&memo] { return &memo; });
    custom.setClock([&now] { return now; });
    custom.setLocale(c);
    custom.show();
    memo.Lines().setText("");
    // 'at' is kept as literal text and "nn" gives the minutes. With the clock at 14:09:14, the
    // result is "2024 at 14:09".
    custom.findChild<QLineEdit*>("Custom")->setText("yyyy 'at' hh:nn");
    custom.okButton()->click();
    QCOMPARE(memo.Lines().text(), "2024 at 14:09");
}

void TestTagDialogs::headingsSample()
{
    TSyntaxMemo memo;
    THeadingsDlg dialog(nullptr, [&memo] { return &memo; });
    auto* type = dialog.findChild<QComboBox*>("Type");
    // Set before showing, to prove that showing resets it.
    type->setCurrentIndex(4);
    dialog.show();
    QCOMPARE(type->currentText(), "Heading 1");  // reset on showing
    QCOMPARE(dialog.sample()->text(), "Sample Heading");
    // The sample starts as "Sample Heading" at 20 points.
    QCOMPARE(dialog.sample()->font().pointSize(), 20);
    QTest::keyClicks(dialog.findChild<QLineEdit*>("Heading"), "News");
    // Each typed key updates the sample's text at once.
    QCOMPARE(dialog.sample()->text(), "News");
    type->setCurrentIndex(2);
    // Index 2 is written as H3 and shows the sample at 16 points, centred until an alignment is
    // chosen.
    QCOMPARE(dialog.sample()->font().pointSize(), 16);
    QVERIFY(dialog.sample()->alignment() & Qt::AlignHCenter);
    dialog.findChild<QRadioButton*>("Right")->setChecked(true);
    QVERIFY(dialog.sample()->alignment() & Qt::AlignRight);
    dialog.okButton()->click();
    // The right alignment wraps the heading in a RIGHT tag.
    QCOMPARE(memo.Lines().text(), "<RIGHT><H3>News</H3></RIGHT>");
}

void TestTagDialogs::listsFields()
{
    TSyntaxMemo memo;
    TListsDlg dialog(nullptr, [&memo] { return &memo; });
    // Set before showing, to prove that showing resets the kind to Bulleted.
    dialog.kind()->setCurrentText("Numbered");
    dialog.show();
    QCOMPARE(dialog.kind()->currentText(), "Bulleted");  // reset on showing
    QCOMPARE(comboEntries(dialog.style()), QStringList({"circle", "disc", "square"}));
    QVERIFY(!dialog.start()->isVisible());
    // The item grid has 100 one-column rows.
    QCOMPARE(dialog.items()->rowCount(), 100);
    QCOMPARE(dialog.items()->columnCount(), 1);

    dialog.kind()->setCurrentText("Numbered");
    QVERIFY(dialog.start()->isVisible());
    // Numbered shows the Start field and switches the style list to number styles, starting with
    // "1,2,3".
    QCOMPARE(dialog.style()->currentText(), "1,2,3");
    dialog.kind()->setCurrentText("Definition");
    QVERIFY(!dialog.style()->isVisible());
    QVERIFY(!dialog.start()->isVisible());
    // Definition hides both fields and empties the style list.
    QCOMPARE(dialog.style()->count(), 0);

    // A start typed for a numbered list says nothing once the list is bulleted.
    dialog.kind()->setCurrentText("Numbered");
    dialog.start()->setText("4");
    dialog.kind()->setCurrentText("Bulleted");
    dialog.style()->setCurrentText("square");
    dialog.items()->setItem(0, 0, new QTableWidgetItem("a"));
    // Row 1 is left empty, so the item in row 2 is not written: the items stop at the first empty
    // row.
    dialog.items()->setItem(2, 0, new QTableWidgetItem("below the gap"));
    // The Ordered radio is still checked before OK.
    QVERIFY(dialog.findChild<QRadioButton*>("Ordered")->isChecked());
    dialog.okButton()->click();
    // The start value is dropped for a bulleted list, and the tag has two spaces before TYPE.
    QCOMPARE(memo.Lines().text(), "<UL  TYPE=square>\n   <LI>a\n</UL>");
    // After OK the Unordered radio is checked, matching the Bulleted kind.
    QVERIFY(dialog.unordered()->isChecked());
}

void TestTagDialogs::docTypeList()
{
    TSyntaxMemo memo;
    TDocTypeDlg dialog(nullptr, [&memo] { return &memo; });
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>("DocType");
    // The drop-down offers exactly docTypes(), in order, and starts with no selection.
    QCOMPARE(comboEntries(box), docTypes());
    QCOMPARE(box->currentText(), "");
    box->setCurrentIndex(3);
    dialog.okButton()->click();
    // The chosen entry is inserted as it is, with nothing added around it.
    QCOMPARE(memo.Lines().text(), docTypes().at(3));
}

void TestTagDialogs::urlBuilderRewrites()
{
    TUrlBuilder builder(nullptr);
    builder.show();
    QCOMPARE(builder.hyperlinkType()->currentText(), "http://");
    QCOMPARE(builder.hyperlinkType()->count(), 12);
    builder.url()->setEditText("http://www.example.com");
    builder.hyperlinkType()->setCurrentText("ftp://");
    // setCurrentText does not emit activated, so the signal is sent by hand, as a user's choice
    // would send it.
    Q_EMIT builder.hyperlinkType()->activated(builder.hyperlinkType()->currentIndex());
    // Choosing another type replaces only the scheme of the URL already typed.
    QCOMPARE(builder.url()->currentText(), "ftp://www.example.com");
    builder.hyperlinkType()->setCurrentText("http://");
    Q_EMIT builder.hyperlinkType()->activated(builder.hyperlinkType()->currentIndex());

    builder.server()->setEditText("host.org");
    leaveField(builder.server());
    // Leaving the Server field builds the URL from the type and the server.
    QCOMPARE(builder.url()->currentText(), "http://host.org");
    builder.port()->setText("8080");
    leaveField(builder.port());
    leaveField(builder.port());
    QCOMPARE(builder.url()->currentText(), "http://host.org:8080:8080");
    builder.path()->setText("docs");
    leaveField(builder.path());
    // Leaving the Path field rebuilds the URL with the path after a slash.
    QCOMPARE(builder.url()->currentText(), "http://host.org/docs");
    builder.file()->setText("a.html");
    leaveField(builder.file());
    QCOMPARE(builder.url()->currentText(), "http://host.org/docs/a.html");
    builder.anchor()->setEditText("top");
    leaveField(builder.anchor());
    // The anchor is added after '#'.
    QCOMPARE(builder.url()->currentText(), "http://host.org/docs/a.html#top");
    // Leaving the URL itself changes nothing but its history.
    leaveField(builder.url());
    QCOMPARE(builder.url()->currentText(), "http://host.org/docs/a.html#top");
    // Leaving the URL field adds its text to the list.
    QCOMPARE(comboEntries(builder.url()), QStringList{"http://host.org/docs/a.html#top"});

    // A focus change with the whole window (a message box) leaves no field.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(builder.port(), &away);
    QCOMPARE(builder.url()->currentText(), "http://host.org/docs/a.html#top");

    builder.frameTarget()->setEditText("main");
    // The frame target is left by OK itself, so it is saved without an explicit leave.
    builder.frameTarget()->setFocus();
    builder.okButton()->click();
    // OK records the URL for later browse buttons and saves each field's history under one key.
    QCOMPARE(LastBuiltUrl::get(), "http://host.org/docs/a.html#top");
    const QString key = "Combos\\URLBuilder";
    QCOMPARE(stored(key, "URL"), QStringList{"http://host.org/docs/a.html#top"});
    QCOMPARE(stored(key, "FrameTarget"), QStringList{"main"});
    QCOMPARE(stored(key, "Server"), QStringList{"host.org"});
    QCOMPARE(stored(key, "Anchor"), QStringList{"top"});
}

void TestTagDialogs::urlBuilderLastUrl()
{
    {
        TUrlBuilder builder(nullptr);
        builder.show();
        builder.url()->setEditText("http://first/");
        // The URL is left first, which adds it to the history list before OK.
        leaveField(builder.url());
        builder.okButton()->click();
    }
    QCOMPARE(LastBuiltUrl::get(), "http://first/");
    {
        TUrlBuilder builder(nullptr);
        builder.show();
        // The saved URL is in the list, but the field starts empty.
        QCOMPARE(comboEntries(builder.url()), QStringList{"http://first/"});
        QCOMPARE(builder.url()->currentText(), "");
        builder.url()->setEditText("http://second/");
        leaveField(builder.url());
        builder.cancelButton()->click();
    }
    QCOMPARE(LastBuiltUrl::get(), "http://first/");
    QCOMPARE(stored("Combos\\URLBuilder", "URL"), QStringList{"http://first/"});
}

void TestTagDialogs::browseButtonTakesLastUrl()
{
    TSyntaxMemo memo;
    TBaseDlg base(nullptr, [&memo] { return &memo; });
    base.show();
    auto* link = base.findChild<QLineEdit*>("LinkTo");
    auto* browse = base.findChild<QPushButton*>("LinkToBrowse");
    QVERIFY(browse);
    QCOMPARE(browse->text(), "&Browse...");

    // Cancelled with nothing built yet: the field becomes empty.
    link->setText("typed");
    whenModal<TUrlBuilder>([](TUrlBuilder* b) { b->cancelButton()->click(); });
    browse->click();
    QCOMPARE(link->text(), "");

    whenModal<TUrlBuilder>([](TUrlBuilder* b) {
        b->url()->setEditText("http://built/");
        b->okButton()->click();
    });
    browse->click();
    // The URL confirmed in the builder fills the field.
    QCOMPARE(link->text(), "http://built/");

    // Cancelled later: the last confirmed URL again.
    link->setText("");
    whenModal<TUrlBuilder>([](TUrlBuilder* b) {
        b->url()->setEditText("http://not-this/");
        b->cancelButton()->click();
    });
    browse->click();
    // A URL typed and then cancelled is ignored, and the last confirmed URL is given instead.
    QCOMPARE(link->text(), "http://built/");

    base.findChild<QLineEdit*>("Target")->setText("_top");
    base.okButton()->click();
    // Both values are quoted in the BASE tag.
    QCOMPARE(memo.Lines().text(), "<BASE HREF=\"http://built/\" TARGET=\"_top\">");
}

void TestTagDialogs::browserBookmarkPanel()
{
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is pointed into the test directory and put back at the end of the test.
    qputenv("HOME", env->path("home").toUtf8());
    QVERIFY(QDir().mkpath(env->path("home")));
    const QString chromium = platform::paths::configHome() + "/chromium/Default/Bookmarks";
    QVERIFY(QDir().mkpath(QFileInfo(chromium).path()));
    QFile json(chromium);
    QVERIFY(json.open(QIODevice::WriteOnly));
    // A Chromium bookmark file with two URL entries in the bookmark bar, which gives the panel two
    // rows.
    json.write("{\"roots\": {\"bookmark_bar\": {\"type\": \"folder\", \"children\": ["
               "{\"type\": \"url\", \"url\": \"https://first.example/\"},"
               "{\"type\": \"url\", \"url\": \"https://second.example/\"}]}}}");
    json.close();

    TUrlBuilder builder(nullptr);
    builder.show();
    builder.url()->setEditText("typed");
    builder.showBrowserBookmarks();
    QVERIFY(builder.bookmarkPanelShown());
    QCOMPARE(builder.bookmarkList()->model()->rowCount(), 2);
    // Nothing chosen: the URL stays.
    builder.bookmarkChosen();
    QVERIFY(!builder.bookmarkPanelShown());
    QCOMPARE(builder.url()->currentText(), "typed");
    // The first entry can be chosen like any other.
    builder.showBrowserBookmarks();
    builder.bookmarkList()->setCurrentIndex(builder.bookmarkList()->model()->index(0, 0));
    builder.bookmarkChosen();
    QCOMPARE(builder.url()->currentText(), "https://first.example/");
    // The panel's Cancel changes nothing.
    builder.showBrowserBookmarks();
    builder.bookmarkList()->setCurrentIndex(builder.bookmarkList()->model()->index(1, 0));
    // Closing the panel after selecting an entry leaves the URL as it was.
    builder.hideBookmarkPanel();
    QCOMPARE(builder.url()->currentText(), "https://first.example/");
    // Neither reading the file nor choosing from it produced a message.
    QVERIFY(env->prompts.messages().isEmpty());

    // A broken file is named; no browser at all is said so.
    json.open(QIODevice::WriteOnly);
    json.write("{ not json");
    json.close();
    builder.showBrowserBookmarks();
    // A file that cannot be parsed gives an empty list and one message with the file's native
    // path.
    QCOMPARE(builder.bookmarkList()->model()->rowCount(), 0);
    QCOMPARE(env->prompts.messages().size(), 1);
    QVERIFY(env->prompts.messages().first().contains(QDir::toNativeSeparators(chromium)));
    QFile::remove(chromium);
    builder.showBrowserBookmarks();
    // With no bookmark file at all, a message says so, and the panel still opens.
    QCOMPARE(env->prompts.messages().last(), "No Firefox or Chromium bookmarks were found.");
    QVERIFY(builder.bookmarkPanelShown());
    qputenv("HOME", oldHome);
}

void TestTagDialogs::bookmarkFilePanel()
{
    const QString file = env->writeFile("exports/bookmarks.html",
                                        "<DL><p>\n<DT><A HREF=\"https://one/\">1</A>\n<DT><A HREF=\"https://two/\">2</A>\n");
    TUrlBuilder builder(nullptr);
    builder.show();
    // The answers are given in the order the prompts come: Ok to the warning, then the file to the
    // file picker.
    env->prompts.answer(int(platform::Prompts::Ok)); // the warning, then the file picked
    env->prompts.answer(file);
    builder.showBookmarkFile();
    QCOMPARE(env->prompts.messages(), QStringList{"Netscape Bookmarks file cannot be found!"});
    QCOMPARE(env->prompts.asked.last().dialog, "openFile");
    QVERIFY(builder.bookmarkPanelShown());
    // Each HREF in the exported file becomes one row.
    QCOMPARE(builder.bookmarkList()->model()->rowCount(), 2);
    builder.hideBookmarkPanel();

    // The picked file is found the next time without asking.
    env->prompts.asked.clear();
    builder.showBookmarkFile();
    // The chosen path is remembered, so no prompt is shown the second time.
    QVERIFY(env->prompts.asked.isEmpty());
    QCOMPARE(builder.bookmarkList()->model()->index(1, 0).data().toString(), "https://two/");

    // Asked again once it is gone; cancelling the question leaves the list empty.
    QFile::remove(file);
    builder.showBookmarkFile();
    // With the file gone, the warning and the file picker are asked again (two prompts). No
    // answers are queued, so nothing is picked.
    QCOMPARE(env->prompts.asked.size(), 2);
    QCOMPARE(builder.bookmarkList()->model()->rowCount(), 0);
    QVERIFY(builder.bookmarkPanelShown());
}

void TestTagDialogs::helpButtons()
{
    auto dateTime = makeDialog(Which::DateTime, {});
    dateTime->show();
    dateTime->helpButton()->click();
    QCOMPARE(opened.size(), 1);
    // Topic 150 opens its own page, topic150.html, under the help folder, and that file must
    // exist.
    QVERIFY(opened.first().toLocalFile().endsWith("/help/topic150.html"));
    QVERIFY(QFileInfo(opened.first().toLocalFile()).isFile());

    auto title = makeDialog(Which::Title, {});
    title->show();
    title->helpButton()->click();
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened.last().toLocalFile().endsWith("/help/index.html"));
    // A topic of 0 opens the help index at the "tagdialogs" fragment.
    QCOMPARE(opened.last().fragment(), "tagdialogs");
    QVERIFY(env->prompts.messages().isEmpty());

    // Nothing can open it: said so.
    platform::setOpenUrlHandler([](const QUrl&) { return false; });
    dateTime->helpButton()->click();
    QCOMPARE(env->prompts.messages(), QStringList{"There was an error trying to find the help file!"});
}

QTEST_MAIN(TestTagDialogs)
#include "tst_tagdialogs.moc"
