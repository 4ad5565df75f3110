#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace leverlab {

// A page panel: no fill of its own, so the window's white shows through, and a
// border drawn as a flat one-pixel line or as a sunken two-pixel edge with a
// raised one-pixel bevel inside it. Its children live in its client area, the
// panel less its border, so that their positions count from inside the border.
// At width 0 it shows nothing.
class PagePanel : public QWidget
{
    Q_OBJECT
public:
    enum class Border
    {
        Flat,
        Sunken
    };
    explicit PagePanel(QWidget* parent = nullptr);
    Border border() const { return m_border; }
    void setBorder(Border b);
    int borderWidth() const { return m_border == Border::Flat ? 1 : 2; }
    // The parent of the page's controls.
    QWidget* client() const { return m_client; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeClient();
    void setCollapsed(bool collapsed);

    Border m_border = Border::Flat;
    QWidget* m_client = nullptr;
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_focusPolicies;
};

} // namespace leverlab
