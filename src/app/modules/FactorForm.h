#pragma once

#include <QDialog>
#include <QList>

#include <optional>

class GetalEdit;
class QSpinBox;

// "Factor": one factor by which a module dialog multiplies its intensity
// inputs, for instance to grow counted traffic to a future year. The
// program has one such dialog, shared by the Slop, Harders and
// Brilon/Stuwe dialogs, and the factor typed last stays for the next time.
class TFactorForm : public QDialog {
    Q_OBJECT
public:
    explicit TFactorForm(QWidget* ouder = nullptr);

    // The factor typed in FactorEdit ("1,5" or "1.5"); nothing when the
    // text is no number.
    std::optional<double> Factor() const;
    // Gives FactorEdit the focus, its text selected for typing over.
    void FormActivate();

    // OK: closes only on a factor that is a number, and says why otherwise.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    GetalEdit* FactorEdit;
};

// The one factor dialog, created at first use over the top window above
// `dialoog` (the main window), so it is centred on it and outlives the
// calling dialog.
TFactorForm& FactorForm(QWidget* dialoog);

// FactorButtonClick of the Slop, Harders and Brilon/Stuwe dialogs: shows
// the factor dialog and on OK sets each spin edit in turn to
// Round(value x factor), halves to even, within the spin edit's limits. A
// value that changes emits valueChanged, so the calling dialog counts as
// changed. Returns false when the user cancelled; then nothing changes.
//   Slop:           IntensiteitenMetFactor(this, {SpinEdit1, .., SpinEdit4});
//   Harders/Brilon: IntensiteitenMetFactor(this, {SpinEdit1, .., SpinEdit12});
bool IntensiteitenMetFactor(QWidget* dialoog, const QList<QSpinBox*>& spinEdits);
