/*
 * Turns the stored configuration into an EditorSettings value and pushes such a value onto a
 * TSyntaxMemo. readEditorSettings starts from the struct's defaults and overrides each field only
 * as far as the stored text allows, so an absent key mostly keeps its default. applyEditorSettings
 * hands every field to the memo. It resolves the font name through installedFontFamily, whose
 * result for each name is cached for as long as the program runs.
 */
#include "app/EditorSettings.h"

#include "platform/TSyntaxMemo.h"
#include "settings/ColourText.h"
#include "settings/NumberSettings.h"
#include "settings/SettingsStore.h"

#include <QFontDatabase>
#include <QHash>
#include <QFontInfo>

namespace {

// An empty optional means the key is absent under ConfigurationKey, which lets callers tell a
// missing key apart from one holding any stored text.
std::optional<QString> stored(const QString& section, const QString& name)
{
    return storedSetting(ConfigurationKey, section, name);
}

} // namespace

EditorSettings readEditorSettings()
{
    // Booleans are stored as text and the comparison is case-sensitive, so only exactly "True"
    // counts as on; "true" or "1" read as off.
    const QString t = QStringLiteral("True");
    EditorSettings s;

    // fontNameStored records that the name came from the configuration; without a stored name the
    // struct's default name stays and the flag stays false.
    if (const auto font = stored(QStringLiteral("Appearance"), QStringLiteral("FontName"))) {
        s.fontName = *font;
        s.fontNameStored = true;
    }
    s.fontSize = readNumberSetting(NumberSettings::FontSize);
    s.bold = readConfig(QStringLiteral("Appearance"), QStringLiteral("Bold")) == t;
    s.italic = readConfig(QStringLiteral("Appearance"), QStringLiteral("Italic")) == t;
    s.underline = readConfig(QStringLiteral("Appearance"), QStringLiteral("Underline")) == t;
    if (const auto fore = stored(QStringLiteral("Appearance"), QStringLiteral("ForeGround")))
        s.textColour = colourFromText(*fore);
    if (const auto back = stored(QStringLiteral("Appearance"), QStringLiteral("BackGround")))
        s.backgroundColour = colourFromText(*back);

    // A stored "WordWrap Line" other than "True" turns the margin off with 0. When the key is
    // absent or "True", the margin is the LineColumn number.
    const auto marginOn = stored(QStringLiteral("Editor"), QStringLiteral("WordWrap Line"));
    if (marginOn && *marginOn != t)
        s.rightMargin = 0;
    else
        s.rightMargin = readNumberSetting(NumberSettings::LineColumn);

    s.wordWrap = readConfig(QStringLiteral("Editor"), QStringLiteral("WordWrap")) == t;

    // Three cases follow: "True" reads the width number, an absent key takes GutterWidth's default
    // without reading, and any other text hides the gutter with width 0.
    const auto gutter = stored(QStringLiteral("Editor"), QStringLiteral("ShowGutter"));
    // The Configure dialog stores an empty width when none was ever set: the default.
    if (gutter == t)
        s.gutterWidth = readNumberSetting(NumberSettings::GutterWidth);
    else if (!gutter)
        s.gutterWidth = NumberSettings::GutterWidth.def;
    else
        s.gutterWidth = 0;

    const auto indent = stored(QStringLiteral("Editor"), QStringLiteral("AutoIndent"));
    // An absent AutoIndent means on; a stored value is on only when it is "True".
    s.autoIndent = !indent || indent == t;
    // LineNos is looked up in the empty section, not in Editor; like AutoIndent, it is on when
    // absent.
    const auto lineNos = stored(QString(), QStringLiteral("LineNos"));
    s.lineNumbers = !lineNos || lineNos == t;
    s.tabWidth = readNumberSetting(NumberSettings::TabSize);
    // These two reads pass "True" as readConfig's fallback, so an absent key reads as on, unlike
    // Bold or WordWrap.
    s.syntaxColouring = readConfig(QStringLiteral("Editor"), QStringLiteral("Syntax Highlighting"), t) == t;
    s.dragDropEditing = readConfig(QStringLiteral("Editor"), QStringLiteral("DragDrop"), t) == t;
    // Only the exact text "CRLF" selects CR LF breaks; any other text, or none, means LF.
    s.crlfLineBreaks = readConfig(QStringLiteral("Editor"), QStringLiteral("LineBreaks")) == QLatin1String("CRLF");
    return s;
}

namespace {

// Sets missing when no listed family matches name ignoring case. It then falls back in two steps,
// and each step that is checked against the list returns the list's spelling.
QString resolveFontFamily(const QString& name, bool& missing)
{
    const QStringList families = QFontDatabase::families();
    // Returns the listed spelling of family, e.g. "courier new" gives "Courier New" when that is
    // installed, or an empty string when no entry matches.
    const auto listed = [&](const QString& family) -> QString {
        for (const QString& f : families)
            if (f.compare(family, Qt::CaseInsensitive) == 0)
                return f;
        return QString();
    };
    QString family = listed(name);
    missing = family.isEmpty();
    if (!family.isEmpty())
        return family;
    // "Courier New" on a desktop without it: what fontconfig substitutes,
    // preferring a fixed-pitch font where it knows no alias.
    QFont wanted(name);
    wanted.setStyleHint(QFont::TypeWriter);
    // QFontInfo reports the family actually matched for the request; it is used only if that
    // family is itself in the list.
    family = listed(QFontInfo(wanted).family());
    if (!family.isEmpty())
        return family;
    // This last resort is returned without being checked against the list.
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

} // namespace

// Results are cached per exact name string in a static hash that is never cleared. Names that
// differ only in case are resolved separately, but they end at the same family.
QString installedFontFamily(const QString& name, bool* missing)
{
    // Every new tab asks; the installed fonts do not change while the editor runs.
    struct Resolved {
        QString family;
        bool missing = false;
    };
    static QHash<QString, Resolved> resolved;
    auto it = resolved.find(name);
    if (it == resolved.end()) {
        Resolved r;
        r.family = resolveFontFamily(name, r.missing);
        // insert returns an iterator to the new entry, so the code below serves both the cached
        // case and the freshly resolved one.
        it = resolved.insert(name, r);
    }
    // missing may be null when the caller only wants the family.
    if (missing)
        *missing = it->missing;
    return it->family;
}

// Colours are set only when they were stored, otherwise the memo keeps whatever colours it already
// had; every other field is always applied.
void applyEditorSettings(platform::TSyntaxMemo& memo, const EditorSettings& s)
{
    memo.setRightMargin(s.rightMargin);
    memo.setWordWrap(s.wordWrap);
    memo.setGutterWidth(s.gutterWidth);
    memo.setAutoIndent(s.autoIndent);
    // The name is resolved rather than passed raw, so a name that is not installed still gives the
    // memo an existing family.
    memo.setEditorFont(installedFontFamily(s.fontName), s.fontSize);
    if (s.textColour)
        memo.setTextColour(*s.textColour);
    if (s.backgroundColour)
        memo.setBackgroundColour(*s.backgroundColour);
    memo.setTextStyle(s.bold, s.italic, s.underline);
    memo.setLineNumbers(s.lineNumbers);
    memo.setTabWidth(s.tabWidth);
    memo.setSyntaxColouring(s.syntaxColouring);
    memo.setDragDropEditing(s.dragDropEditing);
    memo.setLineBreak(s.crlfLineBreaks ? platform::LineBreak::CRLF : platform::LineBreak::LF);
}
