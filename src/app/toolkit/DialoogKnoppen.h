#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

// The row under a dialog: the Help button on the left, "&OK" (the default,
// accepts) and "&Annuleren" (rejects) on the right, both of one width. The
// caller connects Help to its topic.
struct DialoogKnoppen {
    QPushButton* HelpButton;
    QPushButton* Button1;
    QPushButton* Button2;
    QHBoxLayout* Rij;
};

DialoogKnoppen MaakDialoogKnoppen(QDialog* dialoog);
