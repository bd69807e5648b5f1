#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A temporary folder and a working folder of the test program's own, so
// that test programs running side by side never meet in /tmp or in the
// build folder. Set before any folder of the program is asked for.
class EigenWerkMapOmgeving : public testing::Environment {
public:
    void SetUp() override
    {
        FMap = std::make_unique<QTemporaryDir>();
        qputenv("TMPDIR", FMap->path().toUtf8());
        QDir::setCurrent(FMap->path());
    }
    void TearDown() override
    {
        QDir::setCurrent(QDir::rootPath());
        FMap.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> FMap;
};

inline const testing::Environment* const EigenWerkMap = testing::AddGlobalTestEnvironment(new EigenWerkMapOmgeving);
