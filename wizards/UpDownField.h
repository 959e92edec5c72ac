#pragma once

#include <QSpinBox>

// A number field whose up-down arrows stay within one range while typing
// may go beyond it, within a wider one.
class UpDownField : public QSpinBox {
    Q_OBJECT
public:
    UpDownField(QWidget* parent, const char* name, int value, int arrowMin, int arrowMax, int typedMin, int typedMax);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_arrowMin;
    int m_arrowMax;
};
