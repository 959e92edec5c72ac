// Prints how long the spelling check takes on a 1 MB page whose words are all
// known (so no question is asked): Hunspell with a dictionary of the page's
// own words, and with the installed American dictionary when there is one.
#include "bench/HtmlGenerator.h"
#include "editing/HunspellSpellEngine.h"
#include "editing/SpellCheck.h"
#include "editing/SpellDecider.h"
#include "editing/SpellLanguages.h"
#include "editing/SpellScan.h"
#include "editing/SpellSetup.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// One shared stream for stdout; measure() flushes it after each line.
QTextStream out(stdout);

// Every message is recorded and answered with Ok, and every file, folder, colour or font dialog
// returns empty, so nothing waits for a user.
class QuietPrompts : public platform::Prompts {
public:
    QStringList messages;
    Button message(Kind, const QString& text, Buttons) override { messages << text; return Ok; }
    void beep() override {}
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QStringList openFiles(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString folder(const QString&, const QString&) override { return {}; }
    std::optional<QColor> colour(const QColor&) override { return {}; }
    std::optional<QFont> font(const QFont&) override { return {}; }
};

// Each query is counted and answered with Ignore. With a dictionary holding all of the page's
// words, the count should stay 0.
class NoQuestions : public SpellDecider {
public:
    int asked = 0;
    SpellDecision decide(const SpellQuery&) override
    {
        ++asked;
        return {SpellDecision::Action::Ignore, {}};
    }
};

// Checks `page` with the language list given; prints the time against 1 s.
void measure(const QString& what, const QString& page, const QString& mainLexFiles)
{
    // A copy of the stored settings is made, with only the main lexicon list replaced.
    SpellSettings settings = spellSettings();
    settings.mainLexFiles = mainLexFiles;
    platform::TSyntaxMemo memo;
    memo.Lines().setText(page);
    QuietPrompts prompts;
    // The prompts object is local, so it is uninstalled again below before it goes out of scope.
    platform::Prompts::install(&prompts);
    NoQuestions decider;
    QElapsedTimer timer;
    // The timer starts before the engine is built, so loading the dictionary counts towards the
    // budget.
    timer.start();
    HunspellSpellEngine engine(settings);
    const SpellRun run = checkSpelling(memo, engine, decider);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    platform::Prompts::install(nullptr);
    // "ok" needs both a time of at most 1000 ms and a run that completed.
    out << what << ": " << QString::number(ms, 'f', 1) << " ms for " << page.toUtf8().size() << " bytes, "
        << run.wordsChecked << " words, " << decider.asked << " asked (budget 1000 ms) "
        << (ms <= 1000 && run.completed ? "ok" : "OVER") << "\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString page = QString::fromUtf8(bench::generateHtml(1'000'000));

    // A dictionary of exactly the page's words.
    QSet<QString> words;
    // One scan state is carried from line to line, so the word list splits the page the same way
    // the check itself does.
    SpellScanState state;
    for (const QString& line : page.split(QLatin1Char('\n')))
        for (const SpellWord& w : spellWords(line, state))
            words.insert(line.mid(w.start, w.length));
    QFile aff(dir.filePath(QStringLiteral("en_US.aff")));
    QFile dic(dir.filePath(QStringLiteral("en_US.dic")));
    if (!aff.open(QIODevice::WriteOnly) || !dic.open(QIODevice::WriteOnly))
        return 1;
    aff.write("SET UTF-8\n");
    // The first line of the .dic file is the word count, followed by one word per line. The .aff
    // file only sets the encoding.
    dic.write(QByteArray::number(words.size()) + '\n');
    for (const QString& w : words)
        dic.write(w.toUtf8() + '\n');
    aff.close();
    dic.close();

    // The installed dictionary is looked up before DICPATH is changed to the temporary folder.
    const QString systemAmerican = installedHunspellDictionary(spellLanguages().first());
    // DICPATH points the dictionary search at the folder holding the generated en_US pair.
    qputenv("DICPATH", dir.path().toUtf8());
    measure(QStringLiteral("spelling check, page's own words"), page, QStringLiteral("html.tlx,ssceam.tlx,ssceam2.clx"));

    if (!systemAmerican.isEmpty()) {
        // Plain English text the installed dictionary knows, in markup.
        QString english;
        // The line is repeated until the text reaches 1,000,000 characters. Every word in it is
        // common English.
        const QString line = QStringLiteral(
            "<P CLASS=\"body\">The quick brown fox jumps over the lazy dog and <B>runs</B> into the forest.</P>\n");
        while (english.size() < 1'000'000)
            english += line;
        // For this run, DICPATH is switched to the installed dictionary's own folder.
        qputenv("DICPATH", QFileInfo(systemAmerican).absolutePath().toUtf8());
        measure(QStringLiteral("spelling check, installed en_US"), english, QStringLiteral("html.tlx,ssceam.tlx,ssceam2.clx"));
    }
    return 0;
}
