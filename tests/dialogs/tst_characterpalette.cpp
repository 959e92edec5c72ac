// The special characters palette: its table, and inserting into the active document.
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "dialogs/Pickers.h"
#include "dialogs/CharacterReferences.h"
#include "dialogs/TCharacterPalette.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

// Searches the tabs in table order and returns the first button whose caption matches, or nullptr.
// The pointer points into the list characterReferenceTabs() returns.
const CharacterReference* find(const QString& caption)
{
    for (const CharacterReferenceTab& tab : characterReferenceTabs())
        for (const CharacterReference& c : tab.buttons)
            if (c.caption == caption)
                return &c;
    return nullptr;
}

// findChildren searches the whole tree below the form, so only palettes parented to the form are
// counted.
QList<TCharacterPalette*> palettes(TMainForm& form)
{
    return form.findChildren<TCharacterPalette*>();
}

} // namespace

class TestCharacterPalette : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tabs();
    void entries_data();
    void entries();
    void lettersLeftOut();
    void paletteButtons();

    void insertsIntoTheActiveDocument();
    void severalPalettesAtOnce();
    void clickLeavesTheFocusInTheDocument();

private:
    std::unique_ptr<TMainForm> started();
    std::unique_ptr<TestEnvironment> env;
};

void TestCharacterPalette::initTestCase()
{
    // Registered once, before any test function starts an editor.
    addExtension(&installPickers);
}

void TestCharacterPalette::init()
{
    env = std::make_unique<TestEnvironment>();
    // Written into each fresh environment so the editor started by started() takes the returning
    // user's start.
    WriteSetting(ConfigurationKey, "Editor", SettingKind::String, "NO", "FirstRun");
}

void TestCharacterPalette::cleanup()
{
    env.reset();
}

std::unique_ptr<TMainForm> TestCharacterPalette::started()
{
    auto form = startEditor({});
    // QTRY_VERIFY returns from the enclosing function when it fails; wrapping it in a lambda that
    // returns void lets it be used in a function that returns a form.
    [&] { QTRY_VERIFY(!form->FirstActivation); }();
    // A returning user's start opens no document of its own.
    if (!form->activeEditor())
        form->CreateNewTab(true);
    return form;
}

void TestCharacterPalette::tabs()
{
    const QList<CharacterReferenceTab>& tabs = characterReferenceTabs();
    // Three tabs holding 24, 30 and 29 buttons.
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs[0].caption, QStringLiteral("Special"));
    QCOMPARE(tabs[1].caption, QStringLiteral("Extended Uppercase"));
    QCOMPARE(tabs[2].caption, QStringLiteral("Extended Lowercase"));
    QCOMPARE(tabs[0].buttons.size(), 24);
    QCOMPARE(tabs[1].buttons.size(), 30);
    QCOMPARE(tabs[2].buttons.size(), 29);

    QString upper, lower;
    for (const CharacterReference& c : tabs[1].buttons)
        upper += c.caption;
    for (const CharacterReference& c : tabs[2].buttons)
        lower += c.caption;
    // The strings below fix both the contents and the order of the letter tabs.
    QCOMPARE(upper, QStringLiteral("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"));
    QCOMPARE(lower, QStringLiteral("àáâãäåæçèéêëìíîïñòóôõöùúûüýþÿ"));
    // The letters' references are their named entities.
    for (int tab : {1, 2})
        for (const CharacterReference& c : tabs[tab].buttons) {
            QVERIFY2(c.reference.startsWith('&') && c.reference.endsWith(';'), qPrintable(c.reference));
            // Parsing each reference as HTML must give back the button's caption, so every entity
            // matches its letter.
            QCOMPARE(QTextDocumentFragment::fromHtml(c.reference).toPlainText(), c.caption);
        }
}

void TestCharacterPalette::entries_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("reference");
    // Hints are compared character for character, spellings included.
    QTest::newRow("less than") << "<" << "Less than" << "&lt;";
    QTest::newRow("ampersand") << "&" << "Ampersand" << "&amp;";
    QTest::newRow("quote") << "\"" << "Quote" << "&quot;";
    QTest::newRow("copyright") << "©" << "Copyright" << "&copy;";
    QTest::newRow("registered") << "®" << "Registered Trademark" << "&#174;";
    // &#153; is the Windows-1252 position of ™ rather than its Unicode code point.
    QTest::newRow("trademark, code page number") << "™" << "Trademark" << "&#153;";
    QTest::newRow("em dash") << "—" << "Em Dash" << "&mdash;";
    QTest::newRow("middle dot") << "·" << "Middle Dot" << "&#183;";
    QTest::newRow("three quarters") << "¾" << "Three Quaters" << "&#190;";
    QTest::newRow("one quarter") << "¼" << "One Quater" << "&#188;";
    QTest::newRow("A acute") << "Á" << "A acute accent" << "&Aacute;";
    QTest::newRow("C cedilla") << "Ç" << "A cedillia" << "&Ccedil;";
    QTest::newRow("ETH") << "Ð" << "ETH" << "&ETH;";
    QTest::newRow("O slash") << "Ø" << "0 slash" << "&Oslash;";
    QTest::newRow("THORN") << "Þ" << "THORN" << "&THORN;";
    QTest::newRow("AE") << "Æ" << "AE ligature" << "&AElig;";
    // An empty string is expected here: the button carries no hint.
    QTest::newRow("a tilde has no hint") << "ã" << "" << "&atilde;";
    QTest::newRow("c cedilla") << "ç" << "a cidillia" << "&ccedil;";
    QTest::newRow("thorn") << "þ" << "THORN" << "&thorn;";
    QTest::newRow("y umlaut") << "ÿ" << "y umlaut" << "&yuml;";
}

void TestCharacterPalette::entries()
{
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, reference);
    const CharacterReference* c = find(caption);
    QVERIFY(c);
    QCOMPARE(c->hint, hint);
    QCOMPARE(c->reference, reference);
}

void TestCharacterPalette::lettersLeftOut()
{
    // These letters have no button on any tab.
    for (const char* caption : {"ð", "ø", "ß", "×", "÷"})
        QVERIFY2(!find(QString::fromUtf8(caption)), caption);
    // The three blanks show as "_" and differ by their hints.
    const QList<CharacterReference>& special = characterReferenceTabs()[0].buttons;
    QStringList blanks;
    for (const CharacterReference& c : special)
        if (c.caption == "_")
            blanks << c.reference;
    // The blanks' order within the Special tab is no-break, em, then en space.
    QCOMPARE(blanks, (QStringList{"&nbsp;", "&emsp;", "&ensp;"}));
}

void TestCharacterPalette::paletteButtons()
{
    TCharacterPalette palette(nullptr);
    QCOMPARE(palette.windowTitle(), QStringLiteral("Special Characters"));
    QCOMPARE(palette.PageControl1->count(), 3);
    QSignalSpy chosen(&palette, &TCharacterPalette::referenceChosen);
    for (int tab = 0; tab < 3; ++tab) {
        const QList<CharacterReference>& table = characterReferenceTabs()[tab].buttons;
        // button() returns null one past the last index of a tab.
        QVERIFY(!palette.button(tab, table.size()));
        for (int i = 0; i < table.size(); ++i) {
            QToolButton* b = palette.button(tab, i);
            QVERIFY(b);
            // Button text doubles "&" so it is not taken as a shortcut marker, and undoing that
            // must give the caption.
            QCOMPARE(b->text().replace("&&", "&"), table[i].caption);
            QCOMPARE(b->toolTip(), table[i].hint);
            // Qt::TabFocus keeps a mouse click from taking the focus.
            QCOMPARE(b->focusPolicy(), Qt::TabFocus);
            b->click();
            // takeFirst pairs each click with the referenceChosen signal it raised, carrying the
            // button's reference.
            QCOMPARE(chosen.takeFirst().at(0).toString(), table[i].reference);
        }
    }
    // The ampersand button shows "&", not an underlined shortcut.
    QCOMPARE(palette.button(0, 2)->text(), QStringLiteral("&&"));
    QCOMPARE(palette.button(0, 2)->accessibleName(), QStringLiteral("Ampersand"));
}

void TestCharacterPalette::insertsIntoTheActiveDocument()
{
    auto form = started();
    platform::TSyntaxMemo* first = form->activeEditor();
    QVERIFY(first);
    // The selection 4..8 is "word", which the first insertion replaces.
    first->Lines().setText("one word");
    first->SetSelection(4, 8);

    form->commands().action(Cmd::InsSpecialChars)->trigger();
    QCOMPARE(palettes(*form).size(), 1);
    TCharacterPalette* palette = palettes(*form).first();
    QVERIFY(palette->isVisible());

    // Button (0, 2) is the ampersand.
    QTest::mouseClick(palette->button(0, 2), Qt::LeftButton);
    QCOMPARE(first->Lines().text(), QStringLiteral("one &amp;"));

    // The new tab becomes the active editor, and the same open palette now inserts there; button
    // (1, 1) is Á.
    form->CreateNewTab(true);
    platform::TSyntaxMemo* second = form->activeEditor();
    QVERIFY(second && second != first);
    QTest::mouseClick(palette->button(1, 1), Qt::LeftButton);
    QCOMPARE(second->Lines().text(), QStringLiteral("&Aacute;"));
    QCOMPARE(first->Lines().text(), QStringLiteral("one &amp;"));

    // Switching back to the first tab makes it active again. Button (0, 23), the last Special
    // button, is ¾, and it lands after the earlier insertion.
    form->PageControl1->setCurrentIndex(0);
    QTest::mouseClick(palette->button(0, 23), Qt::LeftButton);
    QCOMPARE(first->Lines().text(), QStringLiteral("one &amp;&#190;"));
    QCOMPARE(second->Lines().text(), QStringLiteral("&Aacute;"));
    // One click, one undo step.
    first->Undo();
    QCOMPARE(first->Lines().text(), QStringLiteral("one &amp;"));
}

void TestCharacterPalette::severalPalettesAtOnce()
{
    auto form = started();
    // Each trigger opens a new palette rather than reusing the one open.
    form->commands().action(Cmd::InsSpecialChars)->trigger();
    form->commands().action(Cmd::InsSpecialChars)->trigger();
    const QList<TCharacterPalette*> open = palettes(*form);
    QCOMPARE(open.size(), 2);
    QTest::mouseClick(open[0]->button(0, 0), Qt::LeftButton);
    QTest::mouseClick(open[1]->button(0, 1), Qt::LeftButton);
    // Buttons (0, 0) and (0, 1) are < and >; both palettes insert into the same active editor.
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("&lt;&gt;"));

    QPointer<TCharacterPalette> closed = open[0];
    closed->close();
    // Closing deletes the palette, which the QPointer shows by turning null; QTRY waits for the
    // deferred deletion.
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(palettes(*form).size(), 1);
    // The palette left open still works; button (2, 28) is the last lower-case letter, ÿ.
    QTest::mouseClick(open[1]->button(2, 28), Qt::LeftButton);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("&lt;&gt;&yuml;"));
}

void TestCharacterPalette::clickLeavesTheFocusInTheDocument()
{
    auto form = started();
    form->activateWindow();
    // The form must be the active window first, or focusWidget() would not report the editor's
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->activeEditor()->SetFocus();
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    TCharacterPalette* palette = openCharacterPalette(*form);
    QVERIFY(QTest::qWaitForWindowExposed(palette));
    // Button (0, 6) is ©.
    QTest::mouseClick(palette->button(0, 6), Qt::LeftButton);
    QCOMPARE(form->activeEditor()->Lines().text(), QStringLiteral("&copy;"));
    QVERIFY(!palette->button(0, 6)->hasFocus());
    // Focus returns to the widget that held it before the palette opened; QTRY allows for
    // asynchronous activation.
    QTRY_COMPARE(QApplication::focusWidget(), focused);
}

QTEST_MAIN(TestCharacterPalette)
#include "tst_characterpalette.moc"
