// The reference for start-up and memory: a plain Qt window of the lab's size,
// white, that leaves at its first paint; with --frame it runs until it is
// ended from outside (the benchmark's first-frame library ends it).
#include "bench/firstPaint.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::white);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.setFixedSize(1500, 800);
    leverlab::bench::QuitOnFirstPaint quit;
    if (!(argc > 1 && std::strcmp(argv[1], "--frame") == 0))
        window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
