#pragma once

#include <QString>
#include <QStringList>

// The dictionaries a check consults: whether a word is known, what to offer
// in its place, and the user dictionary to add words to.
class SpellEngine {
public:
    virtual ~SpellEngine() = default;

    // Whether the engine has a dictionary to check against at all.
    virtual bool hasDictionary() const = 0;
    virtual bool isKnown(const QString& word) = 0;
    virtual QStringList suggestions(const QString& word) = 0;
    // Adds the word to the user dictionary; false when it could not be kept.
    virtual bool addToUserDictionary(const QString& word) = 0;
};
