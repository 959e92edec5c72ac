#pragma once

#include <QString>

#include <array>

// A text of at most 255 characters: a longer one is cut when it is stored.
// The cut never splits a surrogate pair (it then keeps 254 code units).
class ShortText {
public:
    static constexpr qsizetype MaxLength = 255;

    ShortText() = default;
    ShortText(const QString& text) : m_text(cut(text)) {} // NOLINT: stored like a QString
    ShortText& operator=(const QString& text)
    {
        m_text = cut(text);
        return *this;
    }
    operator const QString&() const { return m_text; } // NOLINT
    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    static QString cut(const QString& text);

private:
    QString m_text;
};

// One slide of the slide show page.
struct SlideInfo {
    QString imageLocation;
    QString additionalHtml;
};

// One item of the rollover list.
struct RollOverInfo {
    QString text;
};

// The answers the wizards give the page generator. One record lives for the
// whole run (wizardAnswers()); it is never cleared: a wizard overwrites the
// fields it owns just before it runs a generator, and every other field keeps
// what an earlier wizard left there (a links page written after a personal
// page carries its name and address in the footer).
struct WizardAnswers {
    static constexpr int SlideCapacity = 1000;
    static constexpr int RollOverCapacity = 50;

    ShortText Title;
    ShortText SubTitle;
    bool CentreHeadings = false;
    bool RuleAfterTitle = false;
    bool ColouredBackground = false;
    bool GraphicBackground = false;
    ShortText BackgroundColour; // six hexadecimal digits, no "#"
    ShortText BackgroundImage;
    ShortText ImageLocation;
    ShortText ImageCaption;
    bool CentreImage = false;
    ShortText Paragraph;
    ShortText SiteLinkUrl;
    ShortText SiteLinkCaption;
    ShortText PageLinkUrl;
    ShortText PageLinkCaption;
    ShortText UserName;
    ShortText UserEmail;

    QString LinksIntro;
    QString LinkCaption;
    QString LinkUrl;

    QString BusinessAddress;
    QString ProductCode;
    QString ProductPrice;
    QString ProductDescription;
    QString Phone;
    QString Fax;

    std::array<SlideInfo, SlideCapacity> Slides;
    int SlideLeft = 0;
    int SlideTop = 0;
    int SlideWidth = 0;
    int SlideHeight = 0;
    int SlideDuration = 0;
    int SlideTransition = 0;
    QString SlidePosition;

    QString ClockFontSize;
    QString ClockColour;

    int RollOverCount = 0;
    std::array<RollOverInfo, RollOverCapacity> RollOverItems;

    // The channel wizard's answers: the channel page and the two channel files.
    QString ChannelUrl;
    QString ChannelTitle;
    QString ChannelDescription;
    int ChannelDepth = 0;
    QString ChannelMode;
    QString CardUrl;
    int IntervalTime = 0; // minutes between updates
    int AbsoluteTime = 0; // minutes after midnight of the update
    QString LogoIcon;
    QString LogoImage;
    QString PointCastSelf;
    int PointCastFrequency = 1; // hours between updates
    QString IeCdfPath;        // locations as typed ("file:///...")
    QString PointCastCdfPath;
};

// The program's one record of answers, empty at start.
WizardAnswers& wizardAnswers();
