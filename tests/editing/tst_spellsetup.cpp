// The spell checker's set-up from the language switches, and which languages
// count as installed.
#include "editing/SpellLanguages.h"
#include "editing/SpellSetup.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using platform::Registry;
using platform::RegistryRoot;

namespace {

// Current-user key holding one "True"/"False" value per language name.
const QString SpellKey = QStringLiteral("\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Spell");
// Local-machine key that set-up writes lexicon values into only once it already exists.
const QString MachineKey = QStringLiteral("\\Software\\Wintertree\\SSCE");

using Switches = QList<QPair<QString, QString>>;

// Writes in the given order; mainList rows depend on that order.
void writeSwitches(const Switches& switches)
{
    for (const auto& [name, value] : switches)
        Registry::instance().writeValue(RegistryRoot::CurrentUser, SpellKey, name, value);
}

} // namespace

class TestSpellSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void mainList_data();
    void mainList();
    void withoutSpellKey();
    void secondSetUpStartsAfresh();
    void listStaysWithinRoom();
    void machineKeyWrittenOnlyWhenPresent();
    void languageTable();
    void installedLanguagesFollowDictionaries();

private:
    std::unique_ptr<TestEnvironment> env;
};

void TestSpellSetup::init()
{
    env = std::make_unique<TestEnvironment>();
}

void TestSpellSetup::cleanup()
{
    env.reset();
}

// The list always starts with html.tlx, then one .tlx and one 2.clx file per switched-on language,
// in the order the switches were written. Only an exact "True" counts, names match with case, and
// unknown names are ignored.
void TestSpellSetup::mainList_data()
{
    QTest::addColumn<Switches>("switches");
    QTest::addColumn<QString>("expected");
    QTest::newRow("American then British")
        << Switches{{"American", "True"}, {"British", "True"}}
        << QStringLiteral("html.tlx,ssceam.tlx,ssceam2.clx,sscebr.tlx,sscebr2.clx");
    QTest::newRow("registry order rules")
        << Switches{{"British", "True"}, {"American", "True"}}
        << QStringLiteral("html.tlx,sscebr.tlx,sscebr2.clx,ssceam.tlx,ssceam2.clx");
    QTest::newRow("only exact True counts")
        << Switches{{"American", "true"}, {"British", "True "}, {"French", "True"}, {"German", "False"}}
        << QStringLiteral("html.tlx,sscefr.tlx,sscefr2.clx");
    QTest::newRow("names compare with case")
        << Switches{{"american", "True"}, {"Klingon", "True"}}
        << QStringLiteral("html.tlx");
    // The table spells "Finish" and "Norwegian (Bokmåi)"; "Bokmål" matches nothing.
    QTest::newRow("names spelled as the dialog writes them")
        << Switches{{"Finish", "True"}, {QString::fromUtf8("Norwegian (Bokm\u00e5i)"), "True"},
                    {"Norwegian (Bokmål)", "True"}}
        << QStringLiteral("html.tlx,sscefi.tlx,sscefi2.clx,sscenb.tlx,sscenb2.clx");
    QTest::newRow("Swedish has its own files")
        << Switches{{"Swedish", "True"}, {"Portuguese (Brazilian)", "True"}}
        << QStringLiteral("html.tlx,sscesw.tlx,sscesw2.clx,sscepb.tlx,sscepb2.clx");
    QTest::newRow("all off") << Switches{{"American", "False"}} << QStringLiteral("html.tlx");
}

void TestSpellSetup::mainList()
{
    QFETCH(Switches, switches);
    QFETCH(QString, expected);
    writeSwitches(switches);
    SetUpSpellChecker();
    QCOMPARE(mainDictionaryList(), expected);
    // The user lists stay the same whatever the switches are.
    QCOMPARE(spellSettings().userLexFiles, QStringLiteral("userdic.tlx,correct.tlx"));
}

void TestSpellSetup::withoutSpellKey()
{
    writeSwitches({{"American", "True"}});
    SetUpSpellChecker();
    Registry::instance().deleteKey(RegistryRoot::CurrentUser, SpellKey);
    // With the key gone, set-up falls back to html.tlx alone and does not create the key again.
    SetUpSpellChecker();
    QCOMPARE(mainDictionaryList(), QStringLiteral("html.tlx"));
    QVERIFY(!Registry::instance().keyExists(RegistryRoot::CurrentUser, SpellKey));
}

void TestSpellSetup::secondSetUpStartsAfresh()
{
    writeSwitches({{"Danish", "True"}, {"Dutch", "True"}});
    SetUpSpellChecker();
    // Setting up twice gives the same list with no repeats, and switching Danish off drops its
    // pair.
    SetUpSpellChecker();
    QCOMPARE(mainDictionaryList(), QStringLiteral("html.tlx,ssceda.tlx,ssceda2.clx,sscedu.tlx,sscedu2.clx"));
    writeSwitches({{"Danish", "False"}});
    SetUpSpellChecker();
    QCOMPARE(mainDictionaryList(), QStringLiteral("html.tlx,sscedu.tlx,sscedu2.clx"));
}

// html.tlx takes 8 characters, and each pair such as ",ssceam.tlx,ssceam2.clx" takes 23. Ten pairs
// make 238; an eleventh would reach 261, over 255.
void TestSpellSetup::listStaysWithinRoom()
{
    // All twelve on, in the Configure dialog's order: ten fit in 255
    // characters, Spanish and Swedish stay out.
    Switches all;
    for (const char* name : {"American", "British", "Danish", "Dutch", "Finish", "French", "German", "Italian"})
        all.append({QString::fromLatin1(name), QStringLiteral("True")});
    all.append({QString::fromUtf8("Norwegian (Bokm\u00e5i)"), QStringLiteral("True")});
    all.append({QStringLiteral("Portuguese (Brazilian)"), QStringLiteral("True")});
    all.append({QStringLiteral("Spanish"), QStringLiteral("True")});
    all.append({QStringLiteral("Swedish"), QStringLiteral("True")});
    writeSwitches(all);
    SetUpSpellChecker();
    const QString expected = QStringLiteral(
        "html.tlx,ssceam.tlx,ssceam2.clx,sscebr.tlx,sscebr2.clx,ssceda.tlx,ssceda2.clx,sscedu.tlx,sscedu2.clx,"
        "sscefi.tlx,sscefi2.clx,sscefr.tlx,sscefr2.clx,sscege.tlx,sscege2.clx,ssceit.tlx,ssceit2.clx,"
        "sscenb.tlx,sscenb2.clx,sscepb.tlx,sscepb2.clx");
    QCOMPARE(mainDictionaryList(), expected);
    QVERIFY(mainDictionaryList().size() <= 255);
}

void TestSpellSetup::machineKeyWrittenOnlyWhenPresent()
{
    Registry& registry = Registry::instance();
    writeSwitches({{"American", "True"}});
    SetUpSpellChecker();
    QVERIFY(!registry.keyExists(RegistryRoot::LocalMachine, MachineKey));

    // Once the key exists, set-up fills it in. MainLexFiles holds only html.tlx here, although
    // American is switched on.
    registry.createKey(RegistryRoot::LocalMachine, MachineKey);
    SetUpSpellChecker();
    QCOMPARE(registry.readValue(RegistryRoot::LocalMachine, MachineKey, "MainLexFiles"), QStringLiteral("html.tlx"));
    const QString folder = *registry.readValue(RegistryRoot::LocalMachine, MachineKey, "MainLexPath");
    // HelpFile is that same folder with the help file name appended.
    QVERIFY2(folder.endsWith(QStringLiteral("/share/tavrel/spell")), qPrintable(folder));
    QCOMPARE(registry.readValue(RegistryRoot::LocalMachine, MachineKey, "HelpFile"),
             folder + QStringLiteral("/ssce.hlp"));
}

// Twelve languages in the Configure dialog's order. The file names here are uppercase, while the
// main list writes them lowercase with a 2.clx companion.
void TestSpellSetup::languageTable()
{
    QStringList names, files;
    for (const SpellLanguage& language : spellLanguages()) {
        names << language.name;
        files << language.dictionaryFile;
    }
    QCOMPARE(names, (QStringList{"American", "British", "Danish", "Dutch", "Finish", "French", "German",
                                 "Italian", QString::fromUtf8("Norwegian (Bokm\u00e5i)"),
                                 "Portuguese (Brazilian)", "Spanish", "Swedish"}));
    QCOMPARE(files, (QStringList{"SSCEAM.TLX", "SSCEBR.TLX", "SSCEDA.TLX", "SSCEDU.TLX", "SSCEFI.TLX",
                                 "SSCEFR.TLX", "SSCEGE.TLX", "SSCEIT.TLX", "SSCENB.TLX", "SSCEPB.TLX",
                                 "SSCESP.TLX", "SSCESW.TLX"}));
}

// A language counts as installed only when both its .aff and .dic exist together: under the test's
// data/hunspell, under hunspell or myspell in a data directory, or directly in DICPATH. Names come
// back in table order.
void TestSpellSetup::installedLanguagesFollowDictionaries()
{
    // Only the test's own folders: no system dictionary may count.
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray oldDicPath = qgetenv("DICPATH");
    qputenv("XDG_DATA_DIRS", env->path("system").toUtf8());
    qputenv("DICPATH", env->path("extra").toUtf8());
    // Restores both variables even when a QCOMPARE returns early.
    auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_DIRS", oldDirs);
        qputenv("DICPATH", oldDicPath);
    });
    auto installedNames = [] {
        QStringList names;
        for (const SpellLanguage& language : installedSpellLanguages())
            names << language.name;
        return names;
    };
    QCOMPARE(installedNames(), QStringList());

    env->writeFile("data/hunspell/en_GB.aff", "SET UTF-8\n");
    env->writeFile("data/hunspell/en_GB.dic", "1\ncolour\n");
    env->writeFile("system/hunspell/nl.aff", "SET UTF-8\n");
    env->writeFile("system/hunspell/nl.dic", "1\nkleur\n");
    env->writeFile("extra/sv_SE.aff", "SET UTF-8\n");
    env->writeFile("extra/sv_SE.dic", "1\nf\u00e4rg\n");
    env->writeFile("system/myspell/de_DE.aff", "SET UTF-8\n"); // .dic missing: not installed
    env->writeFile("system/hunspell/en_US.dic", "1\ncolor\n");  // .aff missing
    QCOMPARE(installedNames(), (QStringList{"British", "Dutch", "Swedish"}));
    // Entry 3 of the table is Dutch, and its path is returned without an extension.
    QCOMPARE(installedHunspellDictionary(spellLanguages().at(3)), env->path("system/hunspell/nl"));
}

QTEST_GUILESS_MAIN(TestSpellSetup)
#include "tst_spellsetup.moc"
