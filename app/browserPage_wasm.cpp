#include "app/browserPage.h"

#include "core/window/windowScale.h"
#include "platform/pageAccessibility.h"
#include "platform/pageInput.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <QBackingStore>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdio>

namespace leverlab {

namespace {

// What the page's script (index.html) is told: the caption for its title, the
// first frame drawn, the window closed.
// clang-format off
EM_JS(void, pageCaption, (const char* caption), {
    if (typeof leverlabCaption === "function")
        leverlabCaption(UTF8ToString(caption));
});
EM_JS(void, pageFirstFrame, (), {
    requestAnimationFrame(function() {
        console.log("leverlab: first frame at " + performance.now().toFixed(0) + " ms");
        if (typeof leverlabFirstFrame === "function")
            leverlabFirstFrame();
    });
});
// A press, release or key that changes the lab is drawn before the browser's
// next frame: Qt posts the repaint, and the browser runs what is posted only
// after that frame (it draws first after an input), so the new picture came
// a frame late. Listened to on the page's window, after Qt's own handlers.
EM_JS(void, pagePaintAfterInput, (), {
    const paint = function() { Module.leverlabPaintNow(); };
    for (const type of ["pointerdown", "pointerup", "keydown"])
        window.addEventListener(type, paint);
});
EM_JS(void, pageClosed, (), {
    if (typeof leverlabClosed === "function")
        leverlabClosed();
});
// clang-format on

// The page's own messages (app/web/index.html.in, offline.js), shown by its script before
// and after the program runs; listed here for the translations, whose texts
// of this context the build writes into the page (cmake/pageTexts.cmake).
[[maybe_unused]] constexpr const char* kPageTexts[] = {
    QT_TRANSLATE_NOOP("Page", "Загрузка лабораторной работы…"),
    QT_TRANSLATE_NOOP("Page", "Начать заново"),
    QT_TRANSLATE_NOOP("Page", "Лабораторная работа закрыта."),
    QT_TRANSLATE_NOOP("Page",
                      "Лабораторная работа остановлена из-за ошибки (%1). Её можно начать заново."),
    QT_TRANSLATE_NOOP("Page", "Запуск лабораторной работы…"),
    QT_TRANSLATE_NOOP("Page", "Лабораторную работу нужно открывать через веб-сервер (адрес вида "
                              "http://…), а не как файл с диска: браузер не даёт странице, "
                              "открытой из файла, загрузить программу. Запустите любой "
                              "веб-сервер в этой папке и откройте её адрес."),
    QT_TRANSLATE_NOOP("Page", "Этот браузер не поддерживает WebAssembly, и лабораторная работа в "
                              "нём не запустится. Откройте её в современном браузере."),
    QT_TRANSLATE_NOOP("Page", "В этом браузере недоступна графика WebGL (она выключена или не "
                              "поддерживается), и лабораторная работа не может показать своё "
                              "окно. Включите WebGL или откройте её в другом браузере."),
    QT_TRANSLATE_NOOP("Page", "Не удалось загрузить лабораторную работу (%1). Проверьте "
                              "соединение с сервером и обновите страницу."),
    QT_TRANSLATE_NOOP("Page", "Поверните устройство горизонтально: на узком экране лабораторная "
                              "работа помещается только так."),
    // The notice of a new version (app/web/offline.js).
    QT_TRANSLATE_NOOP("Page", "Готова новая версия лабораторной работы."),
    QT_TRANSLATE_NOOP("Page", "Обновить"),
};

// One line for the page's script (and the browser tests) on the console.
void tellPage(const QString& what)
{
    std::printf("leverlab: %s\n", qUtf8Printable(what));
    std::fflush(stdout);
}

// The scale at which 1500 x 800 fills the canvas; the canvas's size is in CSS
// pixels, which is what the platform screen's geometry counts.
qreal canvasScale(const QScreen& screen)
{
    const QRect canvas = screen.handle()->geometry();
    return std::max(0.05, std::min(canvas.width() / qreal(kLayoutWidth),
                                   canvas.height() / qreal(kLayoutHeight)));
}

void applyScale(QScreen& screen)
{
    const qreal scale = canvasScale(screen);
    if (qFuzzyCompare(QHighDpiScaling::factor(&screen), scale))
        return;
    QHighDpiScaling::setScreenFactor(&screen, scale);
}

// The page's window follows the lab's, which in the page is a child of it:
// "Закрыть" closes the lab's window, and the page's closes with it, so the
// lab ends; the lab's caption, new in another language, becomes the page's
// title and its window's (which a screen reader reads).
class PageFollowsLab : public QObject
{
public:
    PageFollowsLab(QWidget& lab, QWidget& page) : QObject(&page), m_lab(lab), m_page(page)
    {
        lab.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_lab)
            return false;
        if (event->type() == QEvent::Hide && m_page.isVisible())
            QTimer::singleShot(0, &m_page, &QWidget::close);
        if (event->type() == QEvent::WindowTitleChange &&
            m_page.windowTitle() != m_lab.windowTitle()) {
            m_page.setWindowTitle(m_lab.windowTitle());
            pageCaption(m_lab.windowTitle().toUtf8().constData());
        }
        return false;
    }

private:
    QWidget& m_lab;
    QWidget& m_page;
};

// Qt's browser platform keeps each window's last picture and composes the
// page from those pictures in every frame, so a window that is shown already
// never needs drawing anew for being shown again. Yet it tells a window it
// has been shown again on every press (the pressed window is raised), and
// the widgets then drew the whole lab and sent all of it to the graphics
// card, twice, on every click. The window takes that notice as drawn:
// widgets still draw what they change, and a change of size or scale still
// draws everything.
class KeepDrawnPicture : public QObject
{
public:
    explicit KeepDrawnPicture(QWindow& window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends a window that is exposed already a paint event for each
        // new notice; accepted, no drawing follows.
        return event->type() == QEvent::Paint && watched == parent() &&
               static_cast<QWindow*>(watched)->isExposed();
    }
};

// A box shown after the handler that asked for it has returned; when it
// closes, the window that had Qt's focus before it has it again, as a
// desktop's window manager gives it back to the window the box stood over (and
// Qt then to the widget that had it there). Qt's wasm platform activates no
// window when one is hidden, and a closed box's window, destroyed while it
// still has the focus, leaves Qt with no focus window at all: the canvas's
// keys, which Qt hands to its focus window, would go nowhere until the next
// press on the lab.
template <typename Show> void showAfterHandler(Show show)
{
    QTimer::singleShot(0, qApp, [show] {
        const QPointer<QWindow> owner = QGuiApplication::focusWindow();
        show();
        if (owner && owner->isVisible() && !QGuiApplication::focusWindow())
            owner->requestActivate();
    });
}

} // namespace

EMSCRIPTEN_BINDINGS(leverlabBrowserPage)
{
    emscripten::function(
        "leverlabPaintNow",
        +[] { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); });
}

void PageMessageBoxes::showMessage(const QString& text)
{
    showAfterHandler([this, text] { m_boxes.showMessage(text); });
}

void PageMessageBoxes::showError(const QString& text)
{
    showAfterHandler([this, text] { m_boxes.showError(text); });
}

void registerEmbeddedFonts()
{
    QStringList families;
    for (const char* file :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
          ":/fonts/LiberationSans-Italic.ttf", ":/fonts/LiberationSans-BoldItalic.ttf",
          ":/fonts/LiberationSerif-BoldItalic.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        families += QFontDatabase::applicationFontFamilies(id);
    }
    // What fontconfig does on a Linux desktop: the metric-compatible fonts
    // stand for the ones the layout names.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    // Hinted as a Linux desktop hints by default (fontconfig's "hintslight"),
    // so that the glyphs get the same pixels; the layout's fonts take the
    // hinting from the application's.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
    families.removeDuplicates();
    tellPage(QStringLiteral("fonts %1").arg(families.join(QLatin1Char(','))));
}

void fitScreenToCanvas()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    applyScale(*screen);
}

void showInPage(QWidget& window)
{
    // The lab's window lies in a frameless window of the page's own, at its
    // top left. Qt 6.4 in a browser finds the window under the pointer by
    // comparing the pointer's CSS pixels with the windows' logical geometry,
    // so at a scale above 1 the outer window reaches as far in logical
    // pixels as the canvas does in CSS pixels; beyond the canvas nothing of
    // it is seen.
    auto* page = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    page->setWindowTitle(window.windowTitle());
    window.setParent(page, Qt::Widget);
    window.move(0, 0);
    auto* following = new PageFollowsLab(window, *page);
    Q_UNUSED(following);

    QScreen* screen = QGuiApplication::primaryScreen();
    const auto fit = [page, screen] {
        applyScale(*screen);
        const QRect canvas = screen->handle()->geometry();
        page->setGeometry(
            QRect(screen->geometry().topLeft(), QSize(std::max(kLayoutWidth, canvas.width()),
                                                      std::max(kLayoutHeight, canvas.height()))));
        // The backing store keeps its logical size through a change of scale;
        // it is made again at the new device-pixel ratio.
        if (QBackingStore* store = page->backingStore())
            store->resize(page->size());
        page->update();
        tellPage(QStringLiteral("fitted %1 %2 at scale %3, device-pixel ratio %4")
                     .arg(canvas.width())
                     .arg(canvas.height())
                     .arg(QHighDpiScaling::factor(screen))
                     .arg(page->devicePixelRatioF()));
    };
    QObject::connect(screen, &QScreen::geometryChanged, page, fit);
    pageCaption(window.windowTitle().toUtf8().constData());
    tellPage(QStringLiteral("caption %1").arg(window.windowTitle()));
    window.show();
    page->show();
    new KeepDrawnPicture(*page->windowHandle());
    // The lab's window centres itself at its first show, which comes with
    // the page's; in the page it stays at the top left.
    window.move(0, 0);
    fit();
    installPageInput();
    pagePaintAfterInput();
    installPageAccessibility();
    // Qt draws in the browser's next animation frame after the first paint.
    QTimer::singleShot(0, page, [] { pageFirstFrame(); });
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] {
        tellPage(QStringLiteral("closed"));
        pageClosed();
    });
}

QString pageLanguageParameter()
{
    using emscripten::val;
    const val search = val::global("location")["search"];
    const val lang =
        val::global("URLSearchParams").new_(search).call<val>("get", std::string("lang"));
    return lang.isString() ? QString::fromStdString(lang.as<std::string>()) : QString();
}

QStringList pageLanguages()
{
    using emscripten::val;
    QStringList out;
    const val navigator = val::global("navigator");
    const val languages = navigator["languages"];
    if (languages.isArray()) {
        const int n = languages["length"].as<int>();
        for (int i = 0; i < n; ++i)
            out << QString::fromStdString(languages[i].as<std::string>());
    } else if (navigator["language"].isString()) {
        out << QString::fromStdString(navigator["language"].as<std::string>());
    }
    return out;
}

} // namespace leverlab
