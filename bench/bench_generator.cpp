// Times generator runs as a wizard's Finish makes them: the page composed from
// the answers and added after the document's last line in one change of the
// editor, into an empty document and after a large one, beside the same page
// added line by line (one change per line). Budget: 20 ms a run.
#include "Median.h"
#include "app/TMainForm.h"
#include "platform/TSyntaxMemo.h"
#include "wizards/DynamicPages.h"
#include "wizards/PageGeneration.h"
#include "wizards/PageGenerator.h"
#include "wizards/WizardAnswers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// BudgetMs applies only to lines reported with budgeted = true. Runs is the number of timed steps
// behind each median.
constexpr double BudgetMs = 20.0;
constexpr int Runs = 15;

// Every answer gets a non-empty value. These include a 255-character paragraph and one slide per
// slot up to SlideCapacity, where slot 0 gets slides/1.jpg and "<P>Slide 1</P>".
void fillAnswers(WizardAnswers& a)
{
    a.Title = QStringLiteral("Harbour Boats Ltd");
    a.SubTitle = QStringLiteral("Boats built to last since 1990");
    a.CentreHeadings = true;
    a.RuleAfterTitle = true;
    a.ColouredBackground = true;
    a.BackgroundColour = QStringLiteral("E0F0FF");
    a.ImageLocation = QStringLiteral("images/yard.jpg");
    a.ImageCaption = QStringLiteral("Our yard");
    a.CentreImage = true;
    a.Paragraph = QString(255, u'p');
    a.SiteLinkUrl = QStringLiteral("http://sails.example/");
    a.SiteLinkCaption = QStringLiteral("Sails");
    a.PageLinkUrl = QStringLiteral("prices.html");
    a.PageLinkCaption = QStringLiteral("Prices");
    a.UserName = QStringLiteral("Harbour Boats Ltd");
    a.UserEmail = QStringLiteral("sales@boats.example");
    a.ProductCode = QStringLiteral("HB-12");
    a.ProductPrice = QStringLiteral("$12,000");
    a.ProductDescription = QStringLiteral("A twelve-foot dinghy");
    a.Phone = QStringLiteral("555 0100");
    a.Fax = QStringLiteral("555 0101");
    a.BusinessAddress = QStringLiteral("1 Quay<BR>\nPort Town<BR>\nPT1 2AB");
    for (int i = 0; i < WizardAnswers::SlideCapacity; ++i)
        a.Slides[size_t(i)] = {QStringLiteral("slides/%1.jpg").arg(i + 1), QStringLiteral("<P>Slide %1</P>").arg(i + 1)};
    a.SlidePosition = QStringLiteral("absolute");
}

// The median of the timed step; `reset` (not timed) restores the document.
double medianMs(const std::function<void()>& step, const std::function<void()>& reset)
{
    // Before each run, `reset` is called outside the timer, so every run starts from the same
    // document. After the loop it is called again, so the document is left as reset leaves it.
    std::vector<double> ms;
    for (int i = 0; i < Runs; ++i) {
        reset();
        QElapsedTimer timer;
        timer.start();
        step();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    reset();
    return median(ms);
}

void report(const char* what, double ms, bool budgeted = true)
{
    // Budgeted lines get "  OVER" when ms > 20. The comparison lines pass false and print the
    // figure alone.
    if (budgeted)
        std::printf("%-52s %8.2f ms   (budget %.0f ms)%s\n", what, ms, BudgetMs, ms > BudgetMs ? "  OVER" : "");
    else
        std::printf("%-52s %8.2f ms\n", what, ms);
}

} // namespace

int main(int argc, char** argv)
{
    // The temporary home and the platform are set before QApplication and TMainForm are built. The
    // offscreen platform is chosen only when none is given, so a caller can set another, and its
    // name is printed with the results.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TMainForm form({});
    fillAnswers(wizardAnswers());

    form.CreateNewTab(true);
    // The lambdas capture this editor. The generator calls receive the form, which has this tab
    // active.
    platform::TSyntaxMemo* memo = form.activeEditor();
    const auto empty = [memo] { memo->Lines().clear(); };
    // Holds 100,000 lines of about 100 bytes each, roughly 10 MB. It is built once outside timing;
    // each run puts it into the editor again through setText.
    QString large;
    for (int i = 0; i < 100000; ++i)
        large += QStringLiteral("<P>Line %1 of a long page, with some text to make it about a hundred bytes long.</P>\n")
                     .arg(i);
    const auto largeDocument = [memo, &large] { memo->Lines().setText(large); };

    std::printf("Generator runs, median of %d (%s)\n", Runs, qPrintable(QGuiApplication::platformName()));
    report("business page into an empty document", medianMs([&] { GenerateBusinessPage(form); }, empty));
    report("personal page into an empty document", medianMs([&] { GeneratePersonalPage(form); }, empty));
    report("glossary page (216 lines) into an empty document", medianMs([&] { GenerateGlossaryPage(form); }, empty));
    report("business page after 100,000 lines (10 MB)", medianMs([&] { GenerateBusinessPage(form); }, largeDocument));
    report("clock page into an empty document", medianMs([&] { GenerateClockPage(form); }, empty));
    report("slide show of 1000 slides (6,064 lines)",
           medianMs([&] { GenerateSlideShowPage(form, WizardAnswers::SlideCapacity); }, empty));
    // Runs once more untimed into an empty document, only to count the lines a business page
    // writes.
    memo->Lines().clear();
    GenerateBusinessPage(form);
    std::printf("(a business page run writes %d lines)\n", memo->Lines().count());
    memo->Lines().clear();

    // For comparison: the business page added as the generator once did, a line at a time.
    const QStringList page = businessPage(wizardAnswers(), currentPageStamp(platform::TextEncoding::Utf8));
    report("business page added line by line (for comparison)", medianMs([&] {
               for (const QString& line : page)
                   memo->Lines().add(line);
           }, empty), false);
    report("business page composed only", medianMs([&] {
               (void)businessPage(wizardAnswers(), currentPageStamp(platform::TextEncoding::Utf8));
           }, [] {}), false);
    return 0;
}
