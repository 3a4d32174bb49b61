/*
 * Creates the benchmark application on the first call and keeps it for the process, choosing the
 * offscreen platform only when QT_QPA_PLATFORM is empty.
 */
#include "offscreen_application.h"

#include <QtGlobal>

#include "toolkit/application.h"

TApplication& OffscreenApplication()
{
    static TApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static char name[] = "fentra_bench";
        auto* app = new TApplication(name);
        app->Initialize();
        return app;
    }();
    return *application;
}
