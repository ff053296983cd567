// Program start of Lindenhof.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Lindenhof"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Lindenhof"));
    w.show();
    return app.exec();
}
