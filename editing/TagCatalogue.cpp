/*
 * Builds the HTML tag catalogue from a static table and supplies the editor-independent pieces of
 * the catalogue list. tagCatalogue turns each Row into a name, the form the list shows and the
 * code to insert. Paired tags get a '|' caret marker between the opening and closing tag unless
 * Exceptions gives their code; fillCatalogue registers the result on an HtmlScheme. The list
 * helpers sort names, preselect a row and run type-to-search, while the caret helpers find the
 * word or name typed before the caret. composeInsertion turns a code into indented CR LF text with
 * a caret position, and cataloguePlacement positions the list beside the caret's line.
 */
#include "editing/TagCatalogue.h"

#include "platform/HtmlScheme.h"

#include <algorithm>

namespace {

// Paired tags produce an opening and a closing tag; Single tags produce the opening tag only.
enum class Rule { Paired, Single };

struct Row {
    const char* name;
    const char* tag;
    Rule rule;
};

constexpr Rule P = Rule::Paired;
constexpr Rule S = Rule::Single;

// Rows are registered in this order; the names are the keys that Exceptions matches exactly.
const Row Rows[] = {
    {"Anchor", "A", P}, {"Abbreviation", "ABBR", P}, {"Acronym", "ACRONYM", P},
    {"Address", "ADDRESS", P}, {"Java Applet", "APPLET", P}, {"Area", "AREA", S},
    {"Bold Text", "B", P}, {"Document Base URL", "BASE", S}, {"Base Font Change", "BASEFONT", S},
    {"BiDi override", "BDO", P}, {"Large Text", "BIG", P}, {"Block Quotation", "BLOCKQUOTE", P},
    {"Document Body", "BODY", P}, {"Line Break", "BR", S}, {"Button", "BUTTON", P},
    {"Table Caption", "CAPTION", P}, {"Centered Block", "CENTER", P}, {"Citation", "CITE", P},
    {"Computer Code", "CODE", P}, {"Table Column", "COL", S}, {"Table Column Group", "COLGROUP", P},
    {"Definition Description", "DD", P}, {"Deleted Text", "DEL", P}, {"Defined Term", "DFN", P},
    {"Directory List", "DIR", P}, {"Generic Block-level Container", "DIV", P},
    {"Definition List", "DL", P}, {"Definition Term", "DT", P}, {"Emphasis", "EM", P},
    {"Form Control Group", "FIELDSET", P}, {"Font Change", "FONT", P}, {"Interactive Form", "FORM", P},
    {"Frame", "FRAME", S}, {"Frameset", "FRAMESET", P}, {"Level 1 Heading", "H1", P},
    {"Level 2 Heading", "H2", P}, {"Level 3 Heading", "H3", P}, {"Level 4 Heading", "H4", P},
    {"Level 5 Heading", "H5", P}, {"Level 6 Heading", "H6", P}, {"Document Head", "HEAD", P},
    {"Horizontal Rule", "HR", S}, {"HTML Document", "HTML", P}, {"Italic text", "I", P},
    {"Inline Frame", "IFRAME", P}, {"Inline Image", "IMG", S}, {"Form Input", "INPUT", S},
    {"Inserted Text", "INS", P}, {"Input Prompt", "ISINDEX", S}, {"Text to be Input", "KBD", P},
    {"Form Field Label", "LABEL", P}, {"Fieldset Caption", "LEGEND", P}, {"List Item", "LI", P},
    {"Document Relationship", "LINK", S}, {"Image Map", "MAP", P}, {"Menu List", "MENU", P},
    {"Metadata", "META", S}, {"Frames Alternate Content", "NOFRAMES", P},
    {"Non-script Content", "NOSCRIPT", P}, {"Embedded Object", "OBJECT", P}, {"Ordered List", "OL", P},
    {"Option Group", "OPTGROUP", P}, {"Menu Option", "OPTION", P}, {"Paragraph", "P", P},
    {"Object Parameter", "PARAM", S}, {"Preformatted Text", "PRE", P}, {"Short Quotation", "Q", P},
    {"Sample Output", "SAMP", P}, {"Client-side Script", "SCRIPT", P}, {"Option Selector", "SELECT", P},
    {"Small Font", "SMALL", P}, {"Generic Inline Container", "SPAN", P},
    {"Strike-through Text", "STRIKE", P}, {"Strong Emphasis", "STRONG", P},
    {"Embedded Style Sheet", "STYLE", P}, {"Subscript", "SUB", P}, {"Superscript", "SUP", P},
    {"Table", "TABLE", P}, {"Table Body", "TBODY", P}, {"Table Data Cell", "TD", P},
    {"Multi-line Text Input", "TEXTAREA", P}, {"Table Foot", "TFOOT", P}, {"Table Header Cell", "TH", P},
    {"Table Head", "THEAD", P}, {"Document Title", "TITLE", P}, {"Table Row", "TR", P},
    {"Teletype Text", "TT", P}, {"Underlined Text", "U", P}, {"Unordered List", "UL", P},
    {"Variable", "VAR", P},
};

// Codes that do not follow their rule; CR LF between lines.
const std::pair<const char*, const char*> Exceptions[] = {
    {"Document Body", "<BODY>\r\n|\r\n</BODY>"},
    {"Document Head", "<HEAD>\r\n|</HEAD>"},
    {"HTML Document", "<HTML>\r\n|</HTML>"},
    {"Frames Alternate Content", "<NOFRAMES>\r\n|</NOFRAMES>"},
    {"Table", "<TABLE>|\r\n</TABLE>"},
    {"Table Body", "<TBODY>|\r\n</TBODY>"},
    {"Ordered List", "<OL></OL>"},
};

// Word characters for partialWordBefore and typedNameBefore: letters, digits, marks, '_' and '-'.
bool isTagWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch.isMark() || ch == u'_' || ch == u'-';
}

} // namespace

QList<CatalogueEntry> tagCatalogue()
{
    QList<CatalogueEntry> entries;
    entries.reserve(std::size(Rows));
    for (const Row& row : Rows) {
        const QString tag = QString::fromLatin1(row.tag);
        CatalogueEntry entry;
        entry.name = QString::fromLatin1(row.name);
        // A single tag's shown form and code are the same and have no marker; "BR" gives "<BR>"
        // for both.
        if (row.rule == Rule::Single) {
            entry.bareForm = u'<' + tag + u'>';
            entry.code = entry.bareForm;
        } else {
            // "B" shows as "<B></B>" and inserts "<B>|</B>", leaving the caret between the tags.
            entry.bareForm = u'<' + tag + QStringLiteral("></") + tag + u'>';
            entry.code = u'<' + tag + QStringLiteral(">|</") + tag + u'>';
            // Exceptions are checked only for paired tags and compared case-sensitively; each name
            // appears there once.
            for (const auto& [name, code] : Exceptions)
                if (entry.name == QLatin1String(name))
                    entry.code = QString::fromLatin1(code);
        }
        entries.append(entry);
    }
    return entries;
}

void fillCatalogue(platform::HtmlScheme& scheme)
{
    // The catalogue is rebuilt from the table on every call.
    for (const CatalogueEntry& entry : tagCatalogue())
        scheme.addCodeTemplate(entry.name, entry.bareForm, entry.code);
}

QKeySequence catalogueHotKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Space);
}

QList<int> catalogueOrder(const QStringList& names)
{
    // Starts from the identity order; the stable sort keeps table order for names that are equal
    // in lower case.
    QList<int> order(names.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return names[a].toLower() < names[b].toLower(); });
    return order;
}

int preselectedRow(const QStringList& rowNames, const QString& partial)
{
    if (partial.isEmpty())
        return 0;
    // This is a substring test, not a prefix test, so "ody" selects the first row containing it.
    for (int i = 0; i < rowNames.size(); ++i)
        if (rowNames[i].contains(partial, Qt::CaseInsensitive))
            return i;
    return 0;
}

// Example: search "Ta" and typed 'b' finds a row starting "Tab", so search becomes "Tab". If no
// row starts "Tax", typing 'x' restarts with "x", and if no row starts with that either, search
// empties and the result is -1.
int typeSearch(const QStringList& rowNames, QString& search, QChar typed)
{
    auto find = [&](const QString& prefix) {
        for (int i = 0; i < rowNames.size(); ++i)
            if (rowNames[i].startsWith(prefix, Qt::CaseInsensitive))
                return i;
        return -1;
    };
    int row = find(search + typed);
    if (row >= 0) {
        search += typed;
        return row;
    }
    search = QString(typed);
    row = find(search);
    if (row < 0)
        search.clear();
    return row;
}

QString partialWordBefore(const QString& lineBeforeCaret)
{
    // Walks back from the caret while the characters are word characters; a line ending in a space
    // gives an empty word.
    qsizetype i = lineBeforeCaret.size();
    while (i > 0 && isTagWordChar(lineBeforeCaret[i - 1]))
        --i;
    return lineBeforeCaret.mid(i);
}

// Example: for the line "see Table Body", both "Body" and "Table Body" match and stand alone, and
// the longer "Table Body" wins. In "xBody", "Body" is skipped because 'x' is a word character.
int typedNameBefore(const QString& lineBeforeCaret, const QStringList& names)
{
    int best = -1;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        // Empty names are skipped because every string ends with the empty string.
        if (name.isEmpty() || !lineBeforeCaret.endsWith(name, Qt::CaseInsensitive))
            continue;
        const qsizetype start = lineBeforeCaret.size() - name.size();
        if (start > 0 && isTagWordChar(lineBeforeCaret[start - 1]))
            continue;
        // The strict comparison keeps the earlier name when two matching names have the same
        // length.
        if (best < 0 || name.size() > names[best].size())
            best = i;
    }
    return best;
}

CatalogueInsertion composeInsertion(const QString& code, const QString& lineBeforeInsertion, int tabWidth)
{
    // Visual column of the insertion point. With tabWidth 4, "ab\t" counts 1, 2, then (2/4+1)*4 =
    // 4; with tabWidth 0 or less, a tab counts as one column.
    int column = 0;
    for (QChar ch : lineBeforeInsertion) {
        if (ch == u'\t' && tabWidth > 0)
            column = (column / tabWidth + 1) * tabWidth;
        else
            ++column;
    }
    const QString indent(column, u' ');

    QString body = code;
    // Both LF and CR LF codes are accepted, since CR LF is reduced to LF before splitting and
    // joined back as CR LF.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = body.split(u'\n');
    CatalogueInsertion result{QString(), -1, 0};
    for (int i = 0; i < lines.size(); ++i) {
        // The first line goes in at the column itself, so only the lines after it are indented.
        if (i > 0)
            lines[i].prepend(indent);
        // The marker is searched after indenting, so caretColumn includes the indent; only the
        // first '|' in the whole code is removed, and later ones stay as text.
        const qsizetype marker = lines[i].indexOf(u'|');
        if (result.caretLine < 0 && marker >= 0) {
            lines[i].remove(marker, 1);
            result.caretLine = i;
            result.caretColumn = int(marker);
        }
    }
    if (result.caretLine < 0) {
        result.caretLine = int(lines.size()) - 1;
        result.caretColumn = int(lines.last().size());
    }
    result.text = lines.join(QStringLiteral("\r\n"));
    return result;
}

QPoint cataloguePlacement(const QRect& caretLine, const QSize& size, const QRect& available)
{
    // QRect::bottom() is top + height - 1, so adding 1 gives the first row below the caret's line.
    int y = caretLine.bottom() + 1;
    // The list moves above only when it overflows below and fits above; otherwise it stays below
    // even if it overflows.
    if (y + size.height() > available.bottom() + 1 && caretLine.top() - size.height() >= available.top())
        y = caretLine.top() - size.height();
    int x = caretLine.left();
    // The right edge is clamped first and the left edge last, so a list wider than the area lines
    // up with its left edge; y is never clamped.
    if (x + size.width() > available.right() + 1)
        x = available.right() + 1 - size.width();
    x = std::max(x, available.left());
    return {x, y};
}
