#pragma once

#include <functional>

class QDialog;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QWidget;

// The closing buttons of a dialog at the right of one row: "&OK" (Button1,
// the default button, calls the dialog's accept()) and "&Annuleren"
// (Button2, reject()), of equal width. A dialog that stores on OK does so
// in its accept(); buttons of its own go in front of the row's stretch.
struct DialoogKnoppen {
    QPushButton* Button1;
    QPushButton* Button2;
    QHBoxLayout* Rij;
    QPushButton* HelpButton = nullptr;
};

DialoogKnoppen MaakDialoogKnoppen(QDialog* dialoog);
// The same row with the help button (MaakHelpKnop) at its left, running `help` when clicked.
DialoogKnoppen MaakDialoogKnoppen(QDialog* dialoog, std::function<void()> help);

// A small dialog's whole layout: `velden` over the closing buttons, the
// dialog as large as its content.
void VeldenBovenKnoppen(QDialog* dialoog, QLayout* velden);

// "HelpButton": the help icon with the hint "Help", never the default
// button. The caller connects it to its help topic.
QPushButton* MaakHelpKnop(QWidget* ouder);
