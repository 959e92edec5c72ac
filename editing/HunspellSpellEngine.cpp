#include "editing/HunspellSpellEngine.h"

#include "editing/SpellLanguages.h"
#include "editing/SpellSetup.h"
#include "platform/HunspellDictionary.h"

#include <QLocale>

namespace {

// A word list name from the settings is a plain file name in its folder.
bool plainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

} // namespace

HunspellSpellEngine::HunspellSpellEngine(const SpellSettings& settings)
{
    // Each language's main file in the list stands for its Hunspell dictionary;
    // "html.tlx" stands for the markup, which the scan never hands over.
    const QStringList files = settings.mainLexFiles.toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<SpellLanguage> chosen;
    for (const QString& file : files)
        for (const SpellLanguage& language : spellLanguages())
            if (language.dictionaryFile == file)
                chosen << language;
    // Until a language is chosen in the configuration, the desktop's language
    // is checked when its dictionary is installed, else American, so a new
    // user can check spelling at once.
    if (chosen.isEmpty()) {
        const QString locale = QLocale::system().name();
        for (const SpellLanguage& language : spellLanguages())
            if (language.hunspell.contains(locale) && !installedHunspellDictionary(language).isEmpty())
                chosen << language;
        if (chosen.isEmpty())
            chosen << spellLanguages().first();
    }
    for (const SpellLanguage& language : chosen) {
        const QString path = installedHunspellDictionary(language);
        if (path.isEmpty())
            continue;
        auto dictionary = std::make_unique<platform::HunspellDictionary>(path);
        if (dictionary->isOpen())
            m_dictionaries.push_back(std::move(dictionary));
    }
    for (const QString& name : settings.userLexFiles.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!plainFileName(name))
            continue;
        const QString path = settings.userLexPath + QLatin1Char('/') + name;
        if (m_userDictionary.isEmpty())
            m_userDictionary = path;
        for (const QString& word : platform::readWordList(path))
            m_userWords.insert(word);
    }
}

HunspellSpellEngine::~HunspellSpellEngine() = default;

bool HunspellSpellEngine::hasDictionary() const
{
    return !m_dictionaries.empty();
}

bool HunspellSpellEngine::isKnown(const QString& word)
{
    if (m_userWords.contains(word))
        return true;
    for (const auto& dictionary : m_dictionaries)
        if (dictionary->spell(word))
            return true;
    return false;
}

QStringList HunspellSpellEngine::suggestions(const QString& word)
{
    QStringList all;
    for (const auto& dictionary : m_dictionaries)
        for (const QString& s : dictionary->suggest(word))
            if (!all.contains(s))
                all << s;
    return all;
}

bool HunspellSpellEngine::addToUserDictionary(const QString& word)
{
    if (m_userDictionary.isEmpty() || !platform::appendToWordList(m_userDictionary, word))
        return false;
    m_userWords.insert(word);
    return true;
}
