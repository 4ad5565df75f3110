#pragma once
// The application object. Every error that escapes an event handler is caught
// here, in one place, and shown in the error box; the rest of that handler is
// skipped and the program goes on.

#include <QApplication>

namespace leverlab {

class MessageBoxes;

class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    void setMessageBoxes(MessageBoxes* boxes) { m_boxes = boxes; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    MessageBoxes* m_boxes = nullptr;
};

// The program's title: its file name without folder and extension, capitalised.
QString applicationTitleText();

// Applies the look the layout is drawn for: the platform-neutral style and a
// white window.
void applyLook(QApplication& app);

} // namespace leverlab
