#include "platform/pageInput.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QScreen>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <cstdlib>
#include <string>

namespace leverlab {

namespace {

// Qt's platform plugin makes an input element of its own where the browser
// reports a touch screen, and focuses it whenever a control asks for the
// on-screen keyboard: two elements would fight for the focus. Asking for an
// input method that does not exist leaves Qt without one; this runs before the
// application object reads the variable.
const bool kQtInputContextAway = [] {
    setenv("QT_IM_MODULE", "none", 1);
    return true;
}();

// The page's side: the text input, the forwarding of its keys to the canvas,
// and the focus kept on the canvas or the input.
// clang-format off
EM_JS(void, pageInputInstall, (), {
    const canvas = Module.qtContainerElements[0];
    const input = document.createElement("input");
    input.id = "labTextInput";
    input.type = "text";
    input.setAttribute("autocomplete", "off");
    input.setAttribute("autocorrect", "off");
    input.setAttribute("autocapitalize", "off");
    input.setAttribute("spellcheck", "false");
    input.setAttribute("aria-hidden", "true");
    input.tabIndex = -1;
    // Invisible, at the control's place; 16 px, below which a phone's browser
    // zooms into a focused field.
    input.style.cssText = "position: absolute; left: 0; top: 0; width: 1px; height: 1px;" +
        "margin: 0; padding: 0; border: 0; opacity: 0; font-size: 16px; color: transparent;" +
        "background: transparent; caret-color: transparent; pointer-events: none; z-index: -1;";
    canvas.parentElement.appendChild(input);
    if (!canvas.hasAttribute("tabindex"))
        canvas.tabIndex = 0;

    const state = { takesText: false };

    // A physical key pressed while the input holds the focus: the same key
    // event on the canvas, where Qt reads keys. What it would type the input
    // never gets (Qt has typed it); a key an input method is composing with
    // stays with the input.
    function forward(e) {
        if (e.isComposing || e.keyCode === 229 || e.key === "Unidentified" || e.key === "Process")
            return;
        const copy = new KeyboardEvent(e.type, {
            key: e.key, code: e.code, location: e.location, repeat: e.repeat,
            ctrlKey: e.ctrlKey, shiftKey: e.shiftKey, altKey: e.altKey, metaKey: e.metaKey,
            bubbles: true, cancelable: true });
        for (const name of ["keyCode", "which", "charCode"])
            Object.defineProperty(copy, name, { value: e[name] });
        const typing = e.key.length === 1 && !e.ctrlKey && !e.metaKey;
        if (!canvas.dispatchEvent(copy) || typing)
            e.preventDefault();
    }
    Module.leverlabPageInput = { input: input, canvas: canvas, state: state, forward: forward };
    input.addEventListener("keydown", forward);
    input.addEventListener("keyup", forward);

    // Text inserted by an on-screen keyboard, a paste or an input method's
    // finished composition, typed into the control; the input stays empty.
    const type = function(text) {
        if (text)
            Module.leverlabTypeText(text);
    };
    input.addEventListener("input", function(e) {
        if (e.isComposing || e.inputType === "insertCompositionText")
            return;
        if (e.inputType === "deleteContentBackward")
            Module.leverlabPressKey("Backspace");
        else if (e.inputType === "deleteContentForward")
            Module.leverlabPressKey("Delete");
        else if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph")
            Module.leverlabPressKey("Enter");
        else
            type(e.data === null || e.data === undefined ? input.value : e.data);
        input.value = "";
    });
    input.addEventListener("compositionend", function(e) {
        type(e.data);
        input.value = "";
    });
    input.addEventListener("paste", function(e) {
        e.preventDefault();
        e.stopPropagation();
        type(e.clipboardData ? e.clipboardData.getData("text/plain") : "");
    });

    // The page's focus after a press on the lab: the input where the press
    // was on the control with Qt's focus and that control takes text, else
    // the canvas (a tap on the lever brings up no keyboard, and the keys still
    // reach Qt's focus). Registered after Qt's own handlers, so that Qt has
    // moved its focus and the input its place by then; on the release too,
    // where a touch browser allows a keyboard to show.
    const refocus = function(e) {
        // A press on a table moves its current cell after its focus. Not
        // while a message box's event loop holds the program suspended, which
        // is to be entered only by the events that resume it.
        if (!Asyncify.currData)
            Module.leverlabFollowFocus();
        const place = input.getBoundingClientRect();
        const onControl = !e || e.clientX === undefined ||
            (e.clientX >= place.left && e.clientX < place.right &&
             e.clientY >= place.top && e.clientY < place.bottom);
        const target = state.takesText && onControl ? input : canvas;
        if (document.activeElement !== target)
            target.focus({ preventScroll: true });
    };
    canvas.addEventListener("pointerdown", refocus);
    canvas.addEventListener("pointerup", refocus);
    // A press anywhere else in the page that could take the focus (the band
    // around the lab, the page behind it) leaves it where it is.
    document.addEventListener("mousedown", function(e) {
        if (e.target === document.documentElement || e.target === document.body)
            e.preventDefault();
    }, true);
    // The page's window taking the focus again with nothing focused in it.
    window.addEventListener("focus", function() {
        if (document.activeElement === null || document.activeElement === document.body)
            refocus(null);
    });
});

// Where Qt's focus control takes text, the input goes to its place; the input
// takes the page's focus only from a press on that place (above). Where Qt's
// focus leaves such a control, the input gives the page's focus to the canvas,
// so that no keyboard stays up.
EM_JS(void, pageInputFollow, (bool takesText, double x, double y, double w, double h), {
    const page = Module.leverlabPageInput;
    page.state.takesText = takesText;
    if (takesText) {
        const style = page.input.style;
        style.left = x + "px";
        style.top = y + "px";
        style.width = Math.max(w, 1) + "px";
        style.height = Math.max(h, 1) + "px";
    } else if (document.activeElement === page.input || document.activeElement === null ||
               document.activeElement === document.body) {
        page.canvas.focus({ preventScroll: true });
    }
});
// clang-format on

bool takesText(QObject* focus)
{
    if (!focus)
        return false;
    if (focus->property(kTakesTextProperty).toBool())
        return true;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// The focus control's place in the page's CSS pixels: the current cell or the
// editor of a table, the control itself otherwise.
QRectF placeInPage()
{
    const QInputMethod* method = QGuiApplication::inputMethod();
    QRectF place = method->cursorRectangle();
    if (!place.isValid() || place.width() < 4)
        place = method->inputItemTransform().mapRect(method->inputItemRectangle());
    const QWindow* window = QGuiApplication::focusWindow();
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (window)
        place.translate(window->geometry().topLeft());
    if (screen && screen->geometry().width() > 0)
        place =
            QRectF(place.topLeft() *
                       (screen->handle()->geometry().width() / qreal(screen->geometry().width())),
                   place.size() *
                       (screen->handle()->geometry().width() / qreal(screen->geometry().width())));
    return place;
}

void followFocus()
{
    const bool text = takesText(QGuiApplication::focusObject());
    const QRectF place = text ? placeInPage() : QRectF();
    pageInputFollow(text, place.x(), place.y(), place.width(), place.height());
}

// One key pressed and released in the window with the focus, as the canvas's
// key events are.
void pressKey(int key, const QString& text)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return;
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

// Each character of an inserted text as the key that types it: digits,
// letters and signs have the key of their upper-case form.
void typeText(const std::string& utf8)
{
    const QString text = QString::fromStdString(utf8);
    for (const char32_t c : text.toUcs4()) {
        if (c == U'\n' || c == U'\r') {
            pressKey(Qt::Key_Return, QStringLiteral("\r"));
            continue;
        }
        const QString character = QString::fromUcs4(&c, 1);
        const int key = c <= 0xffff ? QChar(char16_t(c)).toUpper().unicode() : Qt::Key_unknown;
        pressKey(key, character);
    }
}

void pressNamedKey(const std::string& name)
{
    if (name == "Backspace")
        pressKey(Qt::Key_Backspace, QString());
    else if (name == "Delete")
        pressKey(Qt::Key_Delete, QString());
    else if (name == "Enter")
        pressKey(Qt::Key_Return, QStringLiteral("\r"));
}

} // namespace

EMSCRIPTEN_BINDINGS(leverlabPageInput)
{
    emscripten::function("leverlabTypeText", &typeText);
    emscripten::function("leverlabPressKey", &pressNamedKey);
    emscripten::function("leverlabFollowFocus", &followFocus);
}

void installPageInput()
{
    Q_UNUSED(kQtInputContextAway);
    pageInputInstall();
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, [] { followFocus(); });
    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, qApp,
                     [] { followFocus(); });
    followFocus();
}

} // namespace leverlab
