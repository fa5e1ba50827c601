#include "mainwindow/Programmstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return ProgrammAusfuehren(app);
}
