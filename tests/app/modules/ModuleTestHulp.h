#pragma once

// What the tests of the module dialogs share: finding a control by its
// name, and the texts that `vandrelo --bereken` prints for a project.

#include "bereken/ProjectBerekening.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

template <class T>
T* Control(QWidget* venster, const char* naam)
{
    T* control = venster->findChild<T*>(naam);
    EXPECT_NE(control, nullptr) << naam;
    return control;
}

inline QString LabelTekst(QWidget* venster, const char* naam)
{
    const QLabel* label = Control<QLabel>(venster, naam);
    return label ? label->text() : QString();
}

// The JSON line of the command-line computation, read back.
inline QJsonObject BerekenRegel(const vdl::ProjectData& data)
{
    const std::string regel = vdl::ProjectBerekeningJson(data).Json();
    return QJsonDocument::fromJson(QByteArray::fromStdString(regel)).object();
}
