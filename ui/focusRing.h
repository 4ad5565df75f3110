#pragma once
// The ring that shows which of the lab's own controls has the keyboard focus:
// two adjacent lines around the control, a dark one inside and a light one
// outside, so that at least one of them stands out against whatever lies
// under it (the lever runs from light tan to nearly black). It takes no
// clicks and no focus, and it is shown only while the keyboard is in use.
// It is drawing, not a control: as a focus frame (one that follows no widget
// of its own) it stays out of the accessibility tree, which Qt builds without
// focus frames.

#include <QFocusFrame>

namespace leverlab {

class FocusRing : public QFocusFrame
{
    Q_OBJECT
public:
    static constexpr int kLineWidth = 2; // [px], each of the two lines

    explicit FocusRing(QWidget* parent);

    // Shows the ring around `area`, in the parent's coordinates, above its
    // siblings; hides it for an empty area.
    void surround(const QRect& area);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace leverlab
