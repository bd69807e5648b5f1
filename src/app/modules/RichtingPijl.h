#pragma once

#include <QWidget>

// The movement of one stream as a small arrow over a faint crossing, as the
// sketch shows it: arm 1 on the right, 2 below, 3 on the left, 4 above,
// traffic keeping right. Drawn in the palette's text colour, so it reads in
// the light and the dark theme alike.
class RichtingPijl : public QWidget {
    Q_OBJECT
public:
    // `stroom`: 1 .. 12 (from arm 1: right, straight on, left; then arm 2, ...).
    explicit RichtingPijl(int stroom, QWidget* ouder = nullptr);

    int Stroom() const { return FStroom; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FStroom;
};
