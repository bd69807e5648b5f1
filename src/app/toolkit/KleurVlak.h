#pragma once

#include <QColor>
#include <QWidget>

// A small square in one colour with a thin grey frame, readable on light
// and dark backgrounds; its colour is the state it shows (a lane marker).
class KleurVlak : public QWidget {
    Q_OBJECT
public:
    KleurVlak(const QColor& kleur, int zijde, QWidget* ouder = nullptr);

    QColor Kleur() const { return FKleur; }
    void ZetKleur(const QColor& kleur);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FKleur;
};
