// The reference for start-up and memory: a plain Qt window of the lab's size,
// white, that leaves at its first paint.
#include "bench/firstPaint.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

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
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
