/*
 * Starts Qt and readies the built-in pictures before creating the main window, which needs both,
 * then runs the event loop until the program ends.
 */
#define SDL_MAIN_HANDLED
#include <QApplication>

#include "YorbsResources.h"
#include "frmYorbs_Main.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitYorbsResources();
    frmYorbs_Main window;
    window.show();
    return app.exec();
}
