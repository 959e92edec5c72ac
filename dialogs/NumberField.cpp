/*
 * A spin box over free text. The line edit keeps whatever is typed, because validate accepts
 * everything. value reads the trimmed text as an int, with 0 for anything else, and the arrows
 * step that value within Minimum and Maximum.
 */
#include "dialogs/NumberField.h"

#include <QLineEdit>

#include <algorithm>

NumberField::NumberField(QWidget* parent, const char* name, const QString& text) : QAbstractSpinBox(parent)
{
    setObjectName(QLatin1String(name));
    setText(text);
}

void NumberField::setText(const QString& text)
{
    lineEdit()->setText(text);
}

int NumberField::value() const
{
    bool ok = false;
    const int n = text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

void NumberField::stepBy(int steps)
{
    // The sum is taken in long long, so value() + steps cannot overflow int before the clamp.
    const int next = std::clamp(static_cast<long long>(value()) + steps, static_cast<long long>(Minimum),
                                static_cast<long long>(Maximum));
    setText(QString::number(next));
    // The new number is selected, so typing replaces it.
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const
{
    if (isReadOnly() || !isEnabled())
        return StepNone;
    // Text that is not a number counts as 0 here, so the arrows are enabled as they would be for
    // 0.
    const int n = value();
    StepEnabled enabled = StepNone;
    if (n < Maximum)
        enabled |= StepUpEnabled;
    if (n > Minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State NumberField::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}
