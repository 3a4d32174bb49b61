// Runs the window tests inside one application object. The numbers follow the
// locale of the environment; CTest runs the suite once under a comma locale
// and once under a point locale.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <utility>

#include <unistd.h>

#include "toolkit/application.h"

int main(int argc, char** argv)
{
    // --locale=NAME and --scale=FACTOR run the tests with LC_ALL and
    // QT_SCALE_FACTOR set (CTest would split a list of variables given in a
    // test's ENVIRONMENT here). Qt reads them as the process starts, so the
    // program starts again with them.
    bool restart = false;
    for (int i = 1; i < argc; ++i) {
        for (const auto& [option, variable] :
             {std::pair{"--locale=", "LC_ALL"}, std::pair{"--scale=", "QT_SCALE_FACTOR"}}) {
            const size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 && qgetenv(variable) != QByteArray(argv[i] + length)) {
                qputenv(variable, QByteArray(argv[i] + length));
                restart = true;
            }
        }
    }
    if (restart) {
        execv(argv[0], argv);
        return 1;
    }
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
