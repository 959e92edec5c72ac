// Prints how long automation calls take end to end: a plug-in's call to the
// real editor over a bus and back, beside the budgets.
#include "Median.h"
#include "HtmlGenerator.h"
#include "settings/SettingsStore.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <QDBusMessage>

namespace {

void line(QTextStream& out, const QString& what, double ms, double budget)
{
    // "OVER" is printed only when the median exceeds the budget. A median exactly on the budget
    // counts as ok.
    out << what << ": median " << QString::number(ms, 'f', 3) << " ms (budget " << budget << " ms) "
        << (ms <= budget ? "ok" : "OVER") << Qt::endl;
}

// Milliseconds of each of `runs` calls.
std::vector<double> timeCalls(int runs, const std::function<QDBusMessage()>& call)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QDBusMessage reply = call();
        times.push_back(timer.nsecsElapsed() / 1e6);
        // A call that returns an error stops the whole benchmark, so failed calls never appear in
        // the figures.
        if (reply.type() != QDBusMessage::ReplyMessage)
            qFatal("call failed: %s", qPrintable(reply.errorMessage()));
    }
    return times;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    TestEnvironment env;
    // These settings are written before the editor starts. They make it open with one new document
    // and no Recently Used Files dialog, which the wait for one open document below relies on.
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("NewDoc"),
                 QStringLiteral("Tabs"));
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                 QStringLiteral("RecentlyUsed"));
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                 QStringLiteral("FirstRun"));
    PrivateBus bus;
    if (!bus.isUp())
        qFatal("no dbus-daemon");
    bus.start(QStringLiteral(TAVREL_PROGRAM), {});
    if (!bus.waitForName(QStringLiteral("TavrelEdit.Plugin")))
        qFatal("the editor did not come up");
    AutomationObject object(bus);
    // An empty path means the object was not created, and the creation reply carries the error.
    if (object.path().isEmpty())
        qFatal("no object: %s", qPrintable(object.creation().errorMessage()));
    // This polls for up to 30 s until the editor reports exactly one open document.
    if (!QTest::qWaitFor([&] { return object.value(QStringLiteral("DOC_DocsOpen")).toInt() == 1; }, 30000))
        qFatal("no document");

    const auto position = [&] { return object.callMember(QStringLiteral("TXT_GetSelectionStartPos")); };
    // The first 100 calls are discarded so that one-time costs stay out of the 2000 timed calls.
    timeCalls(100, position); // warm up
    line(out, QStringLiteral("TXT_GetSelectionStartPos round trip"), median(timeCalls(2000, position)), 1);
    // The same method is reached through the generic Invoke entry by a lower-case name, to compare
    // its cost with the direct member call.
    const auto generic = [&] { return object.invoke(QStringLiteral("txt_getselectionstartpos")); };
    line(out, QStringLiteral("Invoke(TXT_GetSelectionStartPos) round trip"), median(timeCalls(2000, generic)), 1);

    // 1 << 20 is 1,048,576 bytes of UTF-8. The QString has fewer characters than that wherever the
    // text uses multibyte characters.
    const QString megabyte = QString::fromUtf8(bench::generateHtml(1 << 20));
    std::vector<double> inserts;
    for (int i = 0; i < 9; ++i) {
        // Selecting everything first makes each insert replace the previous megabyte. The first
        // run replaces the starting document's text instead. Only the insert is timed.
        object.callMember(QStringLiteral("TXT_SelectAll"));
        inserts.push_back(timeCalls(1, [&] {
            return object.callMember(QStringLiteral("TXT_InsertText"), {megabyte});
        }).front());
    }
    line(out, QStringLiteral("TXT_InsertText with 1 MB, replacing 1 MB"), median(inserts), 100);
    // The bus's share of it: the same megabyte carried the other way.
    const auto allText = [&] { return object.callMember(QStringLiteral("TXT_GetAllText"), {0}); };
    // One more call, beyond the nine timed ones, supplies the character count that is printed.
    out << "for comparison, TXT_GetAllText of that 1 MB: median "
        << QString::number(median(timeCalls(9, allText)), 'f', 3) << " ms ("
        << allText().arguments().value(0).toString().size() << " characters)" << Qt::endl;
    object.release();
    return 0;
}
