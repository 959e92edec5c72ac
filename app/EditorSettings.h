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

// Reads the settings; a stored size, gutter width or margin column that is not
// a number raises platform::ConvertError.
EditorSettings readEditorSettings();

// The font the editor gets: the named one when installed, else the system's
// fixed-pitch font. `missing` tells whether the named font was not installed.
QString installedFontFamily(const QString& name, bool* missing = nullptr);

void applyEditorSettings(platform::TSyntaxMemo& memo, const EditorSettings& settings);
