// The program: starts at the login window on the bank beside the executable.
#include "app/navigationwiring.h"
#include "app/startup.h"
#include "platform/fonts.h"
#include "platform/form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizmere"));
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setQuitWhenNoneLoaded(true);
    fonts::registerSubstitutes();
    app::installFatalDatabaseHandler();
    app::wireProgram();
    const int status = Main(QApplication::applicationDirPath());
    if (status != 0)
        return status;
    return QApplication::exec();
}
