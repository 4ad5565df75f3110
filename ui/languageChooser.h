#pragma once
// The chooser of the language on the title page: every language the lab has,
// each in its own name; choosing one switches the running lab at once.

#include <QComboBox>

namespace leverlab {

class LanguageChooser : public QComboBox
{
    Q_OBJECT
public:
    explicit LanguageChooser(QWidget* parent);

protected:
    void changeEvent(QEvent* e) override;

private:
    void showCurrent();
};

} // namespace leverlab
