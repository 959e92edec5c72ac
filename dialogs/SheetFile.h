#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

// The style sheet editor's own file: 19 lines, each ended by CR LF, holding
// list positions (from 0, -1 for nothing chosen), "TRUE"/"FALSE" per media
// and "measures" (a number field's text followed by its unit's position).
// A twentieth line may name the font, so that a sheet keeps its font on a
// machine whose font list differs; readers of the 19 lines never look at it.
struct SheetMeasure {
    QString number = QStringLiteral("0");
    int unit = -1;
    bool operator==(const SheetMeasure&) const = default;
};

struct SheetRecord {
    static constexpr int MediaCount = 6;
    SheetMeasure size;
    int font = -1;
    int weight = -1;
    int fontStyle = -1;
    std::array<bool, MediaCount> media{};
    SheetMeasure leading;
    int decoration = -1;
    int alignment = -1;
    SheetMeasure indent;
    SheetMeasure leftMargin;
    SheetMeasure rightMargin;
    int styleForm = -1;
    int colour = -1;
    int background = -1;
    QString fontName;  // empty: no twentieth line
    bool operator==(const SheetRecord&) const = default;
};

struct SheetParse {
    std::optional<SheetRecord> record;
    QString error;  // why there is no record
};

namespace SheetFile {

constexpr int LineCount = 19;
// Larger files are not sheets; they are refused before they are read.
constexpr qint64 SizeLimit = 64 * 1024;

QByteArray format(const SheetRecord& record);
// Reads a sheet file's bytes; lines may end in CR LF or LF alone. A measure
// ending in "-1" (saved with no unit chosen) reads as its number with no unit.
// A font position beyond the font list is the caller's to drop.
SheetParse parse(QByteArrayView bytes);

} // namespace SheetFile
