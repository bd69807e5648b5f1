#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Uitkomst {
    int afsluitCode;
    QString uit;
    QString fout;
};

// Runs the program itself, without any display, as a batch job would.
// `instellingenMap` becomes XDG_CONFIG_HOME when given.
inline Uitkomst Start(const QStringList& argumenten, const QString& instellingenMap = {})
{
    QProcess proces;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.remove("DISPLAY");
    omgeving.remove("WAYLAND_DISPLAY");
    omgeving.remove("QT_QPA_PLATFORM");
    if (!instellingenMap.isEmpty())
        omgeving.insert("XDG_CONFIG_HOME", instellingenMap);
    proces.setProcessEnvironment(omgeving);
    proces.start(VANDRELO_PROGRAMMA, argumenten);
    EXPECT_TRUE(proces.waitForFinished(30000));
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}
