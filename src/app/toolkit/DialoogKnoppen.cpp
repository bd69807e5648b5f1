#include "toolkit/DialoogKnoppen.h"

#include "toolkit/Iconen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

DialoogKnoppen MaakDialoogKnoppen(QDialog* dialoog)
{
    auto* help = new QPushButton(dialoog);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setToolTip(QStringLiteral("Help"));
    help->setIcon(Iconen::ActieIcoon(QStringLiteral("Help")));
    help->setAutoDefault(false);

    auto* ok = new QPushButton(QStringLiteral("&OK"), dialoog);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialoog, &QDialog::accept);
    auto* annuleren = new QPushButton(QStringLiteral("&Annuleren"), dialoog);
    annuleren->setObjectName(QStringLiteral("Button2"));
    annuleren->setAutoDefault(false);
    QObject::connect(annuleren, &QPushButton::clicked, dialoog, &QDialog::reject);
    const int breedte = std::max({ok->sizeHint().width(), annuleren->sizeHint().width(), 88});
    ok->setFixedWidth(breedte);
    annuleren->setFixedWidth(breedte);

    auto* rij = new QHBoxLayout;
    rij->addWidget(help);
    rij->addStretch();
    rij->addWidget(ok);
    rij->addWidget(annuleren);
    return {help, ok, annuleren, rij};
}
