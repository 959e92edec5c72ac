#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace platform {
class TSyntaxMemo;
}

// The bare page skeleton as the Customise dialog shows it: the lines of the
// user's "barehtml.html" when it can be read, else of the shipped one, else
// the built-in lines.
QStringList customiseBarePage();
// Writes the lines to the user's "barehtml.html", replacing it; false when
// it cannot be written.
bool writeBarePage(const QStringList& lines);

// "Customise Tavrel Edit": pictures in menus and the bare HTML skeleton.
class TCustomTavrel : public QDialog {
    Q_OBJECT
public:
    explicit TCustomTavrel(QWidget* parent = nullptr);

    // OK: writes the switch and the skeleton, then closes (also after an error).
    void OKBtnClick();

    QTabWidget* PageControl1 = nullptr;
    QCheckBox* MenuPicturesCheck = nullptr;
    platform::TSyntaxMemo* BareHtmlMemo = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
};
