// The reference of the start-up and memory on an X server: the floor of any
// window with text, a plain Qt window of the lab's size with one line of text
// and a button. It leaves at its first paint; with --frame it runs until it is
// ended from outside (the benchmark's first-frame library ends it).
#include "bench/firstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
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
    QLabel text(QStringLiteral("Проверка правила равновесия рычага"), &window);
    text.move(20, 20);
    QPushButton button(QStringLiteral("Закрыть"), &window);
    button.move(1300, 700);
    leverlab::bench::QuitOnFirstPaint quit;
    if (!(argc > 1 && std::strcmp(argv[1], "--frame") == 0))
        window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
