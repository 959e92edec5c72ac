/*
 * A spin box whose accepted range is the wide typed one, while stepBy and stepEnabled keep the
 * arrows and arrow keys inside the narrower arrow range.
 */
#include "wizards/UpDownField.h"

#include <algorithm>

UpDownField::UpDownField(QWidget* parent, const char* name, int value, int arrowMin, int arrowMax, int typedMin,
                         int typedMax)
    : QSpinBox(parent), m_arrowMin(arrowMin), m_arrowMax(arrowMax)
{
    setObjectName(QLatin1String(name));
    // The range is set before the value, so a starting value above 99 is not clamped to QSpinBox's
    // default range.
    setRange(typedMin, typedMax);
    setValue(value);
    setGroupSeparatorShown(false);
}

void UpDownField::stepBy(int steps)
{
    // A typed value outside the arrows' range comes back into it.
    setValue(std::clamp(value() + steps, m_arrowMin, m_arrowMax));
    // Selecting the text lets the next typed digits replace the stepped value.
    selectAll();
}

QAbstractSpinBox::StepEnabled UpDownField::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    // For example, with arrows from 1 to 100 and 500 typed, Up is disabled while Down is enabled
    // and gives clamp(499) = 100.
    if (value() < m_arrowMax)
        enabled |= StepUpEnabled;
    if (value() > m_arrowMin)
        enabled |= StepDownEnabled;
    return enabled;
}
