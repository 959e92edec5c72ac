#include "app/EditorSettings.h"

#include "platform/Error.h"
#include "platform/TSyntaxMemo.h"
#include "settings/ColourText.h"
#include "settings/SettingsStore.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace {

QString readConfig(const QString& section, const QString& name, const QString& def = QString())
{
    return ReadSetting(ConfigurationKey, section, SettingKind::String, def, name);
}

} // namespace

EditorSettings readEditorSettings()
{
    const QString none = QStringLiteral("\x01"); // stands for a missing value
    const QString t = QStringLiteral("True");
    EditorSettings s;

    const QString font = readConfig(QStringLiteral("Appearance"), QStringLiteral("FontName"), none);
    if (font != none) {
        s.fontName = font;
        s.fontNameStored = true;
    }
    s.fontSize = platform::toInteger(readConfig(QStringLiteral("Appearance"), QStringLiteral("FontSize"), QStringLiteral("10")));
    s.bold = readConfig(QStringLiteral("Appearance"), QStringLiteral("Bold")) == t;
    s.italic = readConfig(QStringLiteral("Appearance"), QStringLiteral("Italic")) == t;
    s.underline = readConfig(QStringLiteral("Appearance"), QStringLiteral("Underline")) == t;
    const QString fore = readConfig(QStringLiteral("Appearance"), QStringLiteral("ForeGround"), none);
    if (fore != none)
        s.textColour = colourFromText(fore);
    const QString back = readConfig(QStringLiteral("Appearance"), QStringLiteral("BackGround"), none);
    if (back != none)
        s.backgroundColour = colourFromText(back);

    const QString marginOn = readConfig(QStringLiteral("Editor"), QStringLiteral("WordWrap Line"), none);
    if (marginOn != none && marginOn != t)
        s.rightMargin = 0;
    else
        s.rightMargin = platform::toInteger(
            readConfig(QStringLiteral("Editor"), QStringLiteral("WordWrap Line Col"), QStringLiteral("80")));

    s.wordWrap = readConfig(QStringLiteral("Editor"), QStringLiteral("WordWrap")) == t;

    const QString gutter = readConfig(QStringLiteral("Editor"), QStringLiteral("ShowGutter"), none);
    if (gutter == t)
        s.gutterWidth = platform::toInteger(
            readConfig(QStringLiteral("Editor"), QStringLiteral("Gutter Width"), QStringLiteral("30")));
    else if (gutter == none)
        s.gutterWidth = 30;
    else
        s.gutterWidth = 0;

    const QString indent = readConfig(QStringLiteral("Editor"), QStringLiteral("AutoIndent"), none);
    s.autoIndent = indent == none || indent == t;
    const QString lineNos = ReadSetting(ConfigurationKey, QString(), SettingKind::String, none, QStringLiteral("LineNos"));
    s.lineNumbers = lineNos == none || lineNos == t;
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
    memo.setLineBreak(s.crlfLineBreaks ? platform::LineBreak::CRLF : platform::LineBreak::LF);
}
