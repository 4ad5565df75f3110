#include "ui/layout.h"

#include "ui/application.h"

#include "ui/accessibility.h"
#include "ui/textGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace leverlab {

namespace {

// The font a control's row names, or nothing where it takes its parent's.
std::optional<QFont> fontOf(const ControlSpec& c)
{
    if (!c.font.family)
        return std::nullopt;
    QFont f(QString::fromLatin1(c.font.family));
    f.setPixelSize(c.font.pixelSize);
    f.setBold(c.font.bold);
    f.setItalic(c.font.italic);
    return f;
}

// Qt's table view measures its header views' font when it makes them, though
// the grid's headers are hidden and draw nothing: the grid is made under a
// stand-in parent in its own font, the face its cells draw in anyway, and then
// moved to its place, so that the face of its parent's font is not loaded for
// nothing.
TextGrid* createGrid(const ControlSpec& c, QWidget* parent)
{
    const std::optional<QFont> font = fontOf(c);
    if (!font)
        return new TextGrid(parent);
    QWidget standIn;
    standIn.setFont(*font);
    auto* grid = new TextGrid(&standIn);
    grid->setParent(parent);
    return grid;
}

QWidget* create(const ControlSpec& c, QWidget* parent)
{
    switch (c.kind) {
    case ControlKind::Panel: {
        auto* w = new PagePanel(parent);
        w->setBorder(c.border);
        return w;
    }
    case ControlKind::GroupBox:
        return new GroupBox(parent);
    case ControlKind::Label: {
        auto* w = new TextLabel(parent);
        w->setWordWrap(c.wordWrap);
        return w;
    }
    case ControlKind::Image: {
        auto* w = new PictureBox(parent);
        w->setTransparent(c.transparent);
        w->setTag(c.tag);
        return w;
    }
    case ControlKind::Button: {
        // Enter presses the focused button, as Space does.
        auto* w = new QPushButton(parent);
        w->setAutoDefault(true);
        return w;
    }
    case ControlKind::CheckBox:
        return new CheckBox(parent);
    case ControlKind::Grid:
        return createGrid(c, parent);
    case ControlKind::Shape:
        return new Shape(parent);
    }
    return nullptr;
}

QString translated(const char* text)
{
    return QCoreApplication::translate(kLayoutContext, text);
}

// The caption and what a screen reader says of the control, in the language
// the program speaks now.
void applyTexts(QWidget* w, const ControlSpec& c)
{
    if (c.text) {
        const QString text = translated(c.text);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(text);
        else if (auto* l = qobject_cast<TextLabel*>(w))
            l->setText(text);
    }
    if (c.accessibleName)
        w->setAccessibleName(translated(c.accessibleName));
    if (c.accessibleDescription)
        w->setAccessibleDescription(translated(c.accessibleDescription));
}

void applyColour(QWidget* w, const ControlSpec& c)
{
    const QColor colour = toQColor(c.colour);
    if (auto* s = qobject_cast<Shape*>(w)) {
        s->setPen(colour);
        return;
    }
    if (auto* l = qobject_cast<TextLabel*>(w)) {
        l->setColour(colour);
        return;
    }
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

} // namespace

QHash<QString, QWidget*> buildLayout(QWidget* window, std::initializer_list<LayoutTable> tables)
{
    // The controls are measured in the look's faces.
    completeLook();
    // Screen readers read our labels and images through their own interfaces.
    installAccessibility();
    QHash<QString, QWidget*> byName;
    // Focusable controls per parent, ordered by their tab-order number.
    std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> tabs;

    for (const LayoutTable& table : tables) {
        for (const ControlSpec& c : table) {
            QWidget* parent = c.parent ? byName.value(QString::fromLatin1(c.parent)) : window;
            // A table that names a parent not made before it is a fault of the
            // layout data: the control would become a window of its own.
            if (!parent)
                qFatal("buildLayout: the parent %s of %s is not made before it", c.parent, c.name);
            auto* panel = qobject_cast<PagePanel*>(parent);
            QWidget* w = create(c, panel ? panel->client() : parent);
            w->setObjectName(QString::fromLatin1(c.name));
            if (const std::optional<QFont> font = fontOf(c))
                w->setFont(*font);
            applyColour(w, c);
            w->setGeometry(c.left, c.top, c.width, c.height);
            if (c.picture) {
                auto* img = static_cast<PictureBox*>(w);
                img->setPictureFile(QString::fromLatin1(c.picture));
                if (c.autoSize)
                    img->resize(img->pictureSize());
            }
            applyTexts(w, c);
            if (auto* l = qobject_cast<TextLabel*>(w)) {
                l->setAutoSize(c.autoSize);
                l->setStatus(c.status);
            }
            if (c.handCursor)
                w->setCursor(Qt::PointingHandCursor);
            if (c.tabOrder < 0) {
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<TextGrid*>(w))
                    w->setFocusPolicy(Qt::NoFocus);
            } else {
                // A picture in the tab order takes the focus from the keyboard
                // alone, never from a click.
                if (qobject_cast<PictureBox*>(w))
                    w->setFocusPolicy(Qt::TabFocus);
                tabs[parent].emplace_back(c.tabOrder, w);
            }
            if (!c.visible)
                w->hide();
            byName.insert(w->objectName(), w);
        }
    }

    // The tab chain runs depth first: a container's focusable children follow it
    // in their tab order before its next sibling.
    std::vector<QWidget*> chain;
    auto walk = [&](auto&& self, QWidget* parent) -> void {
        auto it = tabs.find(parent);
        if (it == tabs.end())
            return;
        auto children = it->second;
        std::stable_sort(children.begin(), children.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [order, w] : children) {
            if (w->focusPolicy() != Qt::NoFocus)
                chain.push_back(w);
            self(self, w);
        }
    };
    walk(walk, window);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    return byName;
}

void retranslateLayout(QWidget* window, std::initializer_list<LayoutTable> tables)
{
    for (const LayoutTable& table : tables) {
        for (const ControlSpec& c : table) {
            if (!c.text && !c.accessibleName && !c.accessibleDescription)
                continue;
            if (auto* w = window->findChild<QWidget*>(QString::fromLatin1(c.name)))
                applyTexts(w, c);
        }
    }
}

namespace {

constexpr char kPassedOverByTab[] = "passedOverByTab";

// The outermost control in the tab order that holds w (a cell's editor: the
// grid), or w itself.
QWidget* enclosingTabStop(QWidget* window, QWidget* w)
{
    QWidget* stop = w;
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (p->focusPolicy() & Qt::TabFocus)
            stop = p;
    }
    return stop;
}

} // namespace

void setPassedOverByTab(QWidget* w, bool passedOver)
{
    w->setProperty(kPassedOverByTab, passedOver);
}

bool isPassedOverByTab(const QWidget* w)
{
    return w->property(kPassedOverByTab).toBool();
}

QWidget* nextTabStop(QWidget* window, QWidget* from, bool forward)
{
    QWidget* start = from ? enclosingTabStop(window, from) : window;
    QWidget* w = start;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            return nullptr;
        if (w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) &&
            !isPassedOverByTab(w) && w->isVisibleTo(window) && w->isEnabled() &&
            enclosingTabStop(window, w) == w)
            return w;
    }
}

} // namespace leverlab
