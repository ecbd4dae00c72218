#include "app/MainWindow.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallQtTranslations(app);
    // The main window owns everything; the program ends when it has closed.
    TfmMain window;
    window.show();
    return app.exec();
}
