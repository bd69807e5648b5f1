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
// `extra` holds environment variables as "NAAM=waarde" on top of this one's.
inline Uitkomst Start(const QStringList& argumenten, const QStringList& extra = {})
{
    QProcess proces;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.remove("DISPLAY");
    omgeving.remove("WAYLAND_DISPLAY");
    omgeving.remove("QT_QPA_PLATFORM");
    for (const QString& variabele : extra)
        omgeving.insert(variabele.section('=', 0, 0), variabele.section('=', 1));
    proces.setProcessEnvironment(omgeving);
    proces.start(VANDRELO_PROGRAMMA, argumenten);
    EXPECT_TRUE(proces.waitForFinished(30000));
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}
