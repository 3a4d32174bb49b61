// Runs the window tests inside one application object. The numbers follow the
// locale of the environment; CTest runs the suite once under a comma locale
// and once under a point locale.

#include <gtest/gtest.h>

#include <QtGlobal>

#include "toolkit/application.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (at build time) needs no windows.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argv[0]);
    application.Initialize();
    return RUN_ALL_TESTS();
}
