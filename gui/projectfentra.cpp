// ProjectFentra: the windowed program. It takes no arguments and always ends
// with exit code 0.

#include "toolkit/application.h"
#include "unitfentra.h"

int main(int /*argc*/, char* argv[])
{
    TApplication application(argv[0]);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        Application->ShowException(Exception(QString()));
    }
    return 0;
}
