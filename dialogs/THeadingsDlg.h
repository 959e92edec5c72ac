#pragma once

#include "dialogs/TagDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

enum class Justification { Centre, Left, Right };

struct HeadingFields {
    QString heading;
    QString type = QStringLiteral("Heading 1");  // its last character is the level
    Justification justification = Justification::Centre;
};
// "<CENTER><Hn>" heading "</Hn></CENTER>", with LEFT or RIGHT in place of CENTER.
QString headingText(const HeadingFields& fields);
// The sample's font size in points for a heading type: 20 for "Heading 1" down to 10.
int headingSampleSize(const QString& type);

// Insert > Headings: the heading with a live sample.
class THeadingsDlg : public TagDialog {
    Q_OBJECT
public:
    THeadingsDlg(QWidget* parent, EditorTarget target);
    HeadingFields fields() const;
    QLabel* sample() const { return m_sample; }

protected:
    void prepare() override;
    QString composedText() const override { return headingText(fields()); }

private:
    void updateSample();

    QLineEdit* m_heading;
    QComboBox* m_type;
    QRadioButton* m_centre;
    QRadioButton* m_left;
    QRadioButton* m_right;
    QLabel* m_sample;
};
