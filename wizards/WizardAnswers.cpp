#include "wizards/WizardAnswers.h"

QString ShortText::cut(const QString& text)
{
    if (text.size() <= MaxLength)
        return text;
    qsizetype length = MaxLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

WizardAnswers& wizardAnswers()
{
    // Made on first use: the slide list is large and most runs never open a wizard.
    static WizardAnswers answers;
    return answers;
}
