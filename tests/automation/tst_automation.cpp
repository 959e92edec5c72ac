// The automation object end to end: the real editor on a bus of the test's
// own, driven the way plug-ins drive it.
#include "platform/Registry.h"
#include "settings/SettingsStore.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QtTest>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Serves as the bus name the editor claims, as the interface of its objects (see
// objectsBelongToTheirClient) and as the class identifier it registers.
const QString Service = QStringLiteral("TavrelEdit.Plugin");
// Error replies are named by this prefix followed by a short kind such as EListError or
// NoDocument.
const QString ErrorPrefix = QStringLiteral("TavrelEdit.Plugin.Error.");

void setConfig(const QString& section, const QString& name, const QString& value)
{
    // Writes a string setting. The editor reads these when it starts, so callers write them before
    // it is launched.
    WriteSetting(ConfigurationKey, section, SettingKind::String, value, name);
}

// No Recently Used Files dialog at the first activation.
void quietStart()
{
    // RecentlyUsed False keeps the dialog from opening. documentsWithoutBrowserTab skips this call
    // and so runs with the dialog open.
    setConfig(QStringLiteral("Editor"), QStringLiteral("FirstRun"), QStringLiteral("NO"));
    setConfig(QStringLiteral("Startup"), QStringLiteral("RecentlyUsed"), QStringLiteral("False"));
}

// Whether the process runs (an ended one may linger as a zombie until its parent reaps it).
bool running(quint32 pid)
{
    const QByteArray status = readFile(QStringLiteral("/proc/%1/status").arg(pid));
    // An empty read means the status file is gone, so the process has ended. A "State:\tZ" line
    // marks a zombie, which also counts as ended.
    return !status.isEmpty() && !status.contains("State:\tZ");
}

// A file under a name given as bytes (Qt's own file classes would spell it as UTF-8).
bool writeBytesNamed(const QByteArray& name, const QByteArray& content)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // A write that takes fewer bytes than given counts as a failure.
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    // The descriptor is closed even after a short write, and a failing close fails the call too.
    return ::close(fd) == 0 && written;
}

// An editor of its own: its own folders, registry and bus.
struct Editor {
    // Gives the editor its own folders and registry. It is constructed with the Editor, so it
    // exists before prepare runs.
    TestEnvironment env;
    std::unique_ptr<PrivateBus> bus;
    // Null until start launches the program.
    QProcess* process = nullptr;

    // Starts the editor by hand once `prepare` has written its registry.
    bool start(const std::function<void()>& prepare, const QStringList& arguments = {})
    {
        // prepare runs before the bus and the program exist, so the settings are in place when the
        // editor reads them.
        prepare();
        bus = std::make_unique<PrivateBus>();
        if (!bus->isUp())
            return false;
        // The program is launched on the private bus.
        process = bus->start(QStringLiteral(TAVREL_PROGRAM), arguments);
        // start succeeds only once the editor has claimed Service on the bus. It fails if the bus
        // never came up or the name never appeared.
        return bus->waitForName(Service);
    }
};

} // namespace

// Qt Test runs the slots in declaration order against the one editor and object from initTestCase.
// Later tests rely on earlier state: tab 0 is the new document and tab 1 the browser tab.
// startedByHandKeepsRunning releases m_object, so it comes after every test that uses m_object.
class TestAutomation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void introspection();
    void namesWithoutRegardToCase_data();
    void namesWithoutRegardToCase();
    void classIdentifier_data();
    void classIdentifier();
    void documentsWithBrowserTab();
    void untitledDocumentHasNoFolder();
    void insertionAfterTags_data();
    void insertionAfterTags();
    void titleReplaced();
    void cursorColumnBeforeLine();
    void selectionStartAndLength();
    void rtfNames_data();
    void rtfNames();
    void errorReplies_data();
    void errorReplies();
    void objectsBelongToTheirClient();
    void registration();
    void documentsWithoutBrowserTab();
    void namesThatAreNotUtf8();
    void secondEditorDoesNotServe();
    void startedByHandKeepsRunning();
    void startedByBusEndsAfterRelease();

private:
    void setText(const QString& text);

    Editor m_editor;
    std::unique_ptr<AutomationObject> m_object;
};

void TestAutomation::initTestCase()
{
    QVERIFY(m_editor.start([] {
        // Tabs NewDoc makes the start-up action open a new document.
        setConfig(QStringLiteral("Startup"), QStringLiteral("Tabs"), QStringLiteral("NewDoc"));
        quietStart();
    }));
    m_object = std::make_unique<AutomationObject>(*m_editor.bus);
    // An empty path means creation failed; the creation reply's message says why.
    QVERIFY2(!m_object->path().isEmpty(), qPrintable(m_object->creation().errorMessage()));
    // The start-up action's new document is there once the first activation ran.
    QTRY_COMPARE_WITH_TIMEOUT(m_object->value(QStringLiteral("DOC_DocsOpen")).toInt(), 1, 30000);
}

void TestAutomation::cleanupTestCase()
{
    // The object goes before the bus it was created on.
    m_object.reset();
    m_editor.bus.reset();
}

void TestAutomation::setText(const QString& text)
{
    // Selecting everything first makes the insert replace the whole text of the active document.
    m_object->value(QStringLiteral("TXT_SelectAll"));
    m_object->value(QStringLiteral("TXT_InsertText"), {text});
}

void TestAutomation::introspection()
{
    // Calls the standard D-Bus Introspect method on the object's path.
    const QDBusMessage reply = m_editor.bus->call(Service, m_object->path(),
                                                  QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                  QStringLiteral("Introspect"));
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const QString xml = reply.arguments().value(0).toString();
    // The introspection XML must list typed methods with named arguments as well as the generic
    // Invoke.
    QVERIFY(xml.contains(QStringLiteral("<method name=\"TXT_InsertInsideBodyTag\">")));
    QVERIFY(xml.contains(QStringLiteral("<arg name=\"tabIndex\" type=\"i\" direction=\"in\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<method name=\"Invoke\">")));
    QVERIFY(xml.contains(QStringLiteral("<method name=\"CFG_SetAutoIndent\">")));
}

void TestAutomation::namesWithoutRegardToCase_data()
{
    // Each row reaches SE_GetVersion under a different spelling. Invoke takes a name and an
    // argument list; invokeid takes identifier 1, which this test expects to reach the same
    // method.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("typed, as listed") << QStringLiteral("SE_GetVersion") << QVariantList{};
    QTest::newRow("typed, capitals") << QStringLiteral("SE_GETVERSION") << QVariantList{};
    QTest::newRow("typed, small") << QStringLiteral("se_getversion") << QVariantList{};
    QTest::newRow("generic by name") << QStringLiteral("Invoke") << QVariantList{QStringLiteral("sE_gEtVeRsIoN"), QVariant(QVariantList{})};
    QTest::newRow("generic by identifier") << QStringLiteral("invokeid") << QVariantList{1, QVariant(QVariantList{})};
}

void TestAutomation::namesWithoutRegardToCase()
{
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);
    const QDBusMessage reply = m_object->callMember(member, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QVariant result = reply.arguments().value(0);
    // Invoke replies come as a one-element list, so the value is unwrapped. The check ignores case
    // so that "invokeid" matches too.
    if (member.startsWith(QLatin1String("Invoke"), Qt::CaseInsensitive)) {
        const QVariantList results = variantList(result);
        QCOMPARE(results.size(), 1);
        result = results.first();
    }
    QCOMPARE(result.toString(), QStringLiteral("1.0.0"));
    // GetIDsOfNames also ignores case when looking up a name.
    QCOMPARE(m_object->value(QStringLiteral("GetIDsOfNames"), {QStringLiteral("txt_insertTEXT")}).toInt(), 21);
}

void TestAutomation::classIdentifier_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<bool>("accepted");
    // The class identifier is matched regardless of case; an unknown class yields
    // ClassNotRegistered.
    QTest::newRow("as registered") << QStringLiteral("TavrelEdit.Plugin") << true;
    QTest::newRow("other case") << QStringLiteral("TavrelEdit.PlugIn") << true;
    QTest::newRow("other class") << QStringLiteral("TavrelEdit.Other") << false;
}

void TestAutomation::classIdentifier()
{
    QFETCH(QString, identifier);
    QFETCH(bool, accepted);
    AutomationObject object(*m_editor.bus, identifier);
    QCOMPARE(!object.path().isEmpty(), accepted);
    if (accepted)
        QCOMPARE(object.release().type(), QDBusMessage::ReplyMessage);
    else
        QCOMPARE(object.creation().errorName(), ErrorPrefix + QStringLiteral("ClassNotRegistered"));
}

void TestAutomation::documentsWithBrowserTab()
{
    // One new document and the browser tab after it.
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetTextSelected"), {1}).toString(), QString());
    QCOMPARE(m_object->callMember(QStringLiteral("TXT_GetTextSelected"), {2}).errorName(),
             ErrorPrefix + QStringLiteral("EListError"));
    // The browser tab is not counted as a document.
    QCOMPARE(m_object->value(QStringLiteral("DOC_DocsOpen")).toInt(), 1);
    QCOMPARE(m_object->value(QStringLiteral("DOC_NumberOfDocsOpen")).toInt(), 1);
}

void TestAutomation::untitledDocumentHasNoFolder()
{
    // The untitled document has never been saved, so its folder is empty.
    QCOMPARE(m_object->value(QStringLiteral("DOC_CurrentDocPath")).toString(), QString());
}

void TestAutomation::insertionAfterTags_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The text goes in as a newline plus the text, right after the matched tag. For example,
    // "<BODY>\n</BODY>" becomes "<BODY>\nabc\n</BODY>".
    QTest::newRow("inside body") << QStringLiteral("TXT_InsertInsideBodyTag") << QStringLiteral("<BODY>\n</BODY>")
                                 << QStringLiteral("<BODY>\nabc\n</BODY>");
    // Tag names are matched without regard to case.
    QTest::newRow("inside body, small letters") << QStringLiteral("TXT_InsertInsideBodyTag")
                                                << QStringLiteral("<p>\n<body>x") << QStringLiteral("<p>\n<body>\nabcx");
    QTest::newRow("after body") << QStringLiteral("TXT_InsertAfterBodyTag") << QStringLiteral("<BODY>\n</BODY>")
                                << QStringLiteral("<BODY>\n</BODY>\nabc");
    QTest::newRow("inside head") << QStringLiteral("TXT_InsertInsideHead") << QStringLiteral("<HTML><HEAD></HEAD>")
                                 << QStringLiteral("<HTML><HEAD>\nabc</HEAD>");
    // When the tag is absent, the text is left unchanged.
    QTest::newRow("no tag") << QStringLiteral("TXT_InsertInsideHead") << QStringLiteral("<BODY BGCOLOR=red>")
                            << QStringLiteral("<BODY BGCOLOR=red>");
}

void TestAutomation::insertionAfterTags()
{
    QFETCH(QString, method);
    QFETCH(QString, before);
    QFETCH(QString, after);
    setText(before);
    // The first argument is the tab index; 0 is the document.
    m_object->value(method, {0, QStringLiteral("abc")});
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetAllText"), {0}).toString(), after);
}

void TestAutomation::titleReplaced()
{
    setText(QStringLiteral("<HTML><HEAD><TITLE>Old</TITLE></HEAD>"));
    // Only the text between the TITLE tags is replaced.
    m_object->value(QStringLiteral("TXT_InsertTitle"), {0, QStringLiteral("New page")});
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetAllText"), {0}).toString(),
             QStringLiteral("<HTML><HEAD><TITLE>New page</TITLE></HEAD>"));
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetDocTitle"), {0}).toString(), QStringLiteral("Newpage"));
}

void TestAutomation::cursorColumnBeforeLine()
{
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << QStringLiteral("0123456789");
    setText(lines.join(QLatin1Char('\n')));
    // The arguments are column then line, both one-based; column zero is rejected in errorReplies.
    m_object->value(QStringLiteral("TXT_SetCursorPosition"), {5, 12});
    // Line 12 starts after 11 lines of 11 characters; column 5 is 4 further.
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionStartPos")).toInt(), 125);
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionLength")).toInt(), 0);
}

void TestAutomation::selectionStartAndLength()
{
    setText(QStringLiteral("<B>bold</B>"));
    // The arguments are start and length, so the end is 3 + 4 = 7.
    m_object->value(QStringLiteral("TXT_SetSelection"), {3, 4});
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionStartPos")).toInt(), 3);
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionEndPos")).toInt(), 7);
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionLength")).toInt(), 4);
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetTextSelected"), {0}).toString(), QStringLiteral("bold"));
    // Find starts after the selection and selects what it finds.
    setText(QStringLiteral("one Two two"));
    // Resets the selection to the start so the first search begins at offset 0.
    m_object->value(QStringLiteral("TXT_SetSelection"), {0, 0});
    // The search ignores case and returns the matched text. "Two" at offset 4 comes first, then
    // "two" at offset 8.
    QCOMPARE(m_object->value(QStringLiteral("DOC_FindText"), {QStringLiteral("two")}).toString(), QStringLiteral("Two"));
    QCOMPARE(m_object->value(QStringLiteral("DOC_FindText"), {QStringLiteral("two")}).toString(), QStringLiteral("two"));
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionStartPos")).toInt(), 8);
    // With no further match, the search returns empty text and leaves the selection at 8.
    QCOMPARE(m_object->value(QStringLiteral("DOC_FindText"), {QStringLiteral("two")}).toString(), QString());
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionStartPos")).toInt(), 8);
}

void TestAutomation::rtfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    // A given extension is kept; without one, .rtf is appended.
    QTest::newRow("with extension") << QStringLiteral("page.doc") << QStringLiteral("page.doc");
    QTest::newRow("without extension") << QStringLiteral("page") << QStringLiteral("page.rtf");
}

void TestAutomation::rtfNames()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    setText(QStringLiteral("<P>rich</P>"));
    // Each data row gets its own folder, so the file listing sees only this row's output.
    const QString folder = m_editor.env.path(QStringLiteral("rtf-") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    m_object->value(QStringLiteral("DOC_SaveAsRTF"), {QString(folder + QLatin1Char('/') + name)});
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
    // The output must begin with the RTF header.
    QVERIFY(readFile(folder + QLatin1Char('/') + written).startsWith("{\\rtf1"));
}

void TestAutomation::errorReplies_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");
    // Tab 0 is the document, tab 1 the browser tab.
    QTest::newRow("tab index past the tabs") << QStringLiteral("TXT_GetAllText") << QVariantList{2} << QStringLiteral("EListError");
    QTest::newRow("negative tab index") << QStringLiteral("TXT_GetTextSelected") << QVariantList{-1} << QStringLiteral("EListError");
    QTest::newRow("focus past the tabs") << QStringLiteral("DOC_DocSetFocus") << QVariantList{7} << QStringLiteral("EListError");
    QTest::newRow("title into the browser tab") << QStringLiteral("TXT_InsertTitle") << QVariantList{1, QStringLiteral("x")} << QStringLiteral("NoDocument");
    QTest::newRow("line past the end") << QStringLiteral("TXT_SetCursorPosition") << QVariantList{1, 999} << QStringLiteral("ERangeError");
    QTest::newRow("column zero") << QStringLiteral("TXT_SetCursorPosition") << QVariantList{0, 1} << QStringLiteral("ERangeError");
    QTest::newRow("selection past the end") << QStringLiteral("TXT_SetSelection") << QVariantList{2, 100000} << QStringLiteral("ERangeError");
    QTest::newRow("negative selection start") << QStringLiteral("TXT_SetSelection") << QVariantList{-1, 0} << QStringLiteral("ERangeError");
    QTest::newRow("unknown method") << QStringLiteral("TXT_Nothing") << QVariantList{} << QStringLiteral("UnknownName");
    QTest::newRow("missing argument") << QStringLiteral("TXT_InsertText") << QVariantList{} << QStringLiteral("BadParamCount");
    QTest::newRow("text for a number") << QStringLiteral("TXT_GetAllText") << QVariantList{QStringLiteral("zero")} << QStringLiteral("TypeMismatch");
    QTest::newRow("file that is not there") << QStringLiteral("DOC_OpenFile")
                                            << QVariantList{QStringLiteral("/nonexistent/page.html"), QStringLiteral("False")}
                                            << QStringLiteral("EFileError");
    QTest::newRow("replace without a replacement") << QStringLiteral("DOC_ReplaceText") << QVariantList{QStringLiteral("a")} << QStringLiteral("NotSupported");
}

void TestAutomation::errorReplies()
{
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    // Known text and a selection at 1 of length 2 are set first, so the checks below can show that
    // the failed call left both alone.
    setText(QStringLiteral("kept"));
    m_object->value(QStringLiteral("TXT_SetSelection"), {1, 2});
    const QDBusMessage reply = m_object->callMember(member, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(reply.errorName(), ErrorPrefix + error);
    QVERIFY(!reply.errorMessage().isEmpty());
    // Nothing changed, and the editor runs on.
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetAllText"), {0}).toString(), QStringLiteral("kept"));
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionStartPos")).toInt(), 1);
    QCOMPARE(m_object->value(QStringLiteral("TXT_GetSelectionLength")).toInt(), 2);
    // The editor process must still be running after the error reply.
    QCOMPARE(m_editor.process->state(), QProcess::Running);
}

void TestAutomation::objectsBelongToTheirClient()
{
    // Another client on the bus can neither call nor release this client's object.
    const QString name = QStringLiteral("other-client");
    {
        // The named connection lives only inside this scope, so no handle to it is left when
        // disconnectFromBus runs.
        QDBusConnection other = QDBusConnection::connectToBus(m_editor.bus->address(), name);
        for (const QString& member : {QStringLiteral("SE_GetVersion"), QStringLiteral("Release")}) {
            const QDBusMessage call = QDBusMessage::createMethodCall(Service, m_object->path(), Service, member);
            // From another connection, the object's path looks unknown for a call and for Release
            // alike.
            QCOMPARE(other.call(call).errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
        }
    }
    QDBusConnection::disconnectFromBus(name);
    // The owning client can still use the object.
    QCOMPARE(m_object->value(QStringLiteral("SE_GetVersion")).toString(), QStringLiteral("1.0.0"));
}

void TestAutomation::registration()
{
    // A normal start writes the class entries and the bus's activation file.
    auto& registry = platform::Registry::instance();
    const auto root = platform::RegistryRoot::ClassesRoot;
    const QString classKey = QStringLiteral("\\CLSID\\{FE67CF61-2EDD-11CF-B536-0080C72EFD43}");
    QCOMPARE(registry.readValue(root, QStringLiteral("TavrelEdit.Plugin"), QString()), QStringLiteral("Tavrel Edit Plugin"));
    QCOMPARE(registry.readValue(root, QStringLiteral("TavrelEdit.Plugin\\Clsid"), QString()),
             QStringLiteral("{FE67CF61-2EDD-11CF-B536-0080C72EFD43}"));
    QCOMPARE(registry.readValue(root, classKey + QStringLiteral("\\ProgID"), QString()), QStringLiteral("TavrelEdit.Plugin"));
    // The stored server path is the program's canonical path, with links resolved.
    const QString program = QFileInfo(QStringLiteral(TAVREL_PROGRAM)).canonicalFilePath();
    QCOMPARE(registry.readValue(root, classKey + QStringLiteral("\\LocalServer32"), QString()), program);
    const QByteArray service = readFile(m_editor.env.path(QStringLiteral("data/dbus-1/services/TavrelEdit.Plugin.service")));
    // The activation file starts the program with the '/automation' argument, both quoted.
    QCOMPARE(service, "[D-BUS Service]\nName=TavrelEdit.Plugin\nExec='" + program.toUtf8() + "' '/automation'\n");
}

void TestAutomation::documentsWithoutBrowserTab()
{
    // A first run (no start-up action) whose default browser is an outside one;
    // its Recently Used Files dialog is open while the calls come in.
    Editor editor;
    // No quietStart: this is a first run. The outside default browser means no browser tab exists.
    QVERIFY(editor.start([] {
        setConfig(QStringLiteral("Browsers"), QStringLiteral("Default"), QStringLiteral("/usr/bin/firefox"));
    }));
    AutomationObject object(*editor.bus);
    // With no document open, calls that need one fail with NoDocument, and a tab-indexed call
    // fails with EListError.
    QCOMPARE(object.value(QStringLiteral("DOC_DocsOpen")).toInt(), 0);
    QCOMPARE(object.value(QStringLiteral("DOC_NumberOfDocsOpen")).toInt(), 0);
    QCOMPARE(object.value(QStringLiteral("DOC_CurrentDocPath")).toString(), QString());
    QCOMPARE(object.callMember(QStringLiteral("TXT_InsertText"), {QStringLiteral("x")}).errorName(),
             ErrorPrefix + QStringLiteral("NoDocument"));
    QCOMPARE(object.callMember(QStringLiteral("TXT_GetSelectionStartPos")).errorName(),
             ErrorPrefix + QStringLiteral("NoDocument"));
    QCOMPARE(object.callMember(QStringLiteral("TXT_GetAllText"), {0}).errorName(), ErrorPrefix + QStringLiteral("EListError"));

    const QString file = editor.env.writeFile(QStringLiteral("site/page.html"), "<HTML>\n</HTML>\n");
    object.value(QStringLiteral("DOC_OpenFile"), {file, QStringLiteral("False")});
    QCOMPARE(object.value(QStringLiteral("DOC_DocsOpen")).toInt(), 1);
    QCOMPARE(object.value(QStringLiteral("DOC_NumberOfDocsOpen")).toInt(), 1);
    // The folder path ends with a slash.
    QCOMPARE(object.value(QStringLiteral("DOC_CurrentDocPath")).toString(), editor.env.path(QStringLiteral("site/")));
    QCOMPARE(object.value(QStringLiteral("TXT_GetAllText"), {0}).toString(), QStringLiteral("<HTML>\n</HTML>\n"));
}

void TestAutomation::namesThatAreNotUtf8()
{
    // A bus string is UTF-8: a caller names such a file as the caption shows
    // it (its bytes as Windows-1252) or as a file:// URL with the bytes escaped.
    Editor editor;
    QVERIFY(editor.start([] {
        quietStart();
        // No browser tab: the one document is tab 0.
        setConfig(QStringLiteral("Browsers"), QStringLiteral("Default"), QStringLiteral("/usr/bin/firefox"));
    }));
    AutomationObject object(*editor.bus);
    const QString root = editor.env.path(QStringLiteral("names"));
    const QByteArray bytes = root.toUtf8();
    // The folders are made from raw bytes so their names keep those bytes.
    QCOMPARE(::mkdir(bytes.constData(), 0755), 0);
    for (const char* folder : {"/one", "/both", "/d\xe9j\xe0"})
        QCOMPARE(::mkdir(QByteArray(bytes + folder).constData(), 0755), 0);
    QVERIFY(writeBytesNamed(bytes + "/one/caf\xe9.html", "one: latin name"));
    QVERIFY(writeBytesNamed(bytes + "/both/caf\xe9.html", "both: latin name"));
    QVERIFY(writeBytesNamed(bytes + "/both/caf\xc3\xa9.html", "both: UTF-8 name"));
    QVERIFY(writeBytesNamed(bytes + "/d\xe9j\xe0/page.html", "page in a latin folder"));

    // Each entry pairs the name as a caller gives it with the text of the file it must open.
    const struct {
        QString given;
        QString text;
    } names[] = {
        {root + QStringLiteral("/one/caf\u00e9.html"), QStringLiteral("one: latin name")},
        // A file spelt exactly so comes first.
        {root + QStringLiteral("/both/caf\u00e9.html"), QStringLiteral("both: UTF-8 name")},
        {QStringLiteral("file://") + QString::fromUtf8(QUrl::toPercentEncoding(root, "/")) + QStringLiteral("/both/caf%E9.html"),
         QStringLiteral("both: latin name")},
        {root + QStringLiteral("/d\u00e9j\u00e0/page.html"), QStringLiteral("page in a latin folder")},
    };
    for (const auto& name : names) {
        const QDBusMessage reply = object.callMember(QStringLiteral("DOC_OpenFile"), {name.given, QStringLiteral("False")});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(name.given + ": " + reply.errorMessage()));
        // Each opened file's text is read back from tab 0.
        QCOMPARE(object.value(QStringLiteral("TXT_GetAllText"), {0}).toString(), name.text);
    }
    // The folder comes back as shown, and names its files again.
    const QString folder = object.value(QStringLiteral("DOC_CurrentDocPath")).toString();
    QCOMPARE(folder, root + QStringLiteral("/d\u00e9j\u00e0/"));
    QVERIFY(writeBytesNamed(bytes + "/d\xe9j\xe0/next.html", "next"));
    // Passing that spelling back with a new file name reaches the byte-named folder.
    object.value(QStringLiteral("DOC_OpenFile"), {QString(folder + QStringLiteral("next.html")), QStringLiteral("False")});
    QCOMPARE(object.value(QStringLiteral("TXT_GetAllText"), {0}).toString(), QStringLiteral("next"));
    // A name no file has is reported, and the document stays.
    const QDBusMessage missing = object.callMember(
        QStringLiteral("DOC_OpenFile"), {QString(root + QStringLiteral("/one/caf\u00e8.html")), QStringLiteral("False")});
    // A name that matches no file fails with EFileError, and the open document stays.
    QCOMPARE(missing.errorName(), ErrorPrefix + QStringLiteral("EFileError"));
    QCOMPARE(object.value(QStringLiteral("TXT_GetAllText"), {0}).toString(), QStringLiteral("next"));
}

void TestAutomation::secondEditorDoesNotServe()
{
    // The process ID of the editor that owns Service now.
    const quint32 first = m_editor.bus->ownerPid(Service);
    QProcess* second = m_editor.bus->start(QStringLiteral(TAVREL_PROGRAM), {});
    const quint32 secondPid = quint32(second->processId());
    // The second editor reaches the bus when it tries to serve.
    const auto onBus = [&] {
        // Unique connection names start with ':'. The second editor is on the bus once one of them
        // belongs to its process.
        const QStringList names = m_editor.bus->connection().interface()->registeredServiceNames().value();
        for (const QString& name : names)
            if (name.startsWith(QLatin1Char(':')) && m_editor.bus->ownerPid(name) == secondPid)
                return true;
        return false;
    };
    // Waits up to 30 seconds for that connection.
    QTRY_VERIFY_WITH_TIMEOUT(onBus(), 30000);
    // The name still belongs to the first editor, and the second one stays running without
    // serving.
    QCOMPARE(m_editor.bus->ownerPid(Service), first);
    QCOMPARE(second->state(), QProcess::Running);
    // The second editor is ended so it does not outlive the test.
    second->terminate();
    QVERIFY(second->waitForFinished(30000));
}

void TestAutomation::startedByHandKeepsRunning()
{
    // Releases the object shared by the earlier tests; no later test uses it.
    QCOMPARE(m_object->release().type(), QDBusMessage::ReplyMessage);
    // Released objects are gone ...
    QCOMPARE(m_object->callMember(QStringLiteral("SE_GetVersion")).errorName(),
             QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
    // ... and the editor serves on once no object is left.
    AutomationObject again(*m_editor.bus);
    QCOMPARE(again.value(QStringLiteral("SE_GetVersion")).toString(), QStringLiteral("1.0.0"));
    // An editor started by hand keeps running after its objects are released.
    QCOMPARE(m_editor.process->state(), QProcess::Running);
    QCOMPARE(again.release().type(), QDBusMessage::ReplyMessage);
}

void TestAutomation::startedByBusEndsAfterRelease()
{
    TestEnvironment env;
    quietStart();
    // The bus watches the services folder from its start.
    QVERIFY(QDir().mkpath(env.path(QStringLiteral("data/dbus-1/services"))));
    PrivateBus bus;
    QVERIFY(bus.isUp());
    const QString serviceFile = env.path(QStringLiteral("data/dbus-1/services/TavrelEdit.Plugin.service"));
    // Registration writes the activation file without the program claiming Service.
    QCOMPARE(bus.run(QStringLiteral(TAVREL_PROGRAM), {QStringLiteral("/RegServer")}), 0);
    QVERIFY(QFileInfo::exists(serviceFile));
    QVERIFY(!bus.connection().interface()->isServiceRegistered(Service).value());

    {
        // No editor runs: creating the object has the bus start one.
        AutomationObject object(bus, QStringLiteral("TavrelEdit.PlugIn"));
        QVERIFY2(!object.path().isEmpty(), qPrintable(object.creation().errorMessage()));
        const quint32 pid = bus.ownerPid(Service);
        QVERIFY(pid != 0);
        QCOMPARE(object.value(QStringLiteral("SE_GetVersion")).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(object.release().type(), QDBusMessage::ReplyMessage);
        // The false argument waits for Service to disappear, which follows the release.
        QVERIFY(bus.waitForName(Service, false, 15000));
        // The activated editor exits once its last object is released.
        QTRY_VERIFY_WITH_TIMEOUT(!running(pid), 15000);
    }
    {
        // A client that leaves the bus without releasing counts as released.
        const QString name = QStringLiteral("leaving-client");
        // Creates an object straight through the Factory interface, with no AutomationObject to
        // release it.
        QDBusMessage create = QDBusMessage::createMethodCall(Service, QStringLiteral("/TavrelEdit/Plugin"),
                                                             Service + QStringLiteral(".Factory"),
                                                             QStringLiteral("CreateObject"));
        create << QStringLiteral("TavrelEdit.Plugin");
        // The 60-second blocking call leaves time for the bus to start a fresh editor.
        QCOMPARE(QDBusConnection::connectToBus(bus.address(), name).call(create, QDBus::Block, 60000).type(),
                 QDBusMessage::ReplyMessage);
        // The true argument waits until an editor holds Service.
        QVERIFY(bus.waitForName(Service, true));
        // The connection closes once no handle to it is left.
        QDBusConnection::disconnectFromBus(name);
        // The client's departure released its object, so the editor left the bus.
        QVERIFY(bus.waitForName(Service, false, 15000));
    }

    // Unregistering removes both the activation file and the registry class entries checked below.
    QCOMPARE(bus.run(QStringLiteral(TAVREL_PROGRAM), {QStringLiteral("-unregserver")}), 0);
    QVERIFY(!QFileInfo::exists(serviceFile));
    QVERIFY(!platform::Registry::instance().keyExists(platform::RegistryRoot::ClassesRoot, QStringLiteral("TavrelEdit.Plugin")));
    QVERIFY(!platform::Registry::instance().keyExists(platform::RegistryRoot::ClassesRoot,
                                                      QStringLiteral("\\CLSID\\{FE67CF61-2EDD-11CF-B536-0080C72EFD43}")));
}

QTEST_MAIN(TestAutomation)
#include "tst_automation.moc"
