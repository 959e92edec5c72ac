/*
 * Holds the script library as a fixed table of name, summary and page fragment, and turns an entry
 * into the text inserted into a document or into a preview page. javaScriptNames lists the table
 * in order, and the other two functions take an index into that same order, answering empty when
 * it is out of range. Inserted text gets CR LF line ends, while the preview pages keep LF.
 */
#include "wizards/JavaScriptLibrary.h"

#include <array>

namespace {

// One library entry. Its position in Scripts is the index javaScriptInsertion and
// javaScriptPreviewPage take, so reordering the table changes what each index means.
struct LibraryScript {
    // Listed in the dialog and put unescaped into the preview's TITLE and H3 and into the inserted
    // comment, so it must hold no markup characters.
    const char* name;
    // Goes as it stands into the inserted HTML comment and the preview heading, so it must contain
    // neither "-->" nor markup characters.
    const char* summary;
    // Each script reaches its markup through document.currentScript.previousElementSibling, so the
    // markup must be the last element before the SCRIPT tag; text and comments between them are
    // skipped. The Timer counts tenths: 83,400 ms gives 834 tenths, minutes 834/600 = 1, seconds
    // 83 % 60 = 23, shown as "01:23.4". The calculator's defaults give 19.95 + (30 - 20) x 1.50 =
    // 34.95 a month and 419.40 a year. Animated Buttons fades in 8 steps: at step 4 red is 255 x
    // 4/8 = 127.5, rounded to 128.
    const char* text; // markup, then the script; LF line breaks
};

// Written for any current browser: no inline handlers, no globals, nothing
// run before the markup it needs exists.
const std::array<LibraryScript, 7> Scripts{{
    {"Clock", "the time of day, updated every second", R"js(<SPAN STYLE="font-family: monospace; font-size: 150%">--:--:--</SPAN>
<SCRIPT TYPE="text/javascript">
(function () {
    var face = document.currentScript.previousElementSibling;
    function twoDigits(n) { return (n < 10 ? "0" : "") + n; }
    function tick() {
        var now = new Date();
        face.textContent = twoDigits(now.getHours()) + ":" + twoDigits(now.getMinutes()) + ":" + twoDigits(now.getSeconds());
    }
    tick();
    setInterval(tick, 1000);
})();
</SCRIPT>)js"},
    {"Timer", "a stopwatch with Start, Stop and Reset", R"js(<DIV>
<SPAN STYLE="font-family: monospace; font-size: 150%">00:00.0</SPAN>
<INPUT TYPE="button" VALUE="Start">
<INPUT TYPE="button" VALUE="Reset">
</DIV>
<SCRIPT TYPE="text/javascript">
(function () {
    var box = document.currentScript.previousElementSibling;
    var face = box.getElementsByTagName("span")[0];
    var buttons = box.getElementsByTagName("input");
    var startStop = buttons[0], reset = buttons[1];
    var kept = 0, since = 0, timer = null;
    function elapsed() { return kept + (timer !== null ? Date.now() - since : 0); }
    function show() {
        var tenths = Math.floor(elapsed() / 100);
        var minutes = Math.floor(tenths / 600), seconds = Math.floor(tenths / 10) % 60;
        face.textContent = (minutes < 10 ? "0" : "") + minutes + ":" + (seconds < 10 ? "0" : "") + seconds + "." + (tenths % 10);
    }
    startStop.addEventListener("click", function () {
        if (timer !== null) {
            kept = elapsed();
            clearInterval(timer);
            timer = null;
            startStop.value = "Start";
        } else {
            since = Date.now();
            timer = setInterval(show, 100);
            startStop.value = "Stop";
        }
        show();
    });
    reset.addEventListener("click", function () {
        kept = 0;
        since = Date.now();
        show();
    });
    show();
})();
</SCRIPT>)js"},
    {"Search Pad", "searches the web for the words typed, in a new window", R"js(<FORM>
<INPUT TYPE="text" NAME="words" SIZE="30" ARIA-LABEL="Search for">
<SELECT NAME="engine" ARIA-LABEL="Search with">
<OPTION VALUE="https://duckduckgo.com/?q=">DuckDuckGo</OPTION>
<OPTION VALUE="https://www.google.com/search?q=">Google</OPTION>
<OPTION VALUE="https://www.bing.com/search?q=">Bing</OPTION>
</SELECT>
<INPUT TYPE="submit" VALUE="Search">
</FORM>
<SCRIPT TYPE="text/javascript">
(function () {
    var form = document.currentScript.previousElementSibling;
    form.addEventListener("submit", function (event) {
        event.preventDefault();
        var words = form.elements.words.value.trim();
        if (words !== "")
            window.open(form.elements.engine.value + encodeURIComponent(words), "_blank");
    });
})();
</SCRIPT>)js"},
    {"Animated Buttons", "links that light up when the pointer or the keyboard reaches them", R"js(<DIV>
<A HREF="index.html">Home</A>
<A HREF="news.html">News</A>
<A HREF="contact.html">Contact</A>
</DIV>
<SCRIPT TYPE="text/javascript">
(function () {
    var links = document.currentScript.previousElementSibling.getElementsByTagName("a");
    var dark = [0, 51, 102], light = [255, 204, 0], steps = 8;
    function paint(link, step) {
        var mix = function (i) { return Math.round(dark[i] + (light[i] - dark[i]) * step / steps); };
        link.style.backgroundColor = "rgb(" + mix(0) + "," + mix(1) + "," + mix(2) + ")";
        link.style.color = step > steps / 2 ? "#000000" : "#FFFFFF";
    }
    Array.prototype.forEach.call(links, function (link) {
        var step = 0, target = 0, timer = null;
        link.style.display = "inline-block";
        link.style.padding = "6px 16px";
        link.style.margin = "2px";
        link.style.borderRadius = "4px";
        link.style.textDecoration = "none";
        link.style.fontFamily = "sans-serif";
        paint(link, 0);
        function animate(to) {
            target = to;
            if (timer !== null)
                return;
            timer = setInterval(function () {
                step += step < target ? 1 : -1;
                paint(link, step);
                if (step === target) {
                    clearInterval(timer);
                    timer = null;
                }
            }, 25);
        }
        link.addEventListener("mouseenter", function () { animate(steps); });
        link.addEventListener("mouseleave", function () { animate(0); });
        link.addEventListener("focus", function () { animate(steps); });
        link.addEventListener("blur", function () { animate(0); });
    });
})();
</SCRIPT>)js"},
    {"ISP Cost Calculator", "works out what an Internet account costs a month and a year", R"js(<FORM>
<TABLE>
<TR><TD><LABEL FOR="ispFee">Monthly fee:</LABEL></TD><TD><INPUT TYPE="text" ID="ispFee" NAME="fee" VALUE="19.95" SIZE="8"></TD></TR>
<TR><TD><LABEL FOR="ispIncluded">Hours included:</LABEL></TD><TD><INPUT TYPE="text" ID="ispIncluded" NAME="included" VALUE="20" SIZE="8"></TD></TR>
<TR><TD><LABEL FOR="ispRate">Cost of each extra hour:</LABEL></TD><TD><INPUT TYPE="text" ID="ispRate" NAME="rate" VALUE="1.50" SIZE="8"></TD></TR>
<TR><TD><LABEL FOR="ispHours">Hours online a month:</LABEL></TD><TD><INPUT TYPE="text" ID="ispHours" NAME="hours" VALUE="30" SIZE="8"></TD></TR>
<TR><TD><INPUT TYPE="submit" VALUE="Calculate"></TD><TD><OUTPUT NAME="cost"></OUTPUT></TD></TR>
</TABLE>
</FORM>
<SCRIPT TYPE="text/javascript">
(function () {
    var form = document.currentScript.previousElementSibling;
    var fields = form.elements;
    function amount(field) {
        var text = field.value.trim().replace(",", ".");
        return /^(\d+\.?\d*|\.\d+)$/.test(text) ? parseFloat(text) : NaN;
    }
    function calculate() {
        var fee = amount(fields.fee), included = amount(fields.included);
        var rate = amount(fields.rate), hours = amount(fields.hours);
        if (isNaN(fee) || isNaN(included) || isNaN(rate) || isNaN(hours)) {
            fields.cost.value = "Please enter a number of 0 or more in each field.";
            return;
        }
        var month = fee + Math.max(0, hours - included) * rate;
        fields.cost.value = "Monthly cost: " + month.toFixed(2) + ", yearly cost: " + (month * 12).toFixed(2);
    }
    form.addEventListener("submit", function (event) {
        event.preventDefault();
        calculate();
    });
    calculate();
})();
</SCRIPT>)js"},
    {"Popup Window", "a link that opens its page in a small window of its own", R"js(<A HREF="popup.html" DATA-FEATURES="width=400,height=300,resizable=yes,scrollbars=yes">Open the page in a popup window</A>
<SCRIPT TYPE="text/javascript">
(function () {
    var link = document.currentScript.previousElementSibling;
    link.addEventListener("click", function (event) {
        var popup = window.open(link.href, "popup", link.getAttribute("data-features"));
        // Where popups are blocked the link is followed as usual.
        if (popup) {
            popup.focus();
            event.preventDefault();
        }
    });
})();
</SCRIPT>)js"},
    {"Jump List", "a drop-down list that goes to the page chosen", R"js(<FORM>
<SELECT NAME="pages" ARIA-LABEL="Jump to">
<OPTION VALUE="">Jump to a page...</OPTION>
<OPTION VALUE="index.html">Home</OPTION>
<OPTION VALUE="news.html">News</OPTION>
<OPTION VALUE="contact.html">Contact</OPTION>
</SELECT>
</FORM>
<SCRIPT TYPE="text/javascript">
(function () {
    var list = document.currentScript.previousElementSibling.elements.pages;
    list.addEventListener("change", function () {
        if (list.value !== "")
            window.location.href = list.value;
    });
})();
</SCRIPT>)js"},
}};

// Turns each LF into CR LF. The script texts must hold bare LFs only, or an existing CR LF would
// become CR CR LF.
QString crlf(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Escapes just enough for a value in double quotes. The & goes first, else the & of each new
// &quot; would be escaped again: a "b" & c becomes a &quot;b&quot; &amp; c.
QString escapedAttribute(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

// The script alone as a complete UTF-8 page. Its text is the whole body, so the script's markup is
// the body's first element.
QString wholePage(const LibraryScript& script)
{
    return QStringLiteral("<!DOCTYPE html>\n<HTML>\n<HEAD>\n<META CHARSET=\"utf-8\">\n<TITLE>")
        + QString::fromUtf8(script.name) + QStringLiteral("</TITLE>\n</HEAD>\n<BODY>\n") + QString::fromUtf8(script.text)
        + QStringLiteral("\n</BODY>\n</HTML>\n");
}

} // namespace

QStringList javaScriptNames()
{
    QStringList names;
    // fromUtf8 because the table holds UTF-8 byte strings.
    for (const LibraryScript& s : Scripts)
        names << QString::fromUtf8(s.name);
    return names;
}

QString javaScriptInsertion(int index)
{
    // Scripts has seven entries, so only 0 to 6 pass; -1 or 7 gives an empty string.
    if (index < 0 || index >= int(Scripts.size()))
        return {};
    const LibraryScript& s = Scripts.at(std::size_t(index));
    // For index 0 the text starts "<!-- Clock: the time of day, updated every second -->" and ends
    // "</SCRIPT>". The appended LF ends that last line, which the raw text leaves open, and crlf
    // then makes every break CR LF.
    return crlf(QStringLiteral("<!-- ") + QString::fromUtf8(s.name) + QStringLiteral(": ") + QString::fromUtf8(s.summary)
                + QStringLiteral(" -->\n") + QString::fromUtf8(s.text) + QLatin1Char('\n'));
}

QString javaScriptPreviewPage(int index, ScriptPreviewMode mode)
{
    if (index < 0 || index >= int(Scripts.size()))
        return {};
    const LibraryScript& s = Scripts.at(std::size_t(index));
    // Built first because both modes use it.
    const QString page = wholePage(s);
    // WholePage returns the page as it is; SeparateFrame wraps the same page below.
    if (mode == ScriptPreviewMode::WholePage)
        return page;
    const QString name = QString::fromUtf8(s.name);
    // The page goes in through SRCDOC, so it runs as a document of its own inside the IFRAME,
    // while the outer page shows the name and summary above it.
    return QStringLiteral("<!DOCTYPE html>\n<HTML>\n<HEAD>\n<META CHARSET=\"utf-8\">\n<TITLE>") + name
        + QStringLiteral("</TITLE>\n</HEAD>\n<BODY STYLE=\"font-family: sans-serif\">\n<H3>") + name + QStringLiteral(": ")
        + QString::fromUtf8(s.summary)
        + QStringLiteral("</H3>\n<IFRAME TITLE=\"Preview\" STYLE=\"width: 100%; height: 80vh; border: 1px solid #808080\" SRCDOC=\"")
        + escapedAttribute(page) + QStringLiteral("\"></IFRAME>\n</BODY>\n</HTML>\n");
}
