#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The main window owns everything; the program ends when it has closed.
    TfmMain window;
    window.show();
    return app.exec();
}
