#pragma once

#include "editing/SpellEngine.h"

#include <QSet>
#include <memory>
#include <vector>

struct SpellSettings;
namespace platform {
class HunspellDictionary;
}

// The spell checker's engine on Hunspell: the installed dictionary of each
// language in the main dictionary list, and the user's word lists.
class HunspellSpellEngine : public SpellEngine {
public:
    explicit HunspellSpellEngine(const SpellSettings& settings);
    ~HunspellSpellEngine() override;

    bool hasDictionary() const override;
    bool isKnown(const QString& word) override;
    QStringList suggestions(const QString& word) override;
    bool addToUserDictionary(const QString& word) override;

private:
    std::vector<std::unique_ptr<platform::HunspellDictionary>> m_dictionaries;
    QSet<QString> m_userWords;
    QString m_userDictionary; // where added words are kept
};
