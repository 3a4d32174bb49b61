#pragma once

#include <gtest/gtest.h>

#include "unitfentra.h"

// A fresh main window in Form1 for each test, shown as at start-up.
class MainWindow : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
