#include "platform/pageAccessibility.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <initializer_list>
#include <string>

namespace leverlab {

namespace {

// The page's side: the mirror's container beside the canvas, its elements
// kept by the objects' ids, the live region, and the DOM's clicks and focus
// handed to the program.
// clang-format off
EM_JS(void, pageMirrorInstall, (), {
    const canvas = Module.qtContainerElements[0];
    canvas.setAttribute("aria-hidden", "true");
    const mirror = document.createElement("div");
    mirror.id = "labMirror";
    mirror.style.cssText = "position: absolute; left: 0; top: 0; width: 100%; height: 100%;" +
        "overflow: hidden; opacity: 0; pointer-events: none; z-index: -1;";
    const live = document.createElement("div");
    live.id = "labAnnouncement";
    live.setAttribute("aria-live", "polite");
    live.setAttribute("role", "status");
    live.style.cssText = "position: absolute; left: 0; top: 0; width: 1px; height: 1px;" +
        "overflow: hidden; opacity: 0;";
    canvas.parentElement.appendChild(mirror);
    canvas.parentElement.appendChild(live);
    const elements = new Map();   // object id -> element
    const state = { updating: false };
    Module.leverlabMirror = { mirror: mirror, live: live, elements: elements, state: state };

    const idOf = function(element) {
        while (element && element !== mirror) {
            if (element.dataset && element.dataset.object)
                return element.dataset.object;
            element = element.parentElement;
        }
        return null;
    };
    mirror.addEventListener("click", function(e) {
        const id = idOf(e.target);
        if (id !== null) {
            e.preventDefault();
            Module.leverlabMirrorAction(id, "press");
        }
    });
    mirror.addEventListener("focusin", function(e) {
        const id = idOf(e.target);
        if (id === null || state.updating)
            return;
        Module.leverlabMirrorAction(id, "focus");
        // Qt gives the canvas the page's focus when it activates its window.
        if (document.activeElement !== e.target) {
            state.updating = true;
            e.target.focus({ preventScroll: true });
            state.updating = false;
        }
    });
    // Keys pressed on a mirrored element go to Qt as the text input's do.
    mirror.addEventListener("keydown", function(e) { Module.leverlabPageInput.forward(e); });
    mirror.addEventListener("keyup", function(e) { Module.leverlabPageInput.forward(e); });
});

// Brings the mirror in step with the tree of shown objects (JSON: id, role,
// name, value, checked, focusable, editable, place, children; a table's rows).
EM_JS(void, pageMirrorUpdate, (const char* json, double focusId), {
    const page = Module.leverlabMirror;
    const tree = JSON.parse(UTF8ToString(json));
    const seen = new Set();
    const tags = { button: "button", table: "table", row: "tr", columnheader: "th", cell: "td" };
    const make = function(node) {
        const tag = tags[node.role] || "div";
        // Kept by its key (a cell's is its place in its table, which outlives
        // Qt's objects of the cells when the table's model changes).
        const key = node.key || node.id;
        let element = page.elements.get(key);
        if (!element || element.tagName.toLowerCase() !== tag) {
            element = document.createElement(tag);
            page.elements.set(key, element);
        }
        // Only what changed is written: a write of the same value still
        // makes the browser restyle and lay out the element.
        const set = function(name, value) {
            if (value === null) {
                if (element.hasAttribute(name))
                    element.removeAttribute(name);
            } else if (element.getAttribute(name) !== value) {
                element.setAttribute(name, value);
            }
        };
        set("data-object", String(node.id));
        seen.add(key);
        const roles = { checkbox: "checkbox", combobox: "combobox", listbox: "listbox",
                        option: "option", dialog: "dialog", img: "img",
                        group: "group", grid: "grid", gridcell: "gridcell", text: null };
        if (node.role in roles && roles[node.role])
            set("role", roles[node.role]);
        if (node.role === "button")
            set("type", "button");
        const labelled = node.role !== "text" && node.role !== "cell" &&
            node.role !== "columnheader";
        set("aria-label", labelled && node.name ? node.name : null);
        if (node.role === "checkbox")
            set("aria-checked", node.checked ? "true" : "false");
        if (node.role === "cell")
            set("aria-readonly", node.editable ? "false" : null);
        if (node.role === "option")
            set("aria-selected", node.selected ? "true" : "false");
        if (node.focusable)
            set("tabindex", "-1");
        if (node.place) {
            const [x, y, w, h] = node.place;
            set("style", "position: absolute; left: " + x + "px; top: " + y + "px; width: " +
                w + "px; height: " + h + "px; margin: 0; padding: 0;");
        }
        const children = (node.children || []).map(make);
        if (node.role === "text" || node.role === "cell" || node.role === "columnheader") {
            if (element.textContent !== node.name)
                element.textContent = node.name;
        } else {
            let at = 0;
            for (const child of children) {
                if (element.childNodes[at] !== child)
                    element.insertBefore(child, element.childNodes[at] || null);
                ++at;
            }
            while (element.childNodes.length > at)
                element.removeChild(element.lastChild);
        }
        return element;
    };
    page.state.updating = true;
    const working = page.mirror.contains(document.activeElement) ||
        (page.state.lostFocus && document.activeElement === Module.qtContainerElements[0]);
    page.state.lostFocus = false;
    const top = tree.map(make);
    let at = 0;
    for (const child of top) {
        if (page.mirror.childNodes[at] !== child)
            page.mirror.insertBefore(child, page.mirror.childNodes[at] || null);
        ++at;
    }
    while (page.mirror.childNodes.length > at)
        page.mirror.removeChild(page.mirror.lastChild);
    for (const id of Array.from(page.elements.keys()))
        if (!seen.has(id))
            page.elements.delete(id);
    // Qt's focus moves the page's where that was in the mirror (a screen
    // reader works there), also when its element has gone with its object (a
    // closed box); with nothing to take it, the canvas does.
    const focused = page.mirror.querySelector('[data-object="' + focusId + '"]');
    if (working && document.activeElement !== focused) {
        if (focused)
            focused.focus({ preventScroll: true });
        else if (!page.mirror.contains(document.activeElement)) {
            // Until Qt's focus comes back (a box's window gives it back to
            // the lab's after it has gone).
            page.state.lostFocus = true;
            Module.qtContainerElements[0].focus({ preventScroll: true });
        }
    }
    page.state.updating = false;
});

// The mirror is brought in step once the browser has drawn its next frame:
// the lab's new picture never waits for it, and a screen reader hears of a
// change a frame later, which no one notices.
EM_JS(void, pageMirrorAfterFrame, (), {
    requestAnimationFrame(function() {
        setTimeout(function() { Module.leverlabMirrorDue(); }, 0);
    });
});

EM_JS(void, pageAnnounce, (const char* text), {
    const live = Module.leverlabMirror.live;
    // A new text node, so that the same words said again are spoken again.
    live.textContent = "";
    live.appendChild(document.createTextNode(UTF8ToString(text)));
});
// clang-format on

QString domRole(QAccessibleInterface& object)
{
    switch (object.role()) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    // The lever's status, which the live region announces after a key, is
    // read as a text, not as a second live region.
    case QAccessible::StaticText:
    case QAccessible::StatusBar:
        return QStringLiteral("text");
    // The language chooser, named by the language it shows, without the
    // items of its closed list.
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    // Its list, open: the languages to choose from.
    case QAccessible::List:
        return QStringLiteral("listbox");
    case QAccessible::ListItem:
        return QStringLiteral("option");
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::Cell:
        return QStringLiteral("cell");
    case QAccessible::ColumnHeader:
        return QStringLiteral("columnheader");
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
        return QStringLiteral("dialog");
    case QAccessible::Graphic:
        // A picture that a click does something on is a button.
        if (object.actionInterface() && object.actionInterface()->actionNames().contains(
                                            QAccessibleActionInterface::pressAction()))
            return QStringLiteral("button");
        return QStringLiteral("img");
    default:
        return object.text(QAccessible::Name).isEmpty() ? QString() : QStringLiteral("group");
    }
}

// Logical pixels of the screen to the page's CSS pixels.
qreal cssScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->geometry().width() <= 0)
        return 1;
    return screen->handle()->geometry().width() / qreal(screen->geometry().width());
}

QString idOf(QAccessibleInterface* object)
{
    return QString::number(QAccessible::uniqueId(object));
}

// The mirror's tree as JSON text, written as it is walked (Qt's JSON classes
// cost more than the walk itself: each field a CBOR element of its own).
// mark() and rewind() take back what was written since, for a container that
// turns out to hold nothing shown.
class TreeText
{
public:
    struct Mark
    {
        qsizetype size;
        bool comma;
    };

    void beginObject()
    {
        separate();
        m_out += '{';
        m_comma = false;
    }
    void endObject() { end('}'); }
    // An array, the value of the field name (or, without a name, the whole
    // text or an array's element).
    void beginArray(const char* name)
    {
        if (name)
            key(name);
        else
            separate();
        m_out += '[';
        m_comma = false;
    }
    void endArray() { end(']'); }
    void text(const char* name, const QString& value)
    {
        key(name);
        quoted(value);
        m_comma = true;
    }
    void flag(const char* name, bool value)
    {
        key(name);
        m_out += value ? "true" : "false";
        m_comma = true;
    }
    void numbers(const char* name, std::initializer_list<qreal> values)
    {
        beginArray(name);
        for (const qreal value : values) {
            separate();
            m_out += QByteArray::number(value, 'g', 10);
            m_comma = true;
        }
        endArray();
    }

    Mark mark() const { return {m_out.size(), m_comma}; }
    void rewind(Mark mark)
    {
        m_out.truncate(mark.size);
        m_comma = mark.comma;
    }
    const QByteArray& json() const { return m_out; }

private:
    void separate()
    {
        if (m_comma)
            m_out += ',';
    }
    void end(char bracket)
    {
        m_out += bracket;
        m_comma = true;
    }
    void key(const char* name)
    {
        separate();
        m_out += '"';
        m_out += name;
        m_out += "\":";
        m_comma = false;
    }
    void quoted(const QString& value)
    {
        m_out += '"';
        for (const char c : value.toUtf8()) {
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += c;
            } else if (uchar(c) < 0x20) {
                m_out += "\\u00";
                m_out += "0123456789abcdef"[uchar(c) >> 4];
                m_out += "0123456789abcdef"[uchar(c) & 0xf];
            } else {
                m_out += c;
            }
        }
        m_out += '"';
    }

    QByteArray m_out;
    bool m_comma = false;
};

// Writes the object's node (id, role, name, value, checked, focusable,
// editable, place, children; a table's rows); false where it is a container
// with nothing shown in it, whose node the caller takes back.
bool writeNode(TreeText& out, QAccessibleInterface* object, qreal scale, QPoint parentOrigin);

// An element's place is counted from its parent element's (each is placed
// absolutely within the one that holds it); the top elements' from the
// screen's corner, which is the canvas's.
// Whether a child was written.
bool writeChildren(TreeText& out, QAccessibleInterface* object, qreal scale, QPoint origin)
{
    bool written = false;
    out.beginArray("children");
    for (int i = 0; i < object->childCount(); ++i) {
        QAccessibleInterface* child = object->child(i);
        if (!child || !child->isValid() || child->state().invisible ||
            child->role() == QAccessible::Notification)
            continue;
        // A container left with nothing shown in it (a closed page) is no stop.
        const TreeText::Mark before = out.mark();
        if (writeNode(out, child, scale, origin))
            written = true;
        else
            out.rewind(before);
    }
    out.endArray();
    return written;
}

void writeCell(TreeText& out, QAccessibleInterface* cell, const QString& key, bool header)
{
    out.beginObject();
    out.text("id", idOf(cell));
    out.text("key", key);
    out.text("role", header ? QStringLiteral("columnheader") : QStringLiteral("cell"));
    QString text = cell->text(QAccessible::Value);
    if (text.isEmpty())
        text = cell->text(QAccessible::Name);
    out.text("name", text);
    const QAccessible::State state = cell->state();
    out.flag("editable", state.editable);
    out.flag("focusable", state.focusable);
    out.endObject();
}

// A table as rows of cells; its first row is the header row where Qt reports
// no column headers (the results' first row names the columns).
void writeTableRows(TreeText& out, QAccessibleInterface* table)
{
    out.beginArray("children");
    if (QAccessibleTableInterface* cells = table->tableInterface()) {
        QAccessibleInterface* headerCell = nullptr;
        for (int i = 0; i < table->childCount() && !headerCell; ++i)
            if (QAccessibleInterface* child = table->child(i);
                child && child->role() == QAccessible::ColumnHeader && !child->state().invisible)
                headerCell = child;
        for (int r = 0; r < cells->rowCount(); ++r) {
            const QString rowId = idOf(table) + QLatin1Char('r') + QString::number(r);
            out.beginObject();
            out.text("id", rowId);
            out.text("role", QStringLiteral("row"));
            out.beginArray("children");
            for (int c = 0; c < cells->columnCount(); ++c)
                if (QAccessibleInterface* cell = cells->cellAt(r, c))
                    writeCell(out, cell, rowId + QLatin1Char('c') + QString::number(c),
                              !headerCell && r == 0);
            out.endArray();
            out.endObject();
        }
    }
    out.endArray();
}

bool writeNode(TreeText& out, QAccessibleInterface* object, qreal scale, QPoint parentOrigin)
{
    out.beginObject();
    out.text("id", idOf(object));
    const QString role = domRole(*object);
    out.text("role", role);
    QString name = object->text(QAccessible::Name);
    if (role == QLatin1String("dialog") && name.isEmpty())
        name = object->text(QAccessible::Description);
    out.text("name", name);
    const QAccessible::State state = object->state();
    out.flag("checked", state.checked);
    out.flag("focusable", state.focusable);
    if (role == QLatin1String("option"))
        out.flag("selected", state.selected);
    const QRect place = object->rect();
    QPoint origin = parentOrigin;
    if (place.isValid()) {
        const QPoint at = place.topLeft() - parentOrigin;
        out.numbers("place", {at.x() * scale, at.y() * scale, place.width() * scale,
                              place.height() * scale});
        origin = place.topLeft();
    }
    bool shown = !role.isEmpty() && role != QLatin1String("group");
    if (role == QLatin1String("table")) {
        writeTableRows(out, object);
    } else if (role != QLatin1String("text") && role != QLatin1String("button") &&
               role != QLatin1String("checkbox") && role != QLatin1String("combobox") &&
               role != QLatin1String("option")) {
        if (writeChildren(out, object, scale, origin))
            shown = true;
    }
    out.endObject();
    return shown;
}

class Mirror
{
public:
    void schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        pageMirrorAfterFrame();
    }

    void update()
    {
        m_scheduled = false;
        const qreal scale = cssScale();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint screenOrigin = screen ? screen->geometry().topLeft() : QPoint();
        TreeText windows;
        windows.beginArray(nullptr);
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible())
                continue;
            QAccessibleInterface* root = window->accessibleRoot();
            if (root && root->isValid())
                writeNode(windows, root, scale, screenOrigin);
        }
        windows.endArray();
        const QByteArray& json = windows.json();
        QAccessibleInterface* focus = nullptr;
        if (QObject* object = QGuiApplication::focusObject())
            focus = QAccessible::queryAccessibleInterface(object);
        if (focus && focus->tableInterface())
            if (QAccessibleInterface* cell = focus->focusChild())
                focus = cell;
        pageMirrorUpdate(json.constData(), focus ? double(QAccessible::uniqueId(focus)) : -1);
    }

    void handle(QAccessibleEvent* event)
    {
        QAccessibleInterface* object = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && object &&
            object->role() == QAccessible::Notification)
            pageAnnounce(object->text(QAccessible::Name).toUtf8().constData());
        schedule();
    }

private:
    bool m_scheduled = false;
};

Mirror& mirror()
{
    static Mirror instance;
    return instance;
}

void act(const std::string& id, const std::string& action)
{
    bool ok = false;
    const auto objectId = QAccessible::Id(QString::fromStdString(id).toUInt(&ok));
    QAccessibleInterface* object = ok ? QAccessible::accessibleInterface(objectId) : nullptr;
    if (!object || !object->isValid())
        return;
    if (action == "focus" && object->state().focused)
        return;
    // Keys reach only the active window, which a screen reader's focus in the
    // page does not make active as a click on the canvas does.
    if (QWindow* window = object->window(); window && !window->isActive())
        window->requestActivate();
    // An item of the open language list is chosen as by a click on it (its
    // own action only selects it, and the list stays open).
    const bool chosenByClick = object->role() == QAccessible::ListItem && action == "press";
    // A click presses a button and toggles a check box.
    const QStringList names = action == "press"
                                  ? QStringList{QAccessibleActionInterface::pressAction(),
                                                QAccessibleActionInterface::toggleAction()}
                                  : QStringList{QAccessibleActionInterface::setFocusAction()};
    if (QAccessibleActionInterface* actions = object->actionInterface();
        actions && !chosenByClick) {
        const QStringList offered = actions->actionNames();
        for (const QString& name : names)
            if (offered.contains(name)) {
                actions->doAction(name);
                return;
            }
    }
    // A table's cell has neither action: it takes the focus as from a click
    // on it, which makes it the table's current cell.
    if (object->role() != QAccessible::Cell && !chosenByClick)
        return;
    const QPointF centre = QRectF(object->rect()).center();
    QWindow* window = QGuiApplication::topLevelAt(centre.toPoint());
    if (!window)
        return;
    const QPointF local = centre - window->geometry().topLeft();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, local, centre, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
            Qt::LeftButton, type);
}

} // namespace

EMSCRIPTEN_BINDINGS(leverlabPageAccessibility)
{
    emscripten::function("leverlabMirrorAction", &act);
    emscripten::function(
        "leverlabMirrorDue", +[] { mirror().update(); });
}

void installPageAccessibility()
{
    pageMirrorInstall();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) { mirror().handle(event); });
    // Qt's generic platform accessibility, which the wasm plugin keeps, is
    // active only once told so; QAccessible::setActive() alone tells only its
    // observers.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
    mirror().schedule();
}

} // namespace leverlab
