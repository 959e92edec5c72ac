#pragma once

class QLabel;
class QWidget;

// The wizards' picture column: a label named "WizardLogo" showing the
// program's wizard picture (share/tavrel/pictures/wizard.svg).
QLabel* wizardLogo(QWidget* parent);
