/*
 * Maps commands to HTML text. Wraps lists opening and closing tags placed around the selection,
 * Inserts lists fixed texts, and colour commands get colourCode. tagCommandText tries wrapping
 * first and falls back to inserting. Further helpers give the browser-info script, the text for
 * Ctrl or Shift with Enter, and the command that each Font and Forms toolbar button stands for.
 */
#include "editing/TagText.h"

#include <utility>

namespace {

struct WrapRow {
    Cmd cmd;
    const char* open;
    const char* close;
};

// Tags for each wrapping command; InsBlockQuote and InsCentered are handled apart because their
// tags depend on the HTML 4 setting.
const WrapRow Wraps[] = {
    {Cmd::InsHead, "<HEAD>", "</HEAD>"},
    {Cmd::InsNoFrames, "<NOFRAMES>", "</NOFRAMES>"},
    {Cmd::InsBody, "<BODY>", "</BODY>"},
    {Cmd::InsBanner, "<BANNER>", "</BANNER>"},
    {Cmd::InsHtml, "<HTML>", "</HTML>"},
    {Cmd::InsAddress, "<ADDRESS>", "</ADDRESS>"},
    {Cmd::InsBig, "<BIG>", "</BIG>"},
    {Cmd::InsBlink, "<BLINK>", "</BLINK>"},
    {Cmd::InsBold, "<B>", "</B>"},
    {Cmd::InsEmphasis, "<EM>", "</EM>"},
    {Cmd::InsItalic, "<I>", "</I>"},
    {Cmd::InsKeyboard, "<KBD>", "</KBD>"},
    {Cmd::InsSmall, "<SMALL>", "</SMALL>"},
    {Cmd::InsStrikethrough, "<STRIKE>", "</STRIKE>"},
    {Cmd::InsStrongEmphasis, "<STRONG>", "</STRONG>"},
    {Cmd::InsSubscript, "<SUB>", "</SUB>"},
    {Cmd::InsSuperscript, "<SUP>", "</SUP>"},
    {Cmd::InsTypewriter, "<TT>", "</TT>"},
    {Cmd::InsUnderline, "<U>", "</U>"},
    {Cmd::InsFontSizeUp, "<FONT SIZE=\"+1\">", "</FONT>"},
    {Cmd::InsFontSizeDown, "<FONT SIZE=\"-1\">", "</FONT>"},
    {Cmd::InsNoBreak, "<NOBR>", "</NOBR>"},
    {Cmd::InsTableTag, "<TD>", "</TD>"},
};

struct InsertRow {
    Cmd cmd;
    const char* text;
};

// Texts inserted in place of the selection, not around it.
const InsertRow Inserts[] = {
    {Cmd::InsLeftJustify, "<ALIGN=LEFT>"},
    {Cmd::InsRightJustify, "<ALIGN=RIGHT>"},
    {Cmd::InsParagraph, "<P>"},
    {Cmd::InsLineBreak, "<BR>"},
    {Cmd::InsWordBreak, "<WBR>"},
    {Cmd::InsHorizontalRule, "<HR>"},
};

} // namespace

std::optional<TagPair> wrapTagsFor(Cmd cmd, bool html4)
{
    // Checked before the table. With HTML 4 on, InsCentered gives a DIV with a centring style
    // instead of CENTER.
    if (cmd == Cmd::InsBlockQuote)
        return html4 ? TagPair{QStringLiteral("<Q>"), QStringLiteral("</Q>")}
                     : TagPair{QStringLiteral("<BLOCKQUOTE>"), QStringLiteral("</BLOCKQUOTE>")};
    if (cmd == Cmd::InsCentered)
        return html4 ? TagPair{QStringLiteral("<DIV Style=\"Text-Align: Center\">"), QStringLiteral("</DIV>")}
                     : TagPair{QStringLiteral("<CENTER>"), QStringLiteral("</CENTER>")};
    for (const WrapRow& row : Wraps)
        if (row.cmd == cmd)
            return TagPair{QString::fromLatin1(row.open), QString::fromLatin1(row.close)};
    return std::nullopt;
}

std::optional<QString> insertTextFor(Cmd cmd)
{
    // The sixteen values from Colour0 on count as colour commands; Colour0 + 3 gives
    // colourCode(3).
    const int colour = static_cast<int>(cmd) - static_cast<int>(Cmd::Colour0);
    if (colour >= 0 && colour < 16)
        return colourCode(colour);
    for (const InsertRow& row : Inserts)
        if (row.cmd == cmd)
            return QString::fromLatin1(row.text);
    return std::nullopt;
}

std::optional<QString> tagCommandText(Cmd cmd, const QString& selection, bool html4)
{
    // A wrapping command never falls back to inserting; InsBold with selection "hi" gives
    // "<B>hi</B>", and an empty selection gives the bare pair.
    if (const auto pair = wrapTagsFor(cmd, html4))
        return pair->open + selection + pair->close;
    return insertTextFor(cmd);
}

QString browserInfoScript()
{
    // Every line, the last included, ends with CR LF.
    return QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                          "var where = document.referrer\r\n"
                          "var name = navigator.appName\r\n"
                          "var vers = navigator.appVersion\r\n"
                          "document.write(\"<FONT COLOR=449977 SIZE=2 FACE=ARIAL><B>Access Granted From \"+where+\""
                          " <BR>Via \"+name+\" \"+vers+\" </B></FONT>\")\r\n"
                          "</SCRIPT>\r\n");
}

QString enterReleaseText(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QString();
    // Control is tested first, so Ctrl+Shift+Enter gives "<P>"; Enter with neither modifier gives
    // an empty string.
    if (modifiers & Qt::ControlModifier)
        return QStringLiteral("<P>");
    if (modifiers & Qt::ShiftModifier)
        return QStringLiteral("<BR>");
    return QString();
}

Cmd toolbarButtonTarget(Cmd button)
{
    // Linear table from toolbar buttons to the commands they run.
    static const std::pair<Cmd, Cmd> targets[] = {
        {Cmd::FontUnderline, Cmd::InsUnderline},
        {Cmd::FontBold, Cmd::InsBold},
        {Cmd::FontBig, Cmd::InsBig},
        {Cmd::FontSmall, Cmd::InsSmall},
        {Cmd::FontTypewriter, Cmd::InsTypewriter},
        {Cmd::FontBlink, Cmd::InsBlink},
        {Cmd::FontItalic, Cmd::InsItalic},
        {Cmd::FontStrongEmphasis, Cmd::InsStrongEmphasis},
        {Cmd::FontSuperscript, Cmd::InsSuperscript},
        {Cmd::FontKeyboard, Cmd::InsKeyboard},
        {Cmd::FontEmphasis, Cmd::InsEmphasis},
        {Cmd::FontStrikethrough, Cmd::InsStrikethrough},
        {Cmd::FontSubscript, Cmd::InsSubscript},
        // Each Forms button opens the dialog its hint names.
        {Cmd::FormsReset, Cmd::InsResetButton},
        {Cmd::FormsSubmit, Cmd::InsSubmitButton},
        {Cmd::FormsSelect, Cmd::InsSelect},
        {Cmd::FormsTextArea, Cmd::InsTextArea},
        {Cmd::FormsForm, Cmd::InsForm},
        {Cmd::FormsPassword, Cmd::InsPassword},
        {Cmd::FormsCheckBox, Cmd::InsCheckBox},
        {Cmd::FormsOption, Cmd::InsRadioButton},
        {Cmd::FormsHidden, Cmd::InsHiddenField},
    };
    for (const auto& [from, to] : targets)
        if (from == button)
            return to;
    // A button not in the table maps to itself.
    return button;
}
