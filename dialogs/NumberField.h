#pragma once

#include <QAbstractSpinBox>

// A number field with up/down arrows: the arrows step from 0 to 100, typing
// takes any text, and the text is used as typed.
class NumberField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent, const char* name, const QString& text = QStringLiteral("0"));

    void setText(const QString& text);

    static constexpr int Minimum = 0;
    static constexpr int Maximum = 100;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    // The number the arrows step from: the text's, else 0.
    int value() const;
};
