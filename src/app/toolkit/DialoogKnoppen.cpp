/*
 * Builds a dialog's closing row of OK and Annuleren, a variant with a help button in front, and a
 * whole fixed-size layout of fields over that row. The help variant and VeldenBovenKnoppen both
 * start from the plain MaakDialoogKnoppen, so every row has the same two buttons, parented to the
 * dialog and wired to accept and reject.
 */
#include "toolkit/DialoogKnoppen.h"

#include "toolkit/Iconen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Neither button gets narrower than this, even when both captions are short.
constexpr int MinimaleBreedte = 88;

}  // namespace

DialoogKnoppen MaakDialoogKnoppen(QDialog* dialoog)
{
    auto* button1 = new QPushButton(QStringLiteral("&OK"), dialoog);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setDefault(true);
    QObject::connect(button1, &QPushButton::clicked, dialoog, &QDialog::accept);
    auto* button2 = new QPushButton(QStringLiteral("&Annuleren"), dialoog);
    button2->setObjectName(QStringLiteral("Button2"));
    // Annuleren never becomes the default button when it has focus, so Enter always goes to OK.
    button2->setAutoDefault(false);
    QObject::connect(button2, &QPushButton::clicked, dialoog, &QDialog::reject);
    const int breedte = std::max({button1->sizeHint().width(), button2->sizeHint().width(), MinimaleBreedte});
    button1->setFixedWidth(breedte);
    button2->setFixedWidth(breedte);

    auto* rij = new QHBoxLayout;
    rij->addStretch();
    rij->addWidget(button1);
    rij->addWidget(button2);
    return {button1, button2, rij};
}

DialoogKnoppen MaakDialoogKnoppen(QDialog* dialoog, std::function<void()> help)
{
    DialoogKnoppen knoppen = MaakDialoogKnoppen(dialoog);
    knoppen.HelpButton = MaakHelpKnop(dialoog);
    QObject::connect(knoppen.HelpButton, &QPushButton::clicked, dialoog, std::move(help));
    // Index 0 puts help in front of the stretch, at the row's far left.
    knoppen.Rij->insertWidget(0, knoppen.HelpButton);
    return knoppen;
}

void VeldenBovenKnoppen(QDialog* dialoog, QLayout* velden)
{
    const DialoogKnoppen knoppen = MaakDialoogKnoppen(dialoog);
    auto* layout = new QVBoxLayout(dialoog);
    // The dialog stays at its content's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(velden);
    layout->addSpacing(8);
    layout->addLayout(knoppen.Rij);
}

QPushButton* MaakHelpKnop(QWidget* ouder)
{
    auto* help = new QPushButton(ouder);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setToolTip(QStringLiteral("Help"));
    help->setIcon(Iconen::ActieIcoon(QStringLiteral("Help")));
    help->setAutoDefault(false);
    return help;
}
