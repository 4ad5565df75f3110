#pragma once

#include <QColor>
#include <QWidget>

namespace leverlab {

// A rectangle over the whole control: a pen of one pixel and a white fill.
class Shape : public QWidget
{
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setPen(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_pen = Qt::black;
};

} // namespace leverlab
