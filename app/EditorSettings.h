#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace platform {
class TSyntaxMemo;
}

// The user's editor settings a new document tab gets.
struct EditorSettings {
    QString fontName = QStringLiteral("Courier New");
    bool fontNameStored = false; // the name came from the settings, not the default
    int fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QColor> textColour;
    std::optional<QColor> backgroundColour;
    int rightMargin = 80; // 0: none
    bool wordWrap = false;
    int gutterWidth = 30;
    bool autoIndent = true;
    bool lineNumbers = true;
    int tabWidth = 3;
    bool syntaxColouring = true;
    bool dragDropEditing = true;
    bool crlfLineBreaks = false; // new documents break lines with CR LF instead of LF
};

// Reads the settings. A stored number that is not one gives its default and is
// reported (settings/NumberSettings.h); reading never fails on it.
EditorSettings readEditorSettings();

// The font family the editor shows for a font name, as the font list spells
// it: the installed family of that name (letters in any case), else the one
// the desktop's font configuration puts in its place (a fixed-pitch one for
// an unknown name), else the system's fixed-pitch font. `missing` tells
// whether no family of that name is installed.
QString installedFontFamily(const QString& name, bool* missing = nullptr);

void applyEditorSettings(platform::TSyntaxMemo& memo, const EditorSettings& settings);
