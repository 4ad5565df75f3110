#pragma once

#include <QCheckBox>

namespace leverlab {

// A check box that takes a click anywhere in its rectangle, not only over its
// box and caption, so that what a screen reader reports as its place is
// where it can be clicked.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace leverlab
