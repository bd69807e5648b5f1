#pragma once

class QWidget;

// Help topics by number: 20 contents, 40 questions, 60 settings, 80 Slop,
// 100 Harders, 160 Brilon/Stuwe, 180 Akcelik, 200 crossability, 220 growth,
// 240 scenarios.
void HelpTonen(int onderwerp, QWidget* ouder = nullptr);

// Opens LeesMij.txt, next to the program or installed with it, in the
// desktop's text viewer.
void LeesMijOpenen();
