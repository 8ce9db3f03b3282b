#include "quibbet.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt 6 reads every 8-bit string of the program as UTF-8 already (the
    // build makes MSVC store the literals that way too), so there are no
    // codecs to install.
    QApplication app(argc, argv);

    Quibbet window;
    window.show();
    return app.exec();
}
