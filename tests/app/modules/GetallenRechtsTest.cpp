/*
 * Builds each module and settings dialog under one parent window and checks that every spin box
 * and GetalEdit field in it is right-aligned, naming dialog and field in any failure. Each dialog
 * must also yield at least one such field, so a dialog whose fields go unfound cannot pass by
 * checking nothing.
 */
#include "app/toolkit/MeldingOpnemer.h"

#include "groei/GroeiForm.h"
#include "harders/HardersForm.h"
#include "model/ProjectGegForm.h"
#include "modules/AkcelikForm.h"
#include "modules/BrilonForm.h"
#include "modules/FactorForm.h"
#include "modules/OversteekbaarheidForm.h"
#include "modules/SlopForm.h"
#include "shell/ProgInstellingenForm.h"
#include "toolkit/GetalEdit.h"

#include <QAbstractSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Typed numbers stand right-aligned in every dialog, as the results do, so
// that the digits of a column line up whatever the number's length.
TEST(GetallenRechts, ElkGetalveldInElkeDialoog)
{
    MeldingOpnemer meldingen;
    QWidget hoofd;
    // Declared after `hoofd`, so these dialogs are destroyed first and the parent never deletes
    // children that a unique_ptr still owns.
    std::vector<std::unique_ptr<QWidget>> dialogen;
    dialogen.push_back(std::make_unique<TSlopForm>(&hoofd));
    dialogen.push_back(std::make_unique<THardersForm>(&hoofd));
    dialogen.push_back(std::make_unique<TBrilonForm>(&hoofd));
    dialogen.push_back(std::make_unique<TAkcelikForm>(&hoofd));
    dialogen.push_back(std::make_unique<TOversteekbaarheidForm>(&hoofd));
    dialogen.push_back(std::make_unique<TFactorForm>(&hoofd));
    dialogen.push_back(std::make_unique<TGroeiForm>(&hoofd));
    dialogen.push_back(std::make_unique<TProjectGegForm>(&hoofd));
    dialogen.push_back(std::make_unique<TProgInstellingenForm>(&hoofd));
    for (const auto& dialoog : dialogen) {
        int velden = 0;
        for (const QAbstractSpinBox* spin : dialoog->findChildren<QAbstractSpinBox*>()) {
            ++velden;
            // Alignment is a flag set: only the right bit is tested, so a vertical flag alongside
            // it still passes.
            EXPECT_TRUE(spin->alignment() & Qt::AlignRight)
                << dialoog->objectName().toStdString() << '.' << spin->objectName().toStdString();
        }
        for (const GetalEdit* edit : dialoog->findChildren<GetalEdit*>()) {
            ++velden;
            EXPECT_TRUE(edit->alignment() & Qt::AlignRight)
                << dialoog->objectName().toStdString() << '.' << edit->objectName().toStdString();
        }
        EXPECT_GT(velden, 0) << dialoog->objectName().toStdString();
    }
}
