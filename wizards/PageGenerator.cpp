/*
 * Builds the generator's HTML pages as lists of lines from the wizard answers and a PageStamp.
 * Every whole page starts with WritePageHead and ends with WritePageFooter. The personal and
 * business pages put bodyTagLine, headings, an optional image, the paragraph and links in between.
 * The links, glossary and contents pages insert fixed blocks instead. Optional blocks are written
 * only when their answer is non-empty, and every answer is copied into the markup exactly as
 * typed.
 */
#include "wizards/PageGenerator.h"

namespace {

const QString ImageComment = QStringLiteral("<!-- You can use the IMG tag to insert your images in your pages -->");

// The caption follows the image tag on the same line with nothing between them.
QString imageLine(const WizardAnswers& a)
{
    return QStringLiteral("<IMG SRC=\"") + a.ImageLocation.text() + QStringLiteral("\" ALT=\"[IMAGE]\">")
        + a.ImageCaption.text();
}

void writeHeadings(QStringList& page, const WizardAnswers& a)
{
    // Centred headings get one line each for the title and the sub-title, in both branches.
    if (a.CentreHeadings) {
        page << QStringLiteral("<CENTER><H1>") + a.Title.text() + QStringLiteral("</H1></CENTER>")
             << QStringLiteral("<CENTER><H2>") + a.SubTitle.text() + QStringLiteral("</H2></CENTER>");
    } else {
        // The sub-title is a first-level heading too when not centred.
        page << QStringLiteral("<H1>") + a.Title.text() + QStringLiteral("</H1>")
             << QStringLiteral("<H1>") + a.SubTitle.text() + QStringLiteral("</H1>");
    }
}

QString linkLine(const QString& url, const QString& caption)
{
    return QStringLiteral("<A HREF=\"") + url + QStringLiteral("\">") + caption + QStringLiteral("</A>");
}

void writeLinksBlock(QStringList& page, const WizardAnswers& a)
{
    // The explanatory comment appears once when at least one of the two URLs is set. Each set URL
    // then gets its own "<BR>" and link line, the site link before the page link.
    if (!a.SiteLinkUrl.isEmpty() || !a.PageLinkUrl.isEmpty())
        page << QStringLiteral("<!-- You can use A tags to define links to other web sites and pages -->");
    if (!a.SiteLinkUrl.isEmpty())
        page << QStringLiteral("<BR>") << linkLine(a.SiteLinkUrl, a.SiteLinkCaption);
    if (!a.PageLinkUrl.isEmpty())
        page << QStringLiteral("<BR>") << linkLine(a.PageLinkUrl, a.PageLinkCaption);
}

// A fixed three-column table holding exactly one product row, built from the product answers.
void writeOrderForm(QStringList& page, const WizardAnswers& a)
{
    page << QStringLiteral("<CENTER>") << QStringLiteral("<!-- You can adjust the table properties below -->")
         << QStringLiteral("<TABLE BORDER=1 CELLPADDING=1 WIDTH=\"100%\">")
         << QStringLiteral("<TR><TH>Product Code</TH><TH>Product Price</TH><TH>Product</TH></TR>")
         << QStringLiteral("<!-- If you want to add more enteries, copy and paste the below line -->")
         << QStringLiteral("<TR><TD>") + a.ProductCode + QStringLiteral("</TD><TD>") + a.ProductPrice
                + QStringLiteral("</TD><TD>") + a.ProductDescription + QStringLiteral("</TD></TR>")
         << QStringLiteral("</TABLE>") << QStringLiteral("</CENTER>");
}

} // namespace

void WritePageHead(QStringList& page, const WizardAnswers& answers, const PageStamp& stamp)
{
    const QString version = QString::fromLatin1(EditorVersionText);
    // The stamp provides the maker's site, the charset in the Content-Type META, and the Author.
    // The TITLE comes from answers.Title, so callers that need a fixed title set it before
    // composing.
    page << QStringLiteral("<HTML>") << QStringLiteral("<!--")
         << QStringLiteral("This Web Page Was Created By Tavrel Edit ") + version
         << QStringLiteral("For More Information Check Out Halvorin's Web Site At:") << stamp.siteAddress
         << QStringLiteral("-->") << QStringLiteral("<HEAD>")
         << QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") + stamp.charset
                + QStringLiteral("\">")
         << QStringLiteral("<META NAME=\"Author\" CONTENT=\"") + stamp.owner + QStringLiteral("\">")
         << QStringLiteral("<META NAME=\"GENERATOR\" CONTENT=\"Tavrel Edit/") + version + QStringLiteral("\">")
         << QStringLiteral("<TITLE>") + answers.Title.text() + QStringLiteral("</TITLE>") << QStringLiteral("</HEAD>")
         << QStringLiteral("<!--") << QStringLiteral("To change the background image or colour, or the colour of the")
         << QStringLiteral("font, modify the below <BODY> section.")
         << QStringLiteral("NOTE: Some browsers cannot display images and colours.") << QStringLiteral("-->");
}

void WritePageFooter(QStringList& page, const WizardAnswers& answers, const PageStamp& stamp)
{
    page << QStringLiteral("<HR>") << QStringLiteral("<CENTER>");
    // The mail notice is written only when an e-mail address was given; the user's name is the
    // link text.
    if (!answers.UserEmail.isEmpty())
        page << QStringLiteral("<ADDRESS>Any problems or comments please e-mail <A HREF=\"mailto:")
                    + answers.UserEmail.text() + QStringLiteral("\">") + answers.UserName.text()
                    + QStringLiteral("</A></ADDRESS>");
    page << QStringLiteral("Copyright &copy ") + stamp.year + u' ' + answers.UserName.text() << QStringLiteral("<BR>")
         << QStringLiteral("<A HREF=\"") + stamp.downloadAddress
                + QStringLiteral("\"><IMG SRC=\"tav_but.gif\" ALT=\"Tavrel Edit Professional\" BORDER=0></A>")
         << QStringLiteral("<BR>") << QStringLiteral("Created On: ") + stamp.date + QStringLiteral(" at ") + stamp.time
         << QStringLiteral("</CENTER>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
}

QString bodyTagLine(const WizardAnswers& a)
{
    // A coloured background takes precedence over a graphic one when both are chosen. The colour
    // gets a "#" in front, so "FF0000" gives BGCOLOR="#FF0000".
    if (a.ColouredBackground)
        return QStringLiteral("<BODY BGCOLOR=\"#") + a.BackgroundColour.text() + QStringLiteral("\">");
    if (a.GraphicBackground)
        return QStringLiteral("<BODY BACKGROUND=\"") + a.BackgroundImage.text() + QStringLiteral("\">");
    return QStringLiteral("<BODY>");
}

QStringList personalPage(const WizardAnswers& a, const PageStamp& stamp)
{
    QStringList page;
    WritePageHead(page, a, stamp);
    page << bodyTagLine(a);
    if (a.CentreHeadings)
        page << QStringLiteral("<P ALIGN=CENTERED>");
    page << QStringLiteral("<!-- You can change the heading sizes by adjusting the <H> tags (tags between 1-6) -->");
    writeHeadings(page, a);
    if (a.RuleAfterTitle)
        page << QStringLiteral("<HR>");
    if (a.CentreImage)
        page << QStringLiteral("<P ALIGN=center>");
    // The image block, with its "<BR>" and comment, is written only when an image location was
    // given. The centring paragraph tags around it follow CentreImage either way.
    if (!a.ImageLocation.isEmpty())
        page << QStringLiteral("<BR>") << ImageComment << imageLine(a);
    if (a.CentreImage)
        page << QStringLiteral("<P>");
    page << QStringLiteral("<P>") << a.Paragraph.text();
    writeLinksBlock(page, a);
    WritePageFooter(page, a, stamp);
    return page;
}

QStringList businessPage(const WizardAnswers& a, const PageStamp& stamp)
{
    QStringList page;
    WritePageHead(page, a, stamp);
    page << bodyTagLine(a);
    writeHeadings(page, a);
    if (a.RuleAfterTitle)
        page << QStringLiteral("<HR>");
    if (a.CentreImage)
        page << QStringLiteral("<P ALIGN=center>");
    if (!a.ImageLocation.isEmpty())
        page << ImageComment << imageLine(a);
    if (a.CentreImage)
        page << QStringLiteral("</P>");
    page << QStringLiteral("<P>") << a.Paragraph.text();
    // The order form is written only when a product code was entered; price and description alone
    // do not produce it.
    if (!a.ProductCode.isEmpty())
        writeOrderForm(page, a);
    writeLinksBlock(page, a);
    page << QStringLiteral("<HR>");
    // Phone and fax each end with "<BR>" and are skipped when empty. The address that follows is
    // written as typed, with the line breaks it already holds.
    if (!a.Phone.isEmpty())
        page << QStringLiteral("Phone: ") + a.Phone + QStringLiteral("<BR>");
    if (!a.Fax.isEmpty())
        page << QStringLiteral("Fax: ") + a.Fax + QStringLiteral("<BR>");
    page << a.BusinessAddress;
    WritePageFooter(page, a, stamp);
    return page;
}

QStringList linksPage(const WizardAnswers& a, const PageStamp& stamp)
{
    QStringList page;
    WritePageHead(page, a, stamp);
    // One link line is always written, even when the URL and caption are empty, between comments
    // that mark what to copy for more links.
    page << QStringLiteral("<BR>") << QStringLiteral("<BR>") << QStringLiteral("<CENTER>") << a.LinksIntro
         << QStringLiteral("<BR>") << QStringLiteral("<HR>")
         << QStringLiteral("<!-- If you want to add more site links copy (CTRL + C) from this line -->")
         << QStringLiteral("<BR>") << linkLine(a.LinkUrl, a.LinkCaption)
         << QStringLiteral("<!-- To this line and paste (CTRL + V) below -->") << QStringLiteral("<BR>")
         << QStringLiteral("</CENTER>");
    WritePageFooter(page, a, stamp);
    return page;
}

QStringList glossaryBody()
{
    QStringList body;
    // The reservation is exactly the number of lines produced: 6 opening lines, 26 index links, 2
    // closing lines, and 7 lines for each of the 26 letters, 216 in all.
    body.reserve(6 + 26 + 2 + 26 * 7);
    body << QStringLiteral("<H1>") << QStringLiteral("<CENTER><A NAME=\"GlossaryTOP\">Glossary Page</A></CENTER>")
         << QStringLiteral("</H1>") << QStringLiteral("<HR>") << QStringLiteral("<!-- Main Glossary Headings -->")
         << QStringLiteral("<H3>");
    // Index links point to anchors "#GA" through "#GZ", which the letter sections below define.
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        const QString letter(QChar{c});
        body << QStringLiteral("<A HREF=\"#G") + letter + QStringLiteral("\">") + letter + QStringLiteral("</A>");
    }
    body << QStringLiteral("</H3>") << QStringLiteral("<HR>");
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        const QString letter(QChar{c});
        // Each letter's last line is "<HR>" except after Z, which gets "<P>" because the footer
        // that follows opens with its own "<HR>".
        body << QStringLiteral("<!-- Letter ") + letter + QStringLiteral(" -->")
             << QStringLiteral("<H1><A NAME=\"G") + letter + QStringLiteral("\">") + letter + QStringLiteral("</A></H1>")
             << QStringLiteral("<DL>") << QStringLiteral("   <DD>The letter ") + letter << QStringLiteral("</DL>")
             << QStringLiteral("<SMALL><A HREF=\"#GlossaryTOP\">Goto Top</A></SMALL>")
             << (c == u'Z' ? QStringLiteral("<P>") : QStringLiteral("<HR>"));
    }
    return body;
}

QStringList contentsBody()
{
    QStringList body{QStringLiteral("<CENTER><H1>Contents Page</H1></CENTER>")};
    // Topics are numbered across the two groups as group * 3 + n, giving 1 to 3 and then 4 to 6.
    // Every link has an empty HREF.
    for (int group = 0; group < 2; ++group) {
        body << QStringLiteral("<P>") << QStringLiteral("<H2><A HREF=\"\">Heading Topic</A></H2>") << QStringLiteral("<UL>");
        for (int n = 1; n <= 3; ++n)
            body << QStringLiteral("   <LI><A HREF=\"\">Topic ") + QString::number(group * 3 + n)
                        + QStringLiteral("</A></LI>");
        body << QStringLiteral("</UL>");
    }
    return body;
}

QStringList glossaryPage(const WizardAnswers& answers, const PageStamp& stamp)
{
    QStringList page;
    WritePageHead(page, answers, stamp);
    // Only the body differs from the contents page; the head and footer come from the same answers
    // and stamp.
    page << glossaryBody();
    WritePageFooter(page, answers, stamp);
    return page;
}

QStringList contentsPage(const WizardAnswers& answers, const PageStamp& stamp)
{
    QStringList page;
    WritePageHead(page, answers, stamp);
    page << contentsBody();
    WritePageFooter(page, answers, stamp);
    return page;
}
