#pragma once

#include "toolkit/FormulierWijzigingen.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// The project's report fields that no module dialog edits: annex number and
// title, and the direction of the north arrow.
class TProjectGegForm : public QDialog {
    Q_OBJECT
public:
    explicit TProjectGegForm(QWidget* ouder = nullptr);

    // Controls := the project; loading counts as no change.
    void FormActivate();
    // Stores the controls; the document counts as changed only when an input changed.
    void accept() override;

    bool FormulierGewijzigd() const { return FWijzigingen.Gewijzigd(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QSpinBox* SpinEdit1;
    QPushButton* Button1;
    FormulierWijzigingen FWijzigingen;
};
