#include "app/EditorSettings.h"

#include "platform/Error.h"
#include "platform/TSyntaxMemo.h"
#include "settings/ColourText.h"
#include "settings/SettingsStore.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace {

std::optional<QString> stored(const QString& section, const QString& name)
{
    return storedSetting(ConfigurationKey, section, name);
}

} // namespace

EditorSettings readEditorSettings()
{
    const QString t = QStringLiteral("True");
    EditorSettings s;

    if (const auto font = stored(QStringLiteral("Appearance"), QStringLiteral("FontName"))) {
        s.fontName = *font;
        s.fontNameStored = true;
    }
    s.fontSize = platform::toInteger(readConfig(QStringLiteral("Appearance"), QStringLiteral("FontSize"), QStringLiteral("10")));
    s.bold = readConfig(QStringLiteral("Appearance"), QStringLiteral("Bold")) == t;
    s.italic = readConfig(QStringLiteral("Appearance"), QStringLiteral("Italic")) == t;
    s.underline = readConfig(QStringLiteral("Appearance"), QStringLiteral("Underline")) == t;
    if (const auto fore = stored(QStringLiteral("Appearance"), QStringLiteral("ForeGround")))
        s.textColour = colourFromText(*fore);
    if (const auto back = stored(QStringLiteral("Appearance"), QStringLiteral("BackGround")))
        s.backgroundColour = colourFromText(*back);

    const auto marginOn = stored(QStringLiteral("Editor"), QStringLiteral("WordWrap Line"));
    if (marginOn && *marginOn != t)
        s.rightMargin = 0;
    else
        s.rightMargin = platform::toInteger(
            readConfig(QStringLiteral("Editor"), QStringLiteral("WordWrap Line Col"), QStringLiteral("80")));

    s.wordWrap = readConfig(QStringLiteral("Editor"), QStringLiteral("WordWrap")) == t;

    const auto gutter = stored(QStringLiteral("Editor"), QStringLiteral("ShowGutter"));
    if (gutter == t) {
        // The Configure dialog stores an empty width when none was ever set.
        const QString width = readConfig(QStringLiteral("Editor"), QStringLiteral("Gutter Width"));
        s.gutterWidth = width.isEmpty() ? 30 : platform::toInteger(width);
    }
    else if (!gutter)
        s.gutterWidth = 30;
    else
        s.gutterWidth = 0;

    const auto indent = stored(QStringLiteral("Editor"), QStringLiteral("AutoIndent"));
    s.autoIndent = !indent || indent == t;
    const auto lineNos = stored(QString(), QStringLiteral("LineNos"));
    s.lineNumbers = !lineNos || lineNos == t;
    s.tabWidth = platform::toInteger(readConfig(QStringLiteral("Editor"), QStringLiteral("Tab Size"), QStringLiteral("3")));
    s.syntaxColouring = readConfig(QStringLiteral("Editor"), QStringLiteral("Syntax Highlighting"), t) == t;
    s.dragDropEditing = readConfig(QStringLiteral("Editor"), QStringLiteral("DragDrop"), t) == t;
    s.crlfLineBreaks = readConfig(QStringLiteral("Editor"), QStringLiteral("LineBreaks")) == QLatin1String("CRLF");
    return s;
}

QString installedFontFamily(const QString& name, bool* missing)
{
    const bool installed = QFontDatabase::families().contains(name, Qt::CaseInsensitive);
    if (missing)
        *missing = !installed;
    return installed ? name : QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

void applyEditorSettings(platform::TSyntaxMemo& memo, const EditorSettings& s)
{
    memo.setRightMargin(s.rightMargin);
    memo.setWordWrap(s.wordWrap);
    memo.setGutterWidth(s.gutterWidth);
    memo.setAutoIndent(s.autoIndent);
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
