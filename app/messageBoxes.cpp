/*
 * Puts the program's messages and errors on screen as modal boxes. Both public methods go through
 * one helper and differ only in the icon, and each returns once the box is closed.
 */
#include "messageBoxes.h"

#include "application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace leverlab {

namespace {

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitleText(), text, QMessageBox::Ok);
    // A pasted cell text can reach the message: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // Sizes the box before the move below, which centres it by half its width and height.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        box.move(s.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    box.exec();
}

} // namespace

void SystemMessageBoxes::showMessage(const QString& text)
{
    showBox(QMessageBox::NoIcon, text);
}

void SystemMessageBoxes::showError(const QString& text)
{
    showBox(QMessageBox::Critical, text);
}

} // namespace leverlab
