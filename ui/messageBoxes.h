#pragma once
// The two modal boxes of the program: the plain message box and the error box
// of errors that escape an event handler. Both show their text as plain text.

#include <QString>

namespace leverlab {

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // A modal box with the text, one "OK" button, no icon, the application's title.
    virtual void showMessage(const QString& text) = 0;
    // A modal box with a stop icon, one "OK" button, the application's title and the text.
    virtual void showError(const QString& text) = 0;
};

// The program's title, which the boxes carry: its file name up to the first
// point, the first letter as it stands and the rest in lower case.
QString applicationTitleText();

// The real boxes, centred on the screen.
class SystemMessageBoxes : public MessageBoxes
{
public:
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
};

} // namespace leverlab
