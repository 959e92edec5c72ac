#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>

// The tags of the link, font, image and media dialogs, composed from their
// fields. Values are written as typed: no trimming, no escaping.

// The 16 colours the font and marquee dialogs offer, in list order; the tag
// gets the name.
struct NamedColour {
    const char* name;
    QRgb rgb;
};
extern const std::array<NamedColour, 16> NamedColours;

// "<A HREF="anchor">description</A>".
QString anchorText(const QString& anchor, const QString& description);

// The style boxes of Text Attributes, in the order their tags nest.
constexpr int TextStyleCount = 10;
extern const std::array<const char*, TextStyleCount> TextStyleTags; // "B", "EM", ...

struct TextAttributesFields {
    QString font;
    QString size;
    QString colour; // a colour's name, or empty
    std::array<bool, TextStyleCount> styles{};
};
// The FONT tag, the ticked styles' opening tags, their closing tags in the
// reverse order, "</FONT>".
QString textAttributesText(const TextAttributesFields& fields);

struct ImageFields {
    QString name;
    QString lowsrc;
    QString description;
    QString height = QStringLiteral("0");
    QString width = QStringLiteral("0");
    QString alignment;
    QString borderWidth = QStringLiteral("0");
    QString useMap;
    bool isMap = false;
    QString hSpace = QStringLiteral("0");
    QString vSpace = QStringLiteral("0");
};
// The address an image's name or low-resolution name is written as. A Name
// with "www." in it keeps both as typed; otherwise a local file's name becomes
// a file URL (see the .cpp) and an address with a scheme stays as it is.
QString imageSourceAddress(const QString& text, const QString& name);
// "<IMG SRC="..."" with each further attribute only when its field is set.
QString imageText(const ImageFields& fields);
// Whether the image dialog previews the picture of this name: one with
// ".JPG" in it in any case, or another picture kind the preview reads.
bool isPreviewedPicture(const QString& name);

// "<IMG SRC="file">" for the Graphic command: the file's name without its folder.
QString graphicText(const QString& path);

struct MarqueeFields {
    QString text;
    QString background; // a colour's name, or empty
    QString align;
    QString behavior;
    QString direction;
    QString height;
    QString width;
    QString scrollAmount = QStringLiteral("0");
    QString scrollDelay = QStringLiteral("0");
    QString hSpace = QStringLiteral("0");
    QString vSpace = QStringLiteral("0");
    QString loop = QStringLiteral("0");
    bool infinite = true;
};
// "<MARQUEE " + the set parts, each ending in a blank, + the loop part
// closing the tag + text + "</MARQUEE>". An empty Align still gives its blank.
QString marqueeText(const MarqueeFields& fields);
// The Height and Width choices: "10%" to "100%" in text order.
QStringList marqueeSizeChoices();

struct BackgroundSoundFields {
    QString clip;
    QString loop = QStringLiteral("0");
    bool infinite = false;
};
// "<BGSOUND SRC="clip" LOOP=n>"; INFINITE when asked or when the loop is "0".
QString backgroundSoundText(const BackgroundSoundFields& fields);

constexpr int RealAudioControlCount = 12;
// The CONTROLS values, in the order of the dialog's boxes.
extern const std::array<const char*, RealAudioControlCount> RealAudioControls;

struct RealAudioFields {
    QString file;
    QString width = QStringLiteral("0");
    QString height = QStringLiteral("0");
    std::array<bool, RealAudioControlCount> controls{};
    bool autoStart = false;
};
// One EMBED line (ended by CR LF) per ticked control; empty when none is.
QString realAudioText(const RealAudioFields& fields);
