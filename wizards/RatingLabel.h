#pragma once

#include <QDate>
#include <QString>

#include <array>

// The RSACi categories, in the order the wizard lists them.
enum class RsaciCategory { Violence, Nudity, Sex, Language };
inline constexpr int RsaciCategories = 4;
inline constexpr int RsaciMaxLevel = 4;

// The rating service the label names.
inline constexpr char RsaciServiceUrl[] = "http://www.rsac.org/ratingsv01.html";

// What a level of a category stands for.
QString rsaciDescription(RsaciCategory category, int level);
// The read-only description of the RSACi system.
QString rsaciSystemDescription();

// The answers a rating label is made of.
struct RatingChoices {
    std::array<int, RsaciCategories> levels{}; // by RsaciCategory
    bool full = false;      // also the date the label was made
    bool wholeSite = false; // the label covers every page below the URL
    QString author;
    QString url;            // "http://" alone counts as none
    QDate expires;          // none when not valid
    QDate made;             // the date of making, for the full label
};

// The META line holding the PICS-1.0 label.
QString ratingLabel(const RatingChoices& choices);
