#include "app/browserPage.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <QBackingStore>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

namespace leverlab {

namespace {

constexpr int kPageWidth = 1500; // [logical px] the client area the layout is drawn for
constexpr int kPageHeight = 800;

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
EM_JS(void, pageClosed, (), {
    if (typeof leverlabClosed === "function")
        leverlabClosed();
});
// clang-format on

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
    return std::max(
        0.05, std::min(canvas.width() / qreal(kPageWidth), canvas.height() / qreal(kPageHeight)));
}

void applyScale(QScreen& screen)
{
    const qreal scale = canvasScale(screen);
    if (qFuzzyCompare(QHighDpiScaling::factor(&screen), scale))
        return;
    QHighDpiScaling::setScreenFactor(&screen, scale);
}

} // namespace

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
    window.setWindowFlag(Qt::FramelessWindowHint);
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto fit = [&window, screen] {
        applyScale(*screen);
        window.setGeometry(QRect(screen->geometry().topLeft(), QSize(kPageWidth, kPageHeight)));
        // The backing store keeps its logical size through a change of scale;
        // it is made again at the new device-pixel ratio.
        if (QBackingStore* store = window.backingStore())
            store->resize(window.size());
        window.update();
        tellPage(QStringLiteral("fitted %1 %2 at scale %3, device-pixel ratio %4")
                     .arg(screen->handle()->geometry().width())
                     .arg(screen->handle()->geometry().height())
                     .arg(QHighDpiScaling::factor(screen))
                     .arg(window.devicePixelRatioF()));
    };
    QObject::connect(screen, &QScreen::geometryChanged, &window, fit);
    pageCaption(window.windowTitle().toUtf8().constData());
    tellPage(QStringLiteral("caption %1").arg(window.windowTitle()));
    window.show();
    fit();
    // Qt draws in the browser's next animation frame after the first paint.
    QTimer::singleShot(0, &window, [] { pageFirstFrame(); });
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] {
        tellPage(QStringLiteral("closed"));
        pageClosed();
    });
}

} // namespace leverlab
