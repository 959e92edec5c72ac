// The tag catalogue and the auto-correct list.
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "editing/CataloguePopup.h"
#include "editing/TagCatalogue.h"
#include "editing/TagCatalogueSetup.h"
#include "platform/HtmlScheme.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QPointer>
#include <QTreeWidget>
#include <QtTest>
#include <QTreeWidgetItem>
#include <QStatusBar>

namespace {

// Stores the value as a string setting under ConfigurationKey. WriteSetting takes the setting's
// name after its value, the reverse of this helper's order.
void setConfig(const QString& section, const QString& name, const QString& value)
{
    WriteSetting(ConfigurationKey, section, SettingKind::String, value, name);
}

// Linear search of the catalogue. When no entry has that exact name, it returns a default entry,
// so a caller that compares the returned name against the one it asked for catches a missing
// entry.
CatalogueEntry entryNamed(const QString& name)
{
    for (const CatalogueEntry& e : tagCatalogue())
        if (e.name == name)
            return e;
    return {};
}

// Null when no popup is open, or when the active popup is not a CataloguePopup.
CataloguePopup* openPopup()
{
    return qobject_cast<CataloguePopup*>(QApplication::activePopupWidget());
}

// Column 1 of a row holds the entry's lower-case name. A null string means no row is current.
QString currentName(CataloguePopup* popup)
{
    return popup->list()->currentItem() ? popup->list()->currentItem()->text(1) : QString();
}

} // namespace

// The first group of slots checks the catalogue's free functions without any window. The second
// group drives a started editor through Ctrl+Space, the popup list and the tag-list command. The
// last group covers how auto-correct rules are filled, cleared and triggered.
class TestCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void entries_data();
    void entries();
    void everyEntryOnce();
    void listOrder();
    void insertion_data();
    void insertion();
    void typedName_data();
    void typedName();
    void partialWord_data();
    void partialWord();
    void preselection_data();
    void preselection();
    void typeToSearch();
    void placement_data();
    void placement();

    void typedNameReplacedAtOnce();
    void documentBodyIndented();
    void listInsertsChosenEntry_data();
    void listInsertsChosenEntry();
    void listRows();
    void escapeAndFocusLoss();
    void doubleClickInserts();
    void tagListCommand();

    void fillAndClearRules();
    void noAutoCorrectKey();
    void autoCorrectOnTrigger_data();
    void autoCorrectOnTrigger();

private:
    // Starts an editor and waits until its first activation has run.
    std::unique_ptr<TMainForm> started();
    // Opens a new tab holding the given text, with the caret placed at the given offset.
    platform::TSyntaxMemo* document(TMainForm& form, const QString& text, int caret);

    // Rebuilt for every test in init and released in cleanup, so settings and prompts never carry
    // over between tests.
    std::unique_ptr<TestEnvironment> env;
};

void TestCatalogue::initTestCase()
{
    // Registered once for the whole run, before any test starts an editor.
    addExtension(&installTagCatalogue);
}

void TestCatalogue::init()
{
    // The setting is written into the fresh environment, before any editor of this test starts.
    env = std::make_unique<TestEnvironment>();
    setConfig("Editor", "FirstRun", "NO");
}

void TestCatalogue::cleanup()
{
    // Closes any popup a failed test left open, so the next test's openPopup cannot return it.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    env.reset();
}

std::unique_ptr<TMainForm> TestCatalogue::started()
{
    auto form = startEditor({});
    // QTRY_VERIFY returns without a value when it fails, so it cannot sit directly in a function
    // that returns a form. The lambda gives it a void body.
    [&] { QTRY_VERIFY(!form->FirstActivation); }();
    return form;
}

platform::TSyntaxMemo* TestCatalogue::document(TMainForm& form, const QString& text, int caret)
{
    form.CreateNewTab(true);
    platform::TSyntaxMemo* memo = form.activeEditor();
    // Auto-indent is off so typed keys such as Enter add exactly what the expected texts contain.
    memo->setAutoIndent(false);
    memo->Lines().setText(text);
    // An empty selection at the caret offset.
    memo->SetSelection(caret, caret);
    // The prepared text stands for a document as it was loaded.
    form.activeDocument()->setClean(true);
    return memo;
}

void TestCatalogue::entries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bareForm");
    QTest::addColumn<QString>("code");
    // In code, "|" marks where the caret goes. bareForm is the same tags without that marker and
    // without line breaks. For Table this means "<TABLE>|\r\n</TABLE>" against "<TABLE></TABLE>".
    QTest::newRow("paired") << "Anchor" << "<A></A>" << "<A>|</A>";
    QTest::newRow("paired, hyphen in the name") << "Strike-through Text" << "<STRIKE></STRIKE>"
                                                << "<STRIKE>|</STRIKE>";
    QTest::newRow("paired, heading") << "Level 3 Heading" << "<H3></H3>" << "<H3>|</H3>";
    QTest::newRow("paired, last") << "Variable" << "<VAR></VAR>" << "<VAR>|</VAR>";
    QTest::newRow("single") << "Horizontal Rule" << "<HR>" << "<HR>";
    QTest::newRow("single, area") << "Area" << "<AREA>" << "<AREA>";
    QTest::newRow("single, param") << "Object Parameter" << "<PARAM>" << "<PARAM>";
    QTest::newRow("document body") << "Document Body" << "<BODY></BODY>" << "<BODY>\r\n|\r\n</BODY>";
    QTest::newRow("document head") << "Document Head" << "<HEAD></HEAD>" << "<HEAD>\r\n|</HEAD>";
    QTest::newRow("html document") << "HTML Document" << "<HTML></HTML>" << "<HTML>\r\n|</HTML>";
    QTest::newRow("frames alternate") << "Frames Alternate Content" << "<NOFRAMES></NOFRAMES>"
                                      << "<NOFRAMES>\r\n|</NOFRAMES>";
    QTest::newRow("table") << "Table" << "<TABLE></TABLE>" << "<TABLE>|\r\n</TABLE>";
    QTest::newRow("table body") << "Table Body" << "<TBODY></TBODY>" << "<TBODY>|\r\n</TBODY>";
    // Ordered List has no marker, so its code equals its bare form.
    QTest::newRow("ordered list") << "Ordered List" << "<OL></OL>" << "<OL></OL>";
}

void TestCatalogue::entries()
{
    QFETCH(QString, name);
    QFETCH(QString, bareForm);
    QFETCH(QString, code);
    const CatalogueEntry entry = entryNamed(name);
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.bareForm, bareForm);
    QCOMPARE(entry.code, code);

    platform::HtmlScheme scheme;
    fillCatalogue(scheme);
    // The scheme keys its templates by the upper-cased name. It stores the bare form as the
    // description and the coded form as the text.
    const auto* stored = scheme.codeTemplateFor(name.toUpper());
    QVERIFY(stored);
    QCOMPARE(stored->description, bareForm);
    QCOMPARE(stored->text, code);
}

void TestCatalogue::everyEntryOnce()
{
    const QList<CatalogueEntry> all = tagCatalogue();
    // The catalogue is checked in its own order, which starts at Anchor and ends at Variable.
    QCOMPARE(all.size(), 90);
    QCOMPARE(all.first().name, QStringLiteral("Anchor"));
    QCOMPARE(all.last().name, QStringLiteral("Variable"));
    int single = 0;
    // Counts entries whose code has neither a marker nor a line break, that is, code equal to the
    // bare form.
    for (const CatalogueEntry& e : all)
        single += e.bareForm == e.code;
    // Thirteen single tags, and Ordered List without its marker.
    QCOMPARE(single, 14);
    platform::HtmlScheme scheme;
    fillCatalogue(scheme);
    // Filling the same scheme a second time must not add duplicates: the count stays at 90.
    fillCatalogue(scheme);
    QCOMPARE(scheme.codeTemplates.size(), 90);
}

void TestCatalogue::listOrder()
{
    const QStringList names{"Table Row", "anchor", "Table", "BiDi override", "Bold Text", "Table Body"};
    // Indices of the names in case-insensitive order. "anchor" comes first despite its lower-case
    // start, and "Table" precedes "Table Body", which precedes "Table Row". So the result is 1
    // anchor, 3 BiDi, 4 Bold, 2 Table, 5 Table Body, 0 Table Row.
    QCOMPARE(catalogueOrder(names), (QList<int>{1, 3, 4, 2, 5, 0}));
}

void TestCatalogue::insertion_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("caretColumn");
    // With "ab" before the caret, the caret column is counted within the inserted text: 3, right
    // after "<P>", not 5.
    QTest::newRow("marker between tags") << "<P>|</P>" << "ab" << "<P></P>" << 0 << 3;
    QTest::newRow("no marker") << "<HR>" << "" << "<HR>" << 0 << 4;
    QTest::newRow("body after four spaces") << "<BODY>\r\n|\r\n</BODY>" << "    "
                                            << "<BODY>\r\n    \r\n    </BODY>" << 1 << 4;
    QTest::newRow("table: marker on the first line") << "<TABLE>|\r\n</TABLE>" << "x"
                                                     << "<TABLE>\r\n </TABLE>" << 0 << 7;
    QTest::newRow("tab counts to its stop") << "<HEAD>\r\n|</HEAD>" << "\tab" << "<HEAD>\r\n          </HEAD>" << 1
                                            << 10;
    // Only the first "|" is removed and used as the caret. Later ones stay in the text.
    QTest::newRow("only the first marker") << "a|b|c" << "" << "ab|c" << 0 << 1;
}

void TestCatalogue::insertion()
{
    QFETCH(QString, code);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(int, caretLine);
    QFETCH(int, caretColumn);
    // 8 is the tab stop width, as the tab row above shows.
    const CatalogueInsertion result = composeInsertion(code, before, 8);
    QCOMPARE(result.text, text);
    QCOMPARE(result.caretLine, caretLine);
    QCOMPARE(result.caretColumn, caretColumn);
}

void TestCatalogue::typedName_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("index");
    const QStringList names{"Paragraph", "Table", "Table Body", "Strike-through Text"};
    QTest::newRow("alone") << "Paragraph" << 0;
    // Names match regardless of case. A name only counts when it ends exactly at the caret and
    // starts the text or follows a non-word character such as the blank here.
    QTest::newRow("any case, after text") << "<x> paragraph" << 0;
    // Only "Table Body" ends this text, so index 2 is found even though it contains a blank.
    QTest::newRow("longest name with blanks") << "a Table Body" << 2;
    QTest::newRow("shorter name") << "Body Table" << 1;
    QTest::newRow("hyphen") << "Strike-through Text" << 3;
    QTest::newRow("part of a longer word") << "xParagraph" << -1;
    QTest::newRow("not a name") << "Para" << -1;
    QTest::newRow("blank after it") << "Paragraph " << -1;
}

void TestCatalogue::typedName()
{
    QFETCH(QString, before);
    QFETCH(int, index);
    QCOMPARE(typedNameBefore(before, {"Paragraph", "Table", "Table Body", "Strike-through Text"}), index);
}

void TestCatalogue::partialWord_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("word");
    // The word taken is the run of characters just before the caret. Hyphens count as part of it,
    // while "<P>" and blanks end it.
    QTest::newRow("after a tag") << "<P>tab" << "tab";
    QTest::newRow("with hyphen") << "x strike-th" << "strike-th";
    QTest::newRow("after a blank") << "tab " << "";
    QTest::newRow("empty line") << "" << "";
}

void TestCatalogue::partialWord()
{
    QFETCH(QString, before);
    QFETCH(QString, word);
    QCOMPARE(partialWordBefore(before), word);
}

void TestCatalogue::preselection_data()
{
    QTest::addColumn<QString>("partial");
    QTest::addColumn<int>("row");
    // The first row that contains the partial word, ignoring case. "table body" at row 2 comes
    // before "document body" at row 3. An empty or unmatched word gives row 0.
    QTest::newRow("first containing") << "ody" << 2;
    QTest::newRow("any case") << "TAB" << 1;
    QTest::newRow("no partial word") << "" << 0;
    QTest::newRow("nothing contains it") << "zz" << 0;
}

void TestCatalogue::preselection()
{
    QFETCH(QString, partial);
    QFETCH(int, row);
    QCOMPARE(preselectedRow({"anchor", "table", "table body", "document body"}, partial), row);
}

void TestCatalogue::typeToSearch()
{
    const QStringList rows{"anchor", "bold text", "table", "table body", "teletype text"};
    QString search;
    // "t" first matches "table", row 2. Adding "E" makes "tE", which ignoring case matches only
    // "teletype text", row 4.
    QCOMPARE(typeSearch(rows, search, u't'), 2);
    QCOMPARE(typeSearch(rows, search, u'E'), 4);
    QCOMPARE(search, QStringLiteral("tE"));
    // Nothing begins with "tex": the search starts again at "x", which matches nothing either.
    QCOMPARE(typeSearch(rows, search, u'x'), -1);
    QCOMPARE(search, QString());
    QCOMPARE(typeSearch(rows, search, u'b'), 1);
    // "ba" matches nothing; "a" alone does.
    QCOMPARE(typeSearch(rows, search, u'a'), 0);
    QCOMPARE(search, QStringLiteral("a"));
}

void TestCatalogue::placement_data()
{
    QTest::addColumn<QRect>("caret");
    QTest::addColumn<QPoint>("at");
    // The popup goes just below the caret: its top is at 200 + 15 = 215.
    QTest::newRow("below the line") << QRect(100, 200, 1, 15) << QPoint(100, 215);
    // Below would need 915 + 300 = 1215, past the screen's 1000, so it goes above: 900 − 300 =
    // 600.
    QTest::newRow("above it near the bottom") << QRect(100, 900, 1, 15) << QPoint(100, 600);
    // 900 + 200 overruns the width of 1000, so x is pulled back to 1000 − 200 = 800.
    QTest::newRow("kept inside sideways") << QRect(900, 200, 1, 15) << QPoint(800, 215);
}

void TestCatalogue::placement()
{
    QFETCH(QRect, caret);
    QFETCH(QPoint, at);
    QCOMPARE(cataloguePlacement(caret, QSize(200, 300), QRect(0, 0, 1000, 1000)), at);
}

void TestCatalogue::typedNameReplacedAtOnce()
{
    auto form = started();
    // The caret is at 11, the end of "x Paragraph".
    platform::TSyntaxMemo* memo = document(*form, "x Paragraph", 11);
    QVERIFY(form->activeDocument()->isClean());
    // A full name typed before the caret is replaced without opening the list.
    QTest::keyClick(memo->editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!openPopup());
    QCOMPARE(memo->Lines().text(), QStringLiteral("x <P></P>"));
    // The caret lands on the marker: 2 characters of "x " plus 3 of "<P>" make 5.
    QCOMPARE(memo->SelStart(), 5);
    QCOMPARE(memo->SelLength(), 0);
    QVERIFY(!form->activeDocument()->isClean());
    // The change is recorded as the newest undo step, of kind Template.
    QCOMPARE(memo->undoKinds().value(0), platform::UndoKind::Template);
}

void TestCatalogue::documentBodyIndented()
{
    auto form = started();
    // Offset 11 is after the four spaces on the middle line: 7 characters for "<HTML>\n" plus 4.
    platform::TSyntaxMemo* memo = document(*form, "<HTML>\n    \n</HTML>", 11);
    QTest::keyClick(memo->editor(), Qt::Key_Space, Qt::ControlModifier);
    CataloguePopup* popup = nullptr;
    QTRY_VERIFY((popup = openPopup()));
    // Typing in the list searches its rows, as typeToSearch checks, so "document bo" makes
    // "document body" current.
    QTest::keyClicks(popup->list(), "document bo");
    QCOMPARE(currentName(popup), QStringLiteral("document body"));
    QTest::keyClick(popup->list(), Qt::Key_Return);
    QTRY_VERIFY(!openPopup());
    // The catalogue's CR LF breaks come out as this document's "\n", and each later line is
    // indented by the four spaces.
    QCOMPARE(memo->Lines().text(), QStringLiteral("<HTML>\n    <BODY>\n    \n    </BODY>\n</HTML>"));
    // The caret is at 7 for "<HTML>\n", plus 11 for "    <BODY>\n", plus 4 spaces: 22.
    QCOMPARE(memo->SelStart(), 22);
    QCOMPARE(memo->SelLength(), 0);
}

void TestCatalogue::listInsertsChosenEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    // "a " leaves no partial word, so row 0 is preselected. After "ord", Ordered List is inserted
    // with no marker, and the caret ends at 2 + 9 = 11.
    QTest::newRow("ordered list, cursor after it") << "a " << "ord" << "abbreviation" << "a <OL></OL>" << 11;
    QTest::newRow("horizontal rule") << "" << "hor" << "abbreviation" << "<HR>" << 4;
    // The partial "tab" is inside "table", so it is replaced. The closing tag is indented by the 3
    // columns of "<P>", and the caret sits at 3 + 7 = 10.
    QTest::newRow("partial word in the name is replaced")
        << "<P>tab" << "" << "table" << "<P><TABLE>\n   </TABLE>" << 10;
    // "zz" is in no name, so it is kept. The caret sits at 2 + 6 = 8, inside the abbreviation
    // tags.
    QTest::newRow("partial word not in the name stays")
        << "zz" << "" << "abbreviation" << "zz<ABBR></ABBR>" << 8;
    // "tt" preselects "button", the first row containing it. The search then picks another row,
    // and because that row's name lacks "tt", the word stays.
    QTest::newRow("partial word, another row chosen")
        << "tt" << "unde" << "button" << "tt<U></U>" << 5;
}

void TestCatalogue::listInsertsChosenEntry()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, preselected);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    auto form = started();
    platform::TSyntaxMemo* memo = document(*form, text, int(text.size()));
    QTest::keyClick(memo->editor(), Qt::Key_Space, Qt::ControlModifier);
    CataloguePopup* popup = nullptr;
    QTRY_VERIFY((popup = openPopup()));
    QCOMPARE(currentName(popup), preselected);
    if (!search.isEmpty())
        QTest::keyClicks(popup->list(), search);
    QTest::keyClick(popup->list(), Qt::Key_Return);
    QTRY_VERIFY(!openPopup());
    QCOMPARE(memo->Lines().text(), expected);
    QCOMPARE(memo->SelStart(), caret);
}

void TestCatalogue::listRows()
{
    auto form = started();
    platform::TSyntaxMemo* memo = document(*form, "<P>tab", 6);
    QTest::keyClick(memo->editor(), Qt::Key_Space, Qt::ControlModifier);
    CataloguePopup* popup = nullptr;
    QTRY_VERIFY((popup = openPopup()));
    // The partial word is selected while the list is open.
    QCOMPARE(memo->SelectedText(), QStringLiteral("tab"));
    QTreeWidget* list = popup->list();
    QCOMPARE(list->topLevelItemCount(), 90);
    QCOMPARE(list->columnCount(), 2);
    // Rows are sorted by name, so "abbreviation" comes before the catalogue's first entry, Anchor.
    // Column 0 shows the bare form in a plain font, and column 1 shows the name in bold.
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("<ABBR></ABBR>"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("abbreviation"));
    QVERIFY(list->topLevelItem(0)->font(1).bold());
    QVERIFY(!list->topLevelItem(0)->font(0).bold());
    QCOMPARE(list->topLevelItem(89)->text(1), QStringLiteral("variable"));
    // "bidi override" sorts after "base font change" and before "block quotation".
    QCOMPARE(list->topLevelItem(5)->text(1), QStringLiteral("base font change"));
    QCOMPARE(list->topLevelItem(6)->text(1), QStringLiteral("bidi override"));
    QCOMPARE(list->topLevelItem(7)->text(1), QStringLiteral("block quotation"));
    // Below the caret's line.
    const QRect caretArea = memo->editor()->viewport()->rect().translated(memo->editor()->viewport()->mapToGlobal(QPoint()));
    QVERIFY(popup->geometry().top() > caretArea.top());
}

void TestCatalogue::escapeAndFocusLoss()
{
    auto form = started();
    platform::TSyntaxMemo* memo = document(*form, "ab", 2);
    QTest::keyClick(memo->editor(), Qt::Key_Space, Qt::ControlModifier);
    CataloguePopup* popup = nullptr;
    QTRY_VERIFY((popup = openPopup()));
    // The QPointer turns null only when the popup is destroyed, so each step checks that closing
    // deletes the popup rather than hiding it.
    QPointer<CataloguePopup> watch(popup);
    QTest::keyClick(popup->list(), Qt::Key_Escape);
    QTRY_VERIFY(!watch);
    QCOMPARE(memo->Lines().text(), QStringLiteral("ab"));

    QTest::keyClick(memo->editor(), Qt::Key_Space, Qt::ControlModifier);
    QTRY_VERIFY((popup = openPopup()));
    watch = popup;
    // A click outside takes the focus away.
    QWidget* outside = form->statusBar();
    // The status bar point is mapped into the form's coordinates, because the click is sent to the
    // form's window.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, outside->mapTo(form.get(), QPoint(5, 5)));
    QTRY_VERIFY(!watch);
    QCOMPARE(memo->Lines().text(), QStringLiteral("ab"));
}

void TestCatalogue::doubleClickInserts()
{
    auto form = started();
    platform::TSyntaxMemo* memo = document(*form, "", 0);
    QTest::keyClick(memo->editor(), Qt::Key_Space, Qt::ControlModifier);
    CataloguePopup* popup = nullptr;
    QTRY_VERIFY((popup = openPopup()));
    QTreeWidget* list = popup->list();
    // The row is found by its exact lower-case name in column 1, then scrolled into view so that
    // its rectangle can be clicked.
    QTreeWidgetItem* item = list->findItems("line break", Qt::MatchExactly, 1).value(0);
    QVERIFY(item);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!openPopup());
    QCOMPARE(memo->Lines().text(), QStringLiteral("<BR>"));
}

void TestCatalogue::tagListCommand()
{
    auto form = started();
    // The menu always shows the list, also after a typed name.
    platform::TSyntaxMemo* memo = document(*form, "Paragraph", 9);
    form->commands().action(Cmd::ViewTagList)->trigger();
    CataloguePopup* popup = nullptr;
    QTRY_VERIFY((popup = openPopup()));
    // Unlike Ctrl+Space, the command opens the list even after a full name. It preselects that
    // name and selects the typed text, so Return replaces it.
    QCOMPARE(currentName(popup), QStringLiteral("paragraph"));
    QCOMPARE(memo->SelectedText(), QStringLiteral("Paragraph"));
    QTest::keyClick(popup->list(), Qt::Key_Return);
    QTRY_VERIFY(!openPopup());
    QCOMPARE(memo->Lines().text(), QStringLiteral("<P></P>"));
    // The caret sits on the marker after "<P>".
    QCOMPARE(memo->SelStart(), 3);
}

void TestCatalogue::fillAndClearRules()
{
    // The rule is written before the editor starts. The scheme stays empty until a document is
    // created, and the first document reads the rule in.
    setConfig("AutoCorrect", "teh", "the");
    auto form = started();
    platform::HtmlScheme& scheme = form->scheme();
    QVERIFY(scheme.codeTemplates.isEmpty());
    form->CreateNewTab(true);
    QCOMPARE(scheme.codeTemplates.size(), 90);
    // The rule is stored as "teh" and is also found when looked up as "TEH".
    QCOMPARE(scheme.replacementFor("TEH"), QStringLiteral("the"));

    // A second document fills nothing again.
    setConfig("AutoCorrect", "adn", "and");
    // This change is made to show that the next new tab neither refills the templates nor reads
    // the new rule.
    scheme.codeTemplates[0].text = "changed";
    form->CreateNewTab(true);
    QVERIFY(scheme.replacementFor("adn").isNull());
    QCOMPARE(scheme.codeTemplates[0].text, QStringLiteral("changed"));

    // Closing either document empties the list and resets its keys; the catalogue stays.
    scheme.triggerKeys = "x";
    form->CloseTab(0);
    QVERIFY(scheme.replacementFor("teh").isNull());
    QCOMPARE(scheme.triggerKeys, platform::HtmlScheme::defaultTriggerKeys());
    QCOMPARE(scheme.codeTemplates.size(), 90);
    form->CreateNewTab(true);
    QVERIFY(scheme.replacementFor("teh").isNull());

    // With every tab closed, the next document fills both again.
    form->CloseTab(0);
    form->CloseTab(0);
    form->CreateNewTab(true);
    QCOMPARE(scheme.replacementFor("teh"), QStringLiteral("the"));
    QCOMPARE(scheme.replacementFor("adn"), QStringLiteral("and"));
    // The refill replaces the templates' texts, so Anchor's coded form is back.
    QCOMPARE(scheme.codeTemplateFor("Anchor")->text, QStringLiteral("<A>|</A>"));
}

void TestCatalogue::noAutoCorrectKey()
{
    auto form = started();
    platform::TSyntaxMemo* memo = document(*form, "", 0);
    // The templates are filled even without rules, but with no AutoCorrect settings the
    // replacement list is empty. Typing "teh " then stays as typed and no prompt is shown.
    QCOMPARE(form->scheme().codeTemplates.size(), 90);
    QVERIFY(form->scheme().autoReplace.isEmpty());
    QTest::keyClicks(memo->editor(), "teh ");
    QCOMPARE(memo->Lines().text(), QStringLiteral("teh "));
    QVERIFY(env->prompts.asked.isEmpty());
}

void TestCatalogue::autoCorrectOnTrigger_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    // Each character here is a trigger: typing it after "teh" replaces the word and keeps the
    // character.
    const char* typed = ";,:.=()[]";
    for (const char* c = typed; *c; ++c)
        QTest::addRow("%c", *c) << int(*c) << QString(QStringLiteral("a the") + QLatin1Char(*c));
    QTest::newRow("space") << int(Qt::Key_Space) << "a the ";
    QTest::newRow("enter") << int(Qt::Key_Return) << "a the\n";
    QTest::newRow("tab") << int(Qt::Key_Tab) << "a the\t";
    // "!" is not a trigger, so "teh" stays.
    QTest::newRow("not a trigger") << int('!') << "a teh!";
}

void TestCatalogue::autoCorrectOnTrigger()
{
    QFETCH(int, key);
    QFETCH(QString, expected);
    setConfig("AutoCorrect", "teh", "the");
    // A rule with an empty replacement is configured alongside the one that is checked.
    setConfig("AutoCorrect", "zap", "");
    auto form = started();
    platform::TSyntaxMemo* memo = document(*form, "", 0);
    QTest::keyClicks(memo->editor(), "a teh");
    // Printable characters are typed as text. Space, whose key code equals ' ', is sent as a key
    // press, as are Return and Tab, whose codes lie above 0x7F.
    if (key < 0x80 && key != ' ')
        QTest::keyClicks(memo->editor(), QString(QChar(key)));
    else
        QTest::keyClick(memo->editor(), Qt::Key(key));
    QCOMPARE(memo->Lines().text(), expected);
    // The caret follows the replacement and ends at the text's end.
    QCOMPARE(memo->SelStart(), int(expected.size()));
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
