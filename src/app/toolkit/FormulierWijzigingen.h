#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

// A dialog's FormulierGewijzigd: whether any input differs from what the
// dialog's loading put into it. Only a real difference counts, so pressing
// Enter in an unchanged spin box, or typing a value and then the old one
// again, leaves the document clean.
//
// Use, in a dialog with a member `FormulierWijzigingen FWijzigingen;`:
//   constructor, after the controls exist:  FWijzigingen.VolgAlles(this);
//     (or one line per control: FWijzigingen.Volg(SpinEdit3);)
//   a state that is no control (lane markers): FWijzigingen.Volg([this] { return QVariant(...); });
//   end of loading (FormActivate):          FWijzigingen.Geladen();
//   OK:  if (FWijzigingen.Gewijzigd()) Document().BestandGewijzigd = true;
//
// Followed controls: spin boxes (QSpinBox, QDoubleSpinBox), line edits,
// combo boxes (index and text), check boxes and radio buttons (any
// checkable button), and multi-line text edits. A dialog's change handlers
// that redraw a sketch or update labels stay the dialog's own.
class FormulierWijzigingen {
public:
    using Waarde = std::function<QVariant()>;

    void Volg(QWidget* control);
    void Volg(Waarde waarde);
    // Every followed kind of control below `venster`, except the edit
    // inside a spin box or combo box, which its owner already covers.
    void VolgAlles(QWidget* venster);

    // Takes the current values as the loaded ones.
    void Geladen();
    bool Gewijzigd() const;

    // Whether Volg can follow this kind of control.
    static bool IsInvoer(const QWidget* control);

private:
    struct Gevolgd {
        Waarde waarde;
        QVariant geladen;
    };
    QList<Gevolgd> FGevolgd;
};
