#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
class QStringDecoder;
class QStringEncoder;

namespace platform {

// One Hunspell dictionary (NAME.aff and NAME.dic), in whatever encoding its
// .aff file declares.
class HunspellDictionary {
public:
    // `basePath` is the path without extension; isOpen() tells whether it loaded.
    explicit HunspellDictionary(const QString& basePath);
    ~HunspellDictionary();
    HunspellDictionary(const HunspellDictionary&) = delete;
    HunspellDictionary& operator=(const HunspellDictionary&) = delete;

    bool isOpen() const;
    bool spell(const QString& word);
    QStringList suggest(const QString& word);
    // Known from now on, for this run only.
    void add(const QString& word);

private:
    // False when the word has no spelling in the dictionary's encoding.
    bool encode(const QString& word, std::string& out);

    std::unique_ptr<Hunspell> m_hunspell;
    std::unique_ptr<QStringEncoder> m_encoder;
    std::unique_ptr<QStringDecoder> m_decoder;
};

// A user word list: one word a line, UTF-8. Missing reads as empty.
QStringList readWordList(const QString& path);
// Appends a word, creating the file and its folder; false when it cannot be written.
bool appendToWordList(const QString& path, const QString& word);

} // namespace platform
