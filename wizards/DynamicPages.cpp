/*
 * Builds three dynamic HTML pages as lists of lines from the wizard's answers: a slide show run by
 * VBScript and a revealTrans filter, a clock whose script rewrites a div every 100 milliseconds,
 * and a rollover list whose script swaps class names. The clock's body is shared by two callers.
 * clockPage wraps it with a head and the common footer. clockBodyAt strips its script and fills
 * the div with clockText, which follows the script's formatting branch for branch so a preview
 * without script shows the same text. Nothing here writes a file; callers take the lines.
 */
#include "wizards/DynamicPages.h"

#include "wizards/PageGenerator.h"

#include <algorithm>

QStringList slideShowPage(const WizardAnswers& a, int count)
{
    // Keeps the loop's index into Slides within the array: a count above SlideCapacity becomes
    // SlideCapacity, and a negative count becomes 0, which writes the script and container with no
    // slide divs.
    count = std::clamp(count, 0, WizardAnswers::SlideCapacity);
    // Computed once because the same number goes into two places, the script's SwitchSlides and
    // the container's CSS filter, so both use one transition.
    const QString transition = QString::number(a.SlideTransition);
    QStringList page;
    // Reserves room for the fixed head lines, six lines per slide and the two closing lines; the
    // figure only sets capacity, so it never changes the output.
    page.reserve(62 + count * 6 + 2);
    // The script's ids must match the loop below: Window_onLoad hides "slide" 2 to SlideCount so
    // only the first div shows at load. SwitchSlides hides the current slide, steps CurrentSlide
    // and wraps from SlideCount back to 1. SlidePosition goes into both CSS rules exactly as
    // typed.
    page << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << QStringLiteral("<TITLE>Transitions</TITLE>")
         << QStringLiteral(
                "<!-- This slide show can only be viewed with Microsoft Internet Explorer 4.0 and above -->")
         << QStringLiteral("<SCRIPT LANGUAGE=\"VBScript\">") << QStringLiteral("<!--")
         << QStringLiteral("   dim SwitchEnabled") << QStringLiteral("   dim CurrentSlide")
         << QStringLiteral("   dim SlideCount") << QStringLiteral("   dim AutoSwitch") << QString()
         << QStringLiteral("   CurrentSlide = 1       'First Slide")
         << QStringLiteral("   SlideCount = ") + QString::number(count) + QStringLiteral("         'Number of slides")
         << QStringLiteral("   AutoSwitch = True      'Automatic Slide Show") << QString()
         << QStringLiteral("   Sub Window_onLoad()") << QStringLiteral("      dim i")
         << QStringLiteral("      for i = 2 to SlideCount")
         << QStringLiteral("         document.all.item(\"slide\" & i).style.visibility = \"hidden\"")
         << QStringLiteral("      next") << QString() << QStringLiteral("      SwitchEnabled = True")
         << QStringLiteral("      if AutoSwitch then") << QStringLiteral("         SwitchSlides()")
         << QStringLiteral("      end if") << QStringLiteral("   end sub") << QString()
         << QStringLiteral("   sub SlideContainer_OnFilterChange()") << QStringLiteral("      SwitchEnabled = True")
         << QStringLiteral("      if AutoSwitch then") << QStringLiteral("         switchslides()")
         << QStringLiteral("      end if") << QStringLiteral("   end sub") << QString()
         << QStringLiteral("   sub SwitchSlides()") << QStringLiteral("      if SwitchEnabled then")
         << QStringLiteral("         switchEnabled = False")
         << QStringLiteral("         SlideContainer.filters.item(0).Apply()")
         << QStringLiteral("         SlideContainer.filters.item(0).transition = ") + transition
         << QStringLiteral("         document.all.item(\"Slide\" & CurrentSlide).style.visibility = \"hidden\"")
         << QStringLiteral("         CurrentSlide = CurrentSlide + 1")
         << QStringLiteral("         if CurrentSlide > SlideCount then") << QStringLiteral("            CurrentSlide = 1")
         << QStringLiteral("         end if")
         << QStringLiteral("         document.all.item(\"Slide\" & CurrentSlide).style.visibility = \"\"")
         << QStringLiteral("         SlideContainer.filters(0).play()") << QStringLiteral("      end if")
         << QStringLiteral("   end sub") << QStringLiteral("-->") << QStringLiteral("</SCRIPT>")
         << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>") << QString()
         << QStringLiteral("<style type=\"text/css\">") << QStringLiteral("<!--")
         << QStringLiteral(".container { position:") + a.SlidePosition + QStringLiteral("; left:")
                + QString::number(a.SlideLeft) + QStringLiteral("; top:") + QString::number(a.SlideTop)
                + QStringLiteral("; width:") + QString::number(a.SlideWidth) + QStringLiteral("; height: ")
                + QString::number(a.SlideHeight) + QStringLiteral("; filter:revealTrans(duration=")
                + QString::number(a.SlideDuration) + QStringLiteral(", transition=") + transition
                + QStringLiteral("); }")
         << QStringLiteral(".slide { position:") + a.SlidePosition + QStringLiteral("; left:0; top:0; width:")
                + QString::number(a.SlideWidth) + QStringLiteral("; height:") + QString::number(a.SlideHeight)
                + QStringLiteral("; font-family:verdana; color: silver; font-size: 14pt; }")
         << QStringLiteral("-->") << QStringLiteral("</style>") << QString()
         << QStringLiteral("<!-- Slide Container -->")
         << QStringLiteral(
                "<div id=\"SlideContainer\" class=\"container\" onclick=\"VBScript: SwitchSlides()\">");
    // n runs from 1 so the ids are Slide1 to SlideN, matching the script's 1-based CurrentSlide;
    // the image location and additional HTML go in exactly as typed, without escaping.
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i + 1);
        const SlideInfo& slide = a.Slides[size_t(i)];
        page << QStringLiteral("   <!-- Slide ") + n + QStringLiteral(" -->")
             << QStringLiteral("   <div id=\"Slide") + n + QStringLiteral("\" class=\"slide\">")
             << QStringLiteral("      <img src=\"") + slide.imageLocation + QStringLiteral("\">")
             << QStringLiteral("      ") + slide.additionalHtml << QStringLiteral("   </div>") << QString();
    }
    page << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return page;
}

// The div line must keep its "<div id=Clock " start and "&nbsp;</div>" end, because clockBodyAt
// finds the line by them; the script writes into the same div through Clock.innerHTML.
// ClockFontSize and ClockColour go into its style exactly as typed.
QStringList clockBody(const WizardAnswers& a)
{
    return {
        QStringLiteral("<BODY TOPMARGIN=0 LEFTMARGIN=40 BGCOLOR=\"#FFFFFF\" LINK=\"#000066\" VLINK=\"#666666\" "
                       "TEXT=\"#000000\">"),
        QStringLiteral("<FONT FACE=\"verdana,arial,helvetica\" SIZE=2>"),
        QStringLiteral("<div id=Clock align=center style=\"font-family: Verdana; font-size: ") + a.ClockFontSize
            + QStringLiteral("; color:") + a.ClockColour + QStringLiteral("\">&nbsp;</div>"),
        QStringLiteral("<SCRIPT>"),
        QStringLiteral("function tick(){"),
        QStringLiteral("   var hours, minutes, seconds, ap;"),
        QStringLiteral("   var intHours, intMinutes, IntSeconds;"),
        QStringLiteral("   var today;"),
        QStringLiteral("   today = new Date();"),
        QString(),
        QStringLiteral("   intHours = today.getHours();"),
        QStringLiteral("   intMinutes = today.getMinutes();"),
        QStringLiteral("   intSeconds = today.getSeconds();"),
        QString(),
        QStringLiteral("   if (intHours == 0) {"),
        QStringLiteral("      hours = \"12:\";"),
        QStringLiteral("      ap = \"Midnight\";"),
        QStringLiteral("   } else if (intHours < 12) {"),
        QStringLiteral("      hours = intHours+\":\""),
        QStringLiteral("      ap = \"A.M.\";"),
        QStringLiteral("   } else if (intHours == 12) {"),
        QStringLiteral("      hours = \"12:\";"),
        QStringLiteral("      ap = \"Noon\";"),
        QStringLiteral("   } else {"),
        QStringLiteral("      intHours = intHours - 12"),
        QStringLiteral("      hours = intHours + \":\";"),
        QStringLiteral("      ap = \"P.M.\";"),
        QStringLiteral("   }"),
        QString(),
        QStringLiteral("   if (intMinutes < 10) {"),
        QStringLiteral("      minutes = \"0\"+intMinutes+\":\";"),
        QStringLiteral("   } else {"),
        QStringLiteral("      minutes = intMinutes+\":\";"),
        QStringLiteral("   }"),
        QString(),
        QStringLiteral("   if (intSeconds < 10) {"),
        QStringLiteral("      seconds = \"0\"+intSeconds+\":\";"),
        QStringLiteral("   } else {"),
        QStringLiteral("      seconds = intSeconds+\":\";"),
        QStringLiteral("   }"),
        QStringLiteral("   timeString = hours+minutes+seconds+ap;"),
        QStringLiteral("   Clock.innerHTML = timeString;"),
        QStringLiteral("   window.setTimeout(\"tick();\",100);"),
        QStringLiteral("}"),
        QStringLiteral("window.onload = tick;"),
        QStringLiteral("</SCRIPT>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}

// Uses the same four hour branches as the script. For example, 0:07:30 gives "12:07:30:Midnight",
// 12:00:00 gives "12:00:00:Noon" and 9:41:02 gives "9:41:02:A.M.", because hours are never
// zero-padded.
QString clockText(QTime time)
{
    const int h = time.hour();
    QString hours, ap;
    if (h == 0) {
        hours = QStringLiteral("12:");
        ap = QStringLiteral("Midnight");
    } else if (h < 12) {
        hours = QString::number(h) + u':';
        ap = QStringLiteral("A.M.");
    } else if (h == 12) {
        hours = QStringLiteral("12:");
        ap = QStringLiteral("Noon");
    } else {
        hours = QString::number(h - 12) + u':';
        ap = QStringLiteral("P.M.");
    }
    // Pads minutes and seconds to two digits with zeros, as the script's "0"+ prefix does below
    // 10, and puts a colon after each, so the seconds are also followed by ":" before the
    // A.M./P.M. text.
    const auto twoDigits = [](int n) { return QStringLiteral("%1:").arg(n, 2, 10, QLatin1Char('0')); };
    return hours + twoDigits(time.minute()) + twoDigits(time.second()) + ap;
}

QStringList clockBodyAt(const WizardAnswers& answers, QTime time)
{
    QStringList body = clockBody(answers);
    // The search for "</SCRIPT>" starts at the opening tag. Everything from the opening to the
    // closing tag, both included, is removed, which is end - script + 1 lines; the body stays
    // whole when either tag is missing or the two are out of order.
    const qsizetype script = body.indexOf(QStringLiteral("<SCRIPT>"));
    const qsizetype end = body.indexOf(QStringLiteral("</SCRIPT>"), script);
    if (script >= 0 && end > script)
        body.remove(script, end - script + 1);
    // The placeholder is swapped for the time. For example, a line ending
    // "color:red\">&nbsp;</div>" at 13:05:09 becomes "color:red\">1:05:09:P.M.</div>". Any other
    // line stays as it is.
    const QLatin1String empty("&nbsp;</div>");
    for (QString& line : body) {
        if (line.startsWith(QLatin1String("<div id=Clock ")) && line.endsWith(empty)) {
            line.chop(empty.size());
            line += clockText(time) + QLatin1String("</div>");
        }
    }
    return body;
}

QStringList clockPage(const WizardAnswers& answers, const PageStamp& stamp)
{
    // The head comes first; clockBody then supplies everything from BODY to "</HTML>", and
    // WritePageFooter is handed the page after that closing line.
    QStringList page{QStringLiteral("<!-- Dynamic HTML Clock for use with MS Internet Explorer -->"),
                     QStringLiteral("<HTML>"),
                     QStringLiteral("<HEAD><TITLE>Dynamic HTML Clock</TITLE></HEAD>")};
    page << clockBody(answers);
    WritePageFooter(page, answers, stamp);
    return page;
}

QStringList rollOverPage(const WizardAnswers& a)
{
    // The Item and Highlight classes defined here are the two class names that rollon and rolloff
    // below swap on each span.
    QStringList page{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>RollOver</TITLE>"),
        QStringLiteral("<STYLE>"),
        QStringLiteral("<!-- The below style sheets are used to format the list -->"),
        QStringLiteral("<!-- .Item is used to display the text when the mouse pointer is not over the text -->"),
        QStringLiteral(".Item {"),
        QStringLiteral("   cursor: hand;"),
        QStringLiteral("   font-family: verdana;"),
        QStringLiteral("   font-size: 20;"),
        QStringLiteral("   font-style: normal;"),
        QStringLiteral("   background-color: blue;"),
        QStringLiteral("   color: white"),
        QStringLiteral(" }"),
        QStringLiteral("<!-- .Highlight is used to format the text in another way, when the mouse is over the text -->"),
        QStringLiteral(".Highlight {"),
        QStringLiteral("   cursor: hand;"),
        QStringLiteral("   font-family: verdana;"),
        QStringLiteral("   font-size: 20;"),
        QStringLiteral("   font-style: italic;"),
        QStringLiteral("   background-color: white;"),
        QStringLiteral("   color: blue"),
        QStringLiteral(" };"),
        QStringLiteral("</style>"),
        QStringLiteral("<body>"),
        QString(),
        QStringLiteral("<body TOPMARGIN=0 LEFTMARGIN=40 bgcolor=\"#FFFFFF\" LINK=\"#000066\" VLINK=\"#666666\" "
                       "TEXT=\"#000000\">"),
        QStringLiteral("<FONT FACE=\"verdana,arial,helvetica\" SIZE=2>"),
        QStringLiteral("<!-- Add more items to the list here -->"),
        QStringLiteral("<div id=Rollover>"),
    };
    // Writes one item fewer than RollOverCount, clamped to the list. For example, a RollOverCount
    // of 4 writes items 0 to 2, and a RollOverCount of 0 or 1 writes none.
    const int items = std::clamp(a.RollOverCount - 1, 0, WizardAnswers::RollOverCapacity);
    for (int i = 0; i < items; ++i) {
        QString text = a.RollOverItems[size_t(i)].text;
        // Only one trailing "@" is removed: "Home@" gives "<span class=Item>Home</span><BR>", and
        // "a@@" shows "a@" followed by the break. The item text is not escaped.
        if (text.endsWith(u'@')) {
            text.chop(1);
            page << QStringLiteral("<span class=Item>") + text + QStringLiteral("</span><BR>");
        } else {
            page << QStringLiteral("<span class=Item>") + text + QStringLiteral("</span>");
        }
    }
    // The script comes after the closing div because it assigns the handlers to Rollover by its id
    // when it runs.
    page << QStringLiteral("</div>") << QStringLiteral("<SCRIPT>") << QStringLiteral("function rollon() {")
         << QStringLiteral("   if (window.event.srcElement.className == \"Item\") {")
         << QStringLiteral("      window.event.srcElement.className = \"Highlight\";") << QStringLiteral("   }")
         << QStringLiteral("}") << QString() << QStringLiteral("Rollover.onmouseover = rollon;") << QString()
         << QStringLiteral("function rolloff() {")
         << QStringLiteral("   if (window.event.srcElement.className == \"Highlight\") {")
         << QStringLiteral("      window.event.srcElement.className = \"Item\";") << QStringLiteral("   }")
         << QStringLiteral("}") << QStringLiteral("Rollover.onmouseout = rolloff;") << QStringLiteral("</SCRIPT>")
         << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return page;
}
