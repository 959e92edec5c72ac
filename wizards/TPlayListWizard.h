#pragma once

#include "wizards/WizardFrame.h"

#include <QList>
#include <QStringList>

class QRadioButton;
class QTableWidget;
class TMainForm;

// "Playlist Wizard": a CD or video playlist; its headings, then its entries,
// written as a table page.
class TPlayListWizard : public WizardFrame {
    Q_OBJECT
public:
    static constexpr int GridRows = 50;

    TPlayListWizard(TMainForm& form, QWidget* parent);

    void Next() override;

    // The headings grid's texts, top to bottom.
    QStringList headings() const;
    // The information grid's rows below its top row, in the order shown.
    QList<QStringList> entries() const;

    QRadioButton* CdRadio = nullptr;
    QRadioButton* VideoRadio = nullptr;
    QTableWidget* HeadingsGrid = nullptr;
    QTableWidget* InfoGrid = nullptr;

protected:
    void apply() override;

private:
    TMainForm& m_form;
};
