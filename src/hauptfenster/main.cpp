// Program start of Lindenhof: a home folder for the settings, the application object,
// then the program (programmstart.cpp).
#include <QApplication>

#include "hauptfenster/programmstart.h"
#include "hauptfenster/umgebung.h"

int main(int argc, char** argv) {
    lindenhof::SichereHeimordner();
    QApplication app(argc, argv);
    return lindenhof::Programmstart(app);
}
