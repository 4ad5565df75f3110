#include "ui/messageBoxes.h"

#include "core/window/applicationTitle.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace leverlab {

namespace {

// A message box that centres itself on the primary screen once it has its
// final size, just before it appears.
class CentredBox : public QMessageBox
{
public:
    // Owned by the active window, which takes the focus back when the box closes.
    CentredBox(Icon icon, const QString& text)
        : QMessageBox(icon, applicationTitleText(), text, QMessageBox::Ok,
                      QApplication::activeWindow())
    {
        // A pasted cell text can reach the message: never read it as markup.
        setTextFormat(Qt::PlainText);
        button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            const QSize outer = frameGeometry().size();
            move(s.x() + (s.width() - outer.width()) / 2,
                 s.y() + (s.height() - outer.height()) / 2);
        }
    }
};

} // namespace

QString applicationTitleText()
{
    return QString::fromStdString(
        applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

void SystemMessageBoxes::showMessage(const QString& text)
{
    CentredBox(QMessageBox::NoIcon, text).exec();
}

void SystemMessageBoxes::showError(const QString& text)
{
    CentredBox(QMessageBox::Critical, text).exec();
}

} // namespace leverlab
