#pragma once

#include <QGroupBox>
#include <QWidget>

namespace leverlab {

// A group box that draws its frame only: the page's background shows through.
class GroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace leverlab
