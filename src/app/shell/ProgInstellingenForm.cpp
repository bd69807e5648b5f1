/*
 * Builds the program-settings dialog and moves values between its controls and the shared
 * ProgrammaInstellingenRecord. The constructor lays out the four groups and the button row once.
 * Tonen then calls GegevensLaden to copy the record into the controls, runs the dialog modally,
 * and calls GegevensOpslaan only on OK, so Cancel leaves the record as it was. The report font
 * name is kept in FLettertypeNaam, which LettertypeZetten sets and GegevensOpslaan reads, because
 * Edit1 shows a display text rather than the bare name. KoppelAan ties the dialog to a main-window
 * action through one shared EenmaligVenster.
 */
#include "shell/ProgInstellingenForm.h"

#include "diensten/Help.h"
#include "diensten/ProgInstellingen.h"
#include "model/ProjectData.h"
#include "model/RecordTekst.h"
#include "shell/HoofdForm.h"
#include "toolkit/DialoogKnoppen.h"
#include "toolkit/EenmaligVenster.h"
#include "toolkit/Iconen.h"
#include "toolkit/LinkLabel.h"
#include "toolkit/Thema.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int MinimaleBreedte = 464;
// Upper bound of both spin boxes; the lower bound is 0. QSpinBox clamps setValue to its range, so
// a stored FontSize of -3 shows as 0, and OK then saves 0.
constexpr int GrootsteGetal = 999999999;
constexpr int HelpOnderwerp = 60;

QGroupBox* Groep(const QString& naam, const QString& titel, QWidget* ouder)
{
    auto* groep = new QGroupBox(titel, ouder);
    groep->setObjectName(naam);
    return groep;
}

QLabel* Label(const QString& naam, const QString& tekst, QWidget* ouder)
{
    auto* label = new QLabel(tekst, ouder);
    label->setObjectName(naam);
    return label;
}

// Both spin boxes take their range here, so GegevensLaden never has to check that stored numbers
// fit.
QSpinBox* SpinEdit(const QString& naam, QWidget* ouder)
{
    auto* spin = new QSpinBox(ouder);
    spin->setObjectName(naam);
    spin->setRange(0, GrootsteGetal);
    spin->setAlignment(Qt::AlignRight);
    spin->setMinimumWidth(90);
    return spin;
}

}  // namespace

TProgInstellingenForm::TProgInstellingenForm(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("ProgInstellingenForm"));
    setWindowTitle(QStringLiteral("Programma-instellingen"));

    auto* hoofd = new QVBoxLayout(this);
    // The dialog takes its size from the layout's size hint and cannot be resized by the user.
    hoofd->setSizeConstraint(QLayout::SetFixedSize);
    hoofd->setContentsMargins(12, 12, 12, 12);
    hoofd->setSpacing(10);
    hoofd->addWidget(MaakThemaGroep());
    hoofd->addWidget(MaakUpdatesGroep());
    hoofd->addWidget(MaakOpmaakGroep());
    hoofd->addWidget(MaakPelvaroGroep());
    hoofd->addSpacing(4);
    hoofd->addLayout(MaakKnoppenRij());
    setMinimumWidth(MinimaleBreedte);
}

QWidget* TProgInstellingenForm::MaakThemaGroep()
{
    QGroupBox* groep = Groep(QStringLiteral("GroupBox1"), QStringLiteral(" Interface thema: "), this);
    // The three buttons share the parent groep, so Qt's auto-exclusive radio buttons let only one
    // be checked; GegevensOpslaan's if/else chain relies on that.
    InterfaceRadioButtonSystemSettings = new QRadioButton(QStringLiteral("Volg systeem&instellingen"), groep);
    InterfaceRadioButtonSystemSettings->setObjectName(QStringLiteral("InterfaceRadioButtonSystemSettings"));
    InterfaceRadioButtonLight = new QRadioButton(QStringLiteral("&Licht (na herstart programma)"), groep);
    InterfaceRadioButtonLight->setObjectName(QStringLiteral("InterfaceRadioButtonLight"));
    InterfaceRadioButtonDark = new QRadioButton(QStringLiteral("&Donker"), groep);
    InterfaceRadioButtonDark->setObjectName(QStringLiteral("InterfaceRadioButtonDark"));
    auto* kolom = new QVBoxLayout(groep);
    kolom->addWidget(InterfaceRadioButtonSystemSettings);
    kolom->addWidget(InterfaceRadioButtonLight);
    kolom->addWidget(InterfaceRadioButtonDark);
    return groep;
}

QWidget* TProgInstellingenForm::MaakUpdatesGroep()
{
    QGroupBox* groep = Groep(QStringLiteral("GroupBox2"), QStringLiteral(" Updates: "), this);
    UpdCheckBox =
        new QCheckBox(QStringLiteral("Automatisch 1x per dag controleren op updates bij starten programma"), groep);
    UpdCheckBox->setObjectName(QStringLiteral("UpdCheckBox"));
    auto* kolom = new QVBoxLayout(groep);
    kolom->addWidget(UpdCheckBox);
    return groep;
}

QWidget* TProgInstellingenForm::MaakOpmaakGroep()
{
    QGroupBox* groep = Groep(QStringLiteral("GroupBox3"), QStringLiteral(" Opmaak bij afdrukken: "), this);

    Edit1 = new QLineEdit(groep);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Edit1 is only a display: the font changes only through FontButton, and its text may carry a
    // "(gebruikt: ...)" suffix, so the name that gets saved comes from FLettertypeNaam.
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    FontButton = new QToolButton(groep);
    FontButton->setObjectName(QStringLiteral("FontButton"));
    FontButton->setToolTip(QStringLiteral("Lettertype"));
    FontButton->setIcon(Iconen::ActieIcoon(QStringLiteral("Lettertype")));
    connect(FontButton, &QToolButton::clicked, this, &TProgInstellingenForm::FontButtonClick);

    SpinEdit1 = SpinEdit(QStringLiteral("SpinEdit1"), groep);
    SpinEdit2 = SpinEdit(QStringLiteral("SpinEdit2"), groep);
    QLabel* grootte = Label(QStringLiteral("Label2"), QStringLiteral("Lette&rgrootte:"), groep);
    // The buddy makes the label's Alt mnemonic move focus to the spin box.
    grootte->setBuddy(SpinEdit1);
    QLabel* dikte = Label(QStringLiteral("Label3"), QStringLiteral("Lijndik&te:"), groep);
    dikte->setBuddy(SpinEdit2);

    auto* lettertype = new QHBoxLayout;
    lettertype->setSpacing(4);
    lettertype->addWidget(Edit1, 1);
    lettertype->addWidget(FontButton);

    auto* rooster = new QGridLayout(groep);
    rooster->setColumnStretch(2, 1);
    rooster->addWidget(Label(QStringLiteral("Label1"), QStringLiteral("Lettertype:"), groep), 0, 0);
    rooster->addLayout(lettertype, 0, 1, 1, 2);
    rooster->addWidget(grootte, 1, 0);
    rooster->addWidget(SpinEdit1, 1, 1);
    rooster->addWidget(dikte, 2, 0);
    rooster->addWidget(SpinEdit2, 2, 1);
    return groep;
}

QWidget* TProgInstellingenForm::MaakPelvaroGroep()
{
    QGroupBox* groep = Groep(QStringLiteral("GroupBox4"), QStringLiteral(" Locatie &Pelvaro: "), this);
    Edit4 = new QLineEdit(groep);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Button3 = new QPushButton(QStringLiteral("..."), groep);
    Button3->setObjectName(QStringLiteral("Button3"));
    // The width is taken from the button's own height, so it stays close to square at any font
    // size.
    Button3->setFixedWidth(Button3->sizeHint().height() + 8);
    connect(Button3, &QPushButton::clicked, this, &TProgInstellingenForm::Button3Click);

    // The link target is set in GegevensLaden, so it is filled again on every showing.
    Label7 = new TLinkLabel(groep);
    Label7->setObjectName(QStringLiteral("Label7"));

    auto* pad = new QHBoxLayout;
    pad->setSpacing(4);
    pad->addWidget(Edit4, 1);
    pad->addWidget(Button3);

    auto* download = new QHBoxLayout;
    download->setSpacing(0);
    download->addWidget(Label(QStringLiteral("Label5"), QStringLiteral("worden gedownload via: "), groep));
    download->addWidget(Label7);
    download->addStretch();

    auto* kolom = new QVBoxLayout(groep);
    kolom->addLayout(pad);
    kolom->addSpacing(4);
    kolom->addWidget(Label(QStringLiteral("Label4"),
                           QStringLiteral("Pelvaro nog niet aanwezig op deze computer? Een gratis demoversie kan"),
                           groep));
    kolom->addLayout(download);
    return groep;
}

QLayout* TProgInstellingenForm::MaakKnoppenRij()
{
    const DialoogKnoppen knoppen = MaakDialoogKnoppen(this, [this] { HelpTonen(HelpOnderwerp, this); });
    Button1 = knoppen.Button1;
    Button2 = knoppen.Button2;
    HelpButton = knoppen.HelpButton;
    return knoppen.Rij;
}

// Loading comes before exec, so each showing starts from the record; edits from a cancelled
// showing are overwritten at the next load.
bool TProgInstellingenForm::Tonen()
{
    GegevensLaden();
    if (exec() != QDialog::Accepted)
        return false;
    GegevensOpslaan();
    return true;
}

void TProgInstellingenForm::KoppelAan(THoofdForm& hoofdForm)
{
    // The shared_ptr is copied into the action's lambda, so every trigger reaches the same
    // EenmaligVenster, and it lives as long as that lambda does.
    auto venster = std::make_shared<EenmaligVenster<TProgInstellingenForm>>();
    hoofdForm.KoppelActie(ActieId::ExtraProgrammainstellingen, [&hoofdForm, venster] {
        // The result of Tonen is ignored: the theme is checked again whether the user pressed OK
        // or cancelled.
        venster->Geef([&hoofdForm] { return new TProgInstellingenForm(&hoofdForm); }).Tonen();
        if (ThemaVolgensInstellingen())
            hoofdForm.AlleRapportenSluiten();
    });
}

void TProgInstellingenForm::GegevensLaden()
{
    const ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    Label7->ZetAdres(QString::fromUtf8(vdl::MakerWebAdres), QUrl(QString::fromUtf8(vdl::MakerWebUrl)));

    // Without dark mode, the system and dark choices are disabled and Light is forced. For
    // example, a stored 3 then shows Light, and OK saves 2. Any value other than 2 or 3, such as 0
    // or 7, shows the system choice, and OK saves 1.
    const bool donkerMogelijk = Thema::DonkerModusMogelijk();
    InterfaceRadioButtonSystemSettings->setEnabled(donkerMogelijk);
    InterfaceRadioButtonDark->setEnabled(donkerMogelijk);
    if (!donkerMogelijk || instellingen.InterfaceTheme == 2)
        InterfaceRadioButtonLight->setChecked(true);
    else if (instellingen.InterfaceTheme == 3)
        InterfaceRadioButtonDark->setChecked(true);
    else
        InterfaceRadioButtonSystemSettings->setChecked(true);

    UpdCheckBox->setChecked(instellingen.CheckForUpdates);
    // LettertypeZetten also sets FLettertypeNaam, so pressing OK without touching the font writes
    // back the stored name unchanged.
    LettertypeZetten(instellingen.FontName);
    SpinEdit1->setValue(instellingen.FontSize);
    SpinEdit2->setValue(instellingen.LineWidth);
    Edit4->setText(instellingen.PathToPelvaro);
    Button1->setFocus();
}

void TProgInstellingenForm::GegevensOpslaan()
{
    ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    if (InterfaceRadioButtonLight->isChecked())
        instellingen.InterfaceTheme = 2;
    else if (InterfaceRadioButtonDark->isChecked())
        instellingen.InterfaceTheme = 3;
    else
        instellingen.InterfaceTheme = 1;
    instellingen.CheckForUpdates = UpdCheckBox->isChecked();
    // The name is taken from FLettertypeNaam, not from Edit1, whose text may include the resolved
    // family.
    instellingen.FontName = FLettertypeNaam;
    instellingen.FontSize = SpinEdit1->value();
    instellingen.LineWidth = SpinEdit2->value();
    // Edit4 is free text, so the path passes through EenRegel and is not stored exactly as typed.
    instellingen.PathToPelvaro = EenRegel(Edit4->text());
}

// Edit1 shows the report font by name and in that font.
void TProgInstellingenForm::LettertypeZetten(const QString& naam)
{
    // This must be set first, because GebruiktLettertype on the next lines reads FLettertypeNaam.
    FLettertypeNaam = naam;
    QFont lettertype = font();
    lettertype.setFamily(naam);
    Edit1->setFont(lettertype);
    const QString gebruikt = GebruiktLettertype();
    // The comparison ignores case. If "Arial" resolves to "Liberation Sans", the text is "Arial
    // (gebruikt: Liberation Sans)"; if "arial" resolves to "Arial", only "arial" is shown.
    Edit1->setText(gebruikt.compare(naam, Qt::CaseInsensitive) == 0
                       ? naam
                       : QStringLiteral("%1 (gebruikt: %2)").arg(naam, gebruikt));
    // Puts the cursor at the start, so a long text shows its beginning, which is the stored name.
    Edit1->setCursorPosition(0);
}

QString TProgInstellingenForm::GebruiktLettertype() const
{
    // Only the family differs from the dialog's font. QFontInfo reports the family actually
    // matched, not the one that was asked for.
    QFont lettertype = font();
    lettertype.setFamily(FLettertypeNaam);
    return QFontInfo(lettertype).family();
}

// The dialog lists the installed families, so it starts on the one in use;
// confirming that one keeps the stored name.
void TProgInstellingenForm::FontButtonClick()
{
    bool gekozen = false;
    QFont huidig = font();
    const QString gebruikt = GebruiktLettertype();
    huidig.setFamily(gebruikt);
    // On cancel, gekozen stays false and nothing changes. Unlike LettertypeZetten, this check is
    // case-sensitive.
    const QFont keuze = QFontDialog::getFont(&gekozen, huidig, this);
    if (gekozen && keuze.family() != gebruikt)
        LettertypeZetten(keuze.family());
}

void TProgInstellingenForm::Button3Click()
{
    // The same file name serves as the filter pattern and as the preselected file.
    const QString programma = PelvaroProgramma();
    QFileDialog dialoog(this, QStringLiteral("Zoek programma Pelvaro"));
    dialoog.setFileMode(QFileDialog::ExistingFile);
    dialoog.setNameFilters({QStringLiteral("Pelvaro (%1)").arg(programma), QStringLiteral("Alle bestanden (*)")});
    const QFileInfo huidig(Edit4->text());
    // Only an absolute path whose folder exists moves the dialog there; a relative or bare name
    // leaves the dialog's default folder.
    if (huidig.isAbsolute() && huidig.dir().exists())
        dialoog.setDirectory(huidig.dir());
    dialoog.selectFile(programma);
    // Edit4 changes only on accept with a selection, and the record changes only later, when the
    // settings dialog itself gets OK.
    if (dialoog.exec() == QDialog::Accepted && !dialoog.selectedFiles().isEmpty())
        Edit4->setText(dialoog.selectedFiles().constFirst());
}
