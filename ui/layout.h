#pragma once
// The layout as data: every control of the window with its kind, name, parent,
// position, size, font, colour, text and picture, in creation order (which is
// also the painting order among the children of one parent). One builder makes
// the widgets from the tables.

#include "ui/widgets.h"

#include <QHash>
#include <QString>

#include <span>

class QWidget;

namespace leverlab {

enum class ControlKind
{
    Panel,
    GroupBox,
    Label,
    Image,
    Button,
    CheckBox,
    Grid,
    Shape
};

struct FontSpec
{
    const char* family = nullptr; // nullptr: the parent's font
    int pixelSize = 0;            // character height without internal leading [px]
    bool bold = false;
    bool italic = false;
};

inline constexpr FontSpec kArial24{"Arial", 24};

struct ControlSpec
{
    ControlKind kind;
    const char* name;
    const char* parent; // nullptr: the window itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The texts are Russian (UTF-8), the source texts of the translations in
    // the context kLayoutContext (QT_TRANSLATE_NOOP in the tables).
    const char* text = nullptr; // caption of a button, label or check box
    FontSpec font = {};
    Colour colour = Colour::WindowText;
    const char* picture = nullptr; // resource path of the picture
    int tag = 0;
    int tabOrder = -1; // among the focusable children of the parent; -1: takes no focus
    bool visible = true;
    bool handCursor = false;
    bool autoSize = false;    // label or image sized to its text or picture
    bool wordWrap = false;    // label
    bool status = false;      // label: a status that screen readers follow
    bool transparent = false; // image: black left out
    PagePanel::Border border = PagePanel::Border::Flat;
    // What a screen reader says of the control (UTF-8); nullptr: what Qt derives
    // (a caption, a label's text). Names that follow the lever state are set by
    // the handlers instead.
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
};

using LayoutTable = std::span<const ControlSpec>;

// The translation context of every text of the layout tables.
inline constexpr char kLayoutContext[] = "Layout";

// Creates the controls of the tables in order, as children of the window or of
// a control created earlier, named by their objectName, and sets the tab order
// from the tab-order numbers. Returns the controls by name.
// A panel's controls are made children of its client area, so that their
// positions count from inside its border; byName still names the panel.
QHash<QString, QWidget*> buildLayout(QWidget* window, std::initializer_list<LayoutTable> tables);

// Sets the texts of the tables' controls again in the language the program
// speaks now (after a change of language): captions, label texts and what
// screen readers say, each found by its objectName.
void retranslateLayout(QWidget* window, std::initializer_list<LayoutTable> tables);

// The control of the layout named `name`, of kind T; a layout without it is a
// fault of the program, which stops.
template <class T> T* layoutControl(const QHash<QString, QWidget*>& controls, const QString& name)
{
    T* control = qobject_cast<T*>(controls.value(name));
    if (!control)
        qFatal("the layout has no control %s of the kind asked for", qPrintable(name));
    return control;
}

// The control that Tab (forward) or Shift+Tab reaches from `from` (nullptr:
// from the window itself) in the window's tab order, passing over controls
// that take no focus from Tab, are passed over by Tab (below), are hidden or
// disabled, or lie on a collapsed page. A control inside another one in the
// tab order (a cell's editor in the grid) is no stop of its own: the focus
// moves on from the one that holds it. nullptr when there is none.
QWidget* nextTabStop(QWidget* window, QWidget* from, bool forward);

// A control that takes the focus, from the keyboard and from assistive
// technology, but that Tab passes over (a keyboard row's member other than
// its current one).
void setPassedOverByTab(QWidget* w, bool passedOver);
bool isPassedOverByTab(const QWidget* w);

} // namespace leverlab
