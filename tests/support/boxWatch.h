#pragma once
// Watching the application's real modal boxes from a test: what a box shows,
// where it stands, and its OK button pressed.

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace leverlab::testing {

struct BoxSeen
{
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    QPoint centre;
    QRect frame;
    // The width the box gives its text, and the text's font.
    int textWidth = 0;
    QFont font;
};

// Watches for the application's modal box, notes what it shows and presses
// its OK button.
inline void closeNextBox(BoxSeen& seen)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        const QRect outer = box->frameGeometry();
        seen.centre = outer.topLeft() + QPoint(outer.width() / 2, outer.height() / 2);
        seen.frame = outer;
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.textWidth = label->contentsRect().width();
            seen.font = label->font();
        }
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        timer->deleteLater();
    });
    timer->start();
}

} // namespace leverlab::testing
