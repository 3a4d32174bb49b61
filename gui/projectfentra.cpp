// ProjectFentra: the windowed program. It takes no arguments and always ends
// with exit code 0.

#include <QIcon>
#include <QPixmap>

#include "toolkit/application.h"
#include "unitfentra.h"

int main(int /*argc*/, char* argv[])
{
    TApplication application(argv[0]);
    // The program's icon (one 32 x 32 picture in 16 colours) in the title bar
    // and the task bar, and the menu entry the desktop knows the program by.
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/icons/fentra-32.xpm")));
    application.setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fentra.Fentra"));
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
