#pragma once

#include <QDialog>

// "About Tavrel Edit": picture, product name, version and an OK button.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
