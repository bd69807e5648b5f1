#pragma once

#include "groei/GroeiGevoeligheid.h"
#include "metafile/Metafile.h"
#include "report/GroeiGrafiek.h"
#include "report/QtTekstMeter.h"

#include <QWidget>

#include <optional>

// One chart of the growth window: the same drawing as on the report page
// (GroeiGrafiekTekenen), at the widget's size, in the dialog's font, light
// on dark grey while the program is dark.
class GrafiekBeeld : public QWidget {
    Q_OBJECT
public:
    explicit GrafiekBeeld(const QString& naam, QWidget* ouder = nullptr);

    void Tonen(const vdl::GroeiModuleResultaat& module, const vdl::GroeiBereik& bereik,
               std::optional<vdl::GrafiekJaren> jaren = std::nullopt);

    // The chart as last composed, in the widget's pixels.
    const vdl::Metafile& Tekening() const { return FTekening; }

    QSize sizeHint() const override { return {380, 270}; }
    QSize minimumSizeHint() const override { return {300, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Samenstellen();

    std::optional<vdl::GroeiModuleResultaat> FModule;
    vdl::GroeiBereik FBereik;
    std::optional<vdl::GrafiekJaren> FJaren;
    QtTekstMeter FMeter;
    vdl::Metafile FTekening{FMeter};
};
