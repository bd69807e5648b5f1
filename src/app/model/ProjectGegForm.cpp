/*
 * Dialog for the annex number, annex title and north-arrow direction of the global project. Each
 * time it is shown it loads those values from Project(), moves focus to Button1 and tells
 * FWijzigingen that loading is done. Accepting stores all three values, the texts cleaned through
 * RecordTekst, and marks the document modified only when FWijzigingen reports that an input
 * changed.
 */
#include "model/ProjectGegForm.h"

#include "model/Project.h"
#include "model/RecordTekst.h"
#include "toolkit/DialoogKnoppen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The buddy makes the label's & shortcut move focus to that control.
QLabel* MaakLabel(const char* naam, const QString& tekst, QWidget* maatje = nullptr)
{
    auto* label = new QLabel(tekst);
    label->setObjectName(QString::fromLatin1(naam));
    if (maatje)
        label->setBuddy(maatje);
    return label;
}

}  // namespace

TProjectGegForm::TProjectGegForm(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("ProjectGegForm"));
    setWindowTitle(QStringLiteral("Projectgegevens"));

    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMinimumWidth(260);
    Edit3 = new QLineEdit;
    Edit3->setObjectName(QStringLiteral("Edit3"));

    auto* teksten = new QGroupBox(QStringLiteral(" Teksten: "));
    teksten->setObjectName(QStringLiteral("GroupBox2"));
    auto* tekstenLayout = new QGridLayout(teksten);
    tekstenLayout->addWidget(MaakLabel("Label3", QStringLiteral("Bijlage&nr.:"), Edit2), 0, 0);
    tekstenLayout->addWidget(Edit2, 0, 1);
    tekstenLayout->addWidget(MaakLabel("Label4", QStringLiteral("Bijlage&titel:"), Edit3), 1, 0);
    tekstenLayout->addWidget(Edit3, 1, 1);

    SpinEdit1 = new QSpinBox;
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The north direction is limited to 0 through 360 degrees, with arrow steps of 5.
    SpinEdit1->setRange(0, 360);
    SpinEdit1->setSingleStep(5);
    SpinEdit1->setAlignment(Qt::AlignRight);

    auto* noordpijl = new QGroupBox(QStringLiteral(" Noordpijl: "));
    noordpijl->setObjectName(QStringLiteral("GroupBox1"));
    auto* noordpijlLayout = new QHBoxLayout(noordpijl);
    noordpijlLayout->addWidget(MaakLabel("Label1", QStringLiteral("Noorden:"), SpinEdit1));
    noordpijlLayout->addWidget(SpinEdit1);
    noordpijlLayout->addWidget(MaakLabel("Label2", QStringLiteral("graden")));
    noordpijlLayout->addStretch();

    const DialoogKnoppen knoppen = MaakDialoogKnoppen(this);
    Button1 = knoppen.Button1;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teksten);
    layout->addWidget(noordpijl);
    layout->addLayout(knoppen.Rij);
    // SetFixedSize keeps the dialog at the size of its contents, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FWijzigingen.VolgAlles(this);
}

void TProjectGegForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading on every show makes the dialog reopen with the project's current values, dropping
    // edits from a session that was cancelled.
    FormActivate();
}

void TProjectGegForm::FormActivate()
{
    const auto& project = Project();
    Edit2->setText(QString::fromStdString(project.BijlageNr));
    Edit3->setText(QString::fromStdString(project.BijlageTitel));
    SpinEdit1->setValue(project.NoordPijlNoorden);
    // Geladen comes after the controls are filled, so the values just loaded do not count as a
    // change.
    FWijzigingen.Geladen();
    Button1->setFocus();
}

void TProjectGegForm::accept()
{
    auto& project = Project();
    project.BijlageNr = RecordTekst(Edit2->text());
    project.BijlageTitel = RecordTekst(Edit3->text());
    project.NoordPijlNoorden = SpinEdit1->value();
    // The values are always stored; only the flag depends on a change, and a flag that is already
    // set stays set.
    if (FormulierGewijzigd())
        Document().BestandGewijzigd = true;
    QDialog::accept();
}
