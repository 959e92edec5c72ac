/*
 * Builds the RSACi rating texts: each level's description, the description of the system, and the
 * PICS-1.0 label written as a META line. Levels are clamped to 0 to RsaciMaxLevel wherever they
 * are read. ratingLabel collects the optional by, for, gen, exp and on clauses in that order,
 * quoting texts with quoted and dates with picsDate. It then writes the four ratings.
 */
#include "wizards/RatingLabel.h"

#include <QStringList>

#include <algorithm>

namespace {

// The rows follow the order of RsaciCategory and the columns run from level 0 to level 4, so a
// category and a clamped level index the table directly.
const char* const Descriptions[RsaciCategories][RsaciMaxLevel + 1] = {
    {"None", "Injury to human being", "Destruction of realistic objects", "Aggressive violence or death to humans",
     "Rape or wanton gratuitous violence"},
    {"None", "Revealing attire", "Partial nudity", "Frontal nudity",
     "Frontal nudity (qualifying as provocative display)"},
    {"None", "Passionate kissing", "Clothed sexual touching", "Non-explicit sexual acts",
     "Explicit sexual acts or sex crimes"},
    {"None", "Mild expletives", "Moderate expletives or profanity", "Strong language or hate speech",
     "Crude. vulgar language or extreme hate speech"},
};

// A text inside a PICS quoted string inside a single-quoted attribute: a
// PICS string cannot hold a double quote, the attribute no single quote.
QString quoted(const QString& text)
{
    QString out = text;
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'"', QStringLiteral("&#39;"));
    out.replace(u'\'', QStringLiteral("&#39;"));
    out.replace(u'\n', u' ');
    out.remove(u'\r');
    // Line breaks become spaces and carriage returns are removed, so the label stays on one line.
    return u'"' + out + u'"';
}

// PICS dates: "YYYY.MM.DDThh:mmStz", here at midnight UTC.
QString picsDate(const QDate& date)
{
    return u'"' + date.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("T00:00-0000\"");
}

int level(int value)
{
    // Out-of-range levels are clamped, so 7 becomes 4 and -1 becomes 0.
    return std::clamp(value, 0, RsaciMaxLevel);
}

} // namespace

QString rsaciDescription(RsaciCategory category, int value)
{
    return QString::fromLatin1(Descriptions[int(category)][level(value)]);
}

QString rsaciSystemDescription()
{
    return QStringLiteral(
        "The RSACi system provides consumers with information about the level of sex, nudity,\n"
        "violence and offensive language (vulgar or hate-motivated) in software games and\n"
        "web sites.\n"
        "\n"
        "Each of the four categories is rated from level 0 (none) to level 4 (the strongest).\n"
        "\n"
        "The rating is written as a PICS-1.0 label in a META line of the page, where browsers\n"
        "with a content advisor read it.\n"
        "\n"
        "Rate your page honestly: the label tells parents what it holds.");
}

QString ratingLabel(const RatingChoices& c)
{
    QStringList options;
    if (!c.author.trimmed().isEmpty())
        options << QStringLiteral("by ") + quoted(c.author.trimmed());
    const QString url = c.url.trimmed();
    if (!url.isEmpty() && url.compare(QLatin1String("http://"), Qt::CaseInsensitive) != 0)
        options << QStringLiteral("for ") + quoted(url);
    // A label for a whole site covers every page whose address begins with
    // its URL; without a URL there is nothing to cover.
    if (c.wholeSite && options.size() > 0 && options.last().startsWith(QLatin1String("for ")))
        options << QStringLiteral("gen true");
    if (c.expires.isValid())
        options << QStringLiteral("exp ") + picsDate(c.expires);
    // The date of making is written only for the full label, and only when that date is valid.
    if (c.full && c.made.isValid())
        options << QStringLiteral("on ") + picsDate(c.made);
    const auto& l = c.levels;
    // The ratings are written in the order v, s, n, l, not in the order of the enum. Levels
    // Violence 2, Nudity 0, Sex 1, Language 3 give "r ( v 2 s 1 n 0 l 3)".
    return QStringLiteral("<META http-equiv=\"PICS-label\" content='(PICS-1.0 \"") + QLatin1String(RsaciServiceUrl)
        + QStringLiteral("\" l comment \"Tavrel Edit Pro Web Rating Wizard\" ") + options.join(u' ')
        + QStringLiteral(" r ( v ") + QString::number(level(l[int(RsaciCategory::Violence)])) + QStringLiteral(" s ")
        + QString::number(level(l[int(RsaciCategory::Sex)])) + QStringLiteral(" n ")
        + QString::number(level(l[int(RsaciCategory::Nudity)])) + QStringLiteral(" l ")
        + QString::number(level(l[int(RsaciCategory::Language)])) + QStringLiteral("))'>");
}
