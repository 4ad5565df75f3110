// The fit of one language's texts into the fixed layout: renders every page,
// and every text the program shows there at run time (the status both ways,
// both verdicts, the table's headings, the calculator's title and messages),
// offscreen at scale 1, and lists each text that does not fit the rectangle
// its control has in the layout. Writes a picture of each page with every
// such control framed in red.
//   translationFit CODE OUTDIR     exit status 1 where anything does not fit
#include "pages/layoutTables.h"
#include "pages/titlePicture.h"
#include "tests/support/fakes.h"
#include "tests/support/windowControls.h"
#include "ui/application.h"
#include "ui/calculatorPanel.h"
#include "ui/language.h"
#include "ui/languageChooser.h"
#include "ui/textGrid.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <set>

using namespace leverlab;

namespace {

// Room a button's frame and a check box's mark leave around the caption [px].
constexpr int kButtonPadding = 4;

struct Misfit
{
    QString control;
    QString text;
    QSize needs;
    QRect place; // in the window [px]
};

class FitCheck
{
public:
    FitCheck(LabWindow& form, QString out, QString code)
        : m_form(form), m_out(std::move(out)), m_code(std::move(code))
    {
    }

    // Checks every control of the layout with a text as the window shows it
    // now, and the texts given besides, then writes the page's picture.
    void page(const QString& name, const QList<Misfit>& besides = {})
    {
        QList<Misfit> found = besides;
        for (const LayoutTable& table : {windowLayout(), titlePageLayout(), procedurePageLayout(),
                                         experimentPageLayout(), resultsGroupLayout()}) {
            for (const ControlSpec& entry : table)
                check(entry, found);
        }
        if (name == QLatin1String("title")) {
            checkChooser(found);
            checkTitlePicture(found);
        }
        if (name == QLatin1String("experiment"))
            checkHeadings(found);
        QCoreApplication::processEvents();
        QImage shot = m_form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter p(&shot);
        p.setPen(QPen(Qt::red, 2));
        for (const Misfit& m : found) {
            p.drawRect(m.place.adjusted(-1, -1, 0, 0));
            const QString key = m.control + QLatin1Char('\n') + m.text;
            if (m_reported.insert(key).second) {
                std::printf("%s: %s: \"%s\" needs %d x %d px, its place is %d x %d\n",
                            qUtf8Printable(name), qUtf8Printable(m.control),
                            qUtf8Printable(QString(m.text).replace(QLatin1String("\r\n"),
                                                                   QLatin1String("\\n"))),
                            m.needs.width(), m.needs.height(), m.place.width(), m.place.height());
            }
        }
        p.end();
        shot.save(QStringLiteral("%1/%2-%3.png").arg(m_out, m_code, name));
    }

    bool allFit() const { return m_reported.empty(); }

    // The calculator's title and a message in its display.
    QList<Misfit> calculatorTexts(const CalculatorPanel& panel) const
    {
        QList<Misfit> found;
        QFont title(QStringLiteral("Arial"));
        title.setPixelSize(16);
        title.setBold(true);
        // Left of the close button, which takes 29 px at the right.
        const int titleRoom = CalculatorPanel::kWidth - 8 - 29;
        fits(QStringLiteral("calculatorPanel (title)"), panel.accessibleName(), title,
             QRect(panel.mapTo(&m_form, QPoint(8, 0)), QSize(titleRoom, 28)), found);
        QFont message(QStringLiteral("Arial"));
        message.setPixelSize(16);
        const CalculatorDisplay* display = panel.display();
        fits(QStringLiteral("calculatorDisplay"), display->shown(), message,
             QRect(display->mapTo(&m_form, QPoint(8, 4)), display->size() - QSize(16, 8)), found);
        return found;
    }

private:
    // One line a text, each within the width, all within the height.
    void fits(const QString& control, const QString& text, const QFont& font, QRect place,
              QList<Misfit>& found, bool wordWrap = false) const
    {
        const QFontMetrics fm(font);
        const QStringList lines = layoutLines(text, font, place.width(), wordWrap);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        const QSize needs(widest, int(lines.size()) * fm.height());
        if (needs.width() > place.width() || needs.height() > place.height())
            found.append({control, text, needs, place});
    }

    // The control's rectangle in the layout. A label sized to its text
    // (one line) has the room its line has: up to the next control to its
    // right that its line would run into, else to its parent's edge; a
    // control it lies on (the scene's picture) is its background.
    QRect placeOf(const QWidget* w, const ControlSpec& entry) const
    {
        QRect own(entry.left, entry.top, entry.width, entry.height);
        if (entry.kind == ControlKind::Label && entry.autoSize) {
            int right = w->parentWidget()->width();
            for (const QObject* o : w->parentWidget()->children()) {
                const auto* s = qobject_cast<const QWidget*>(o);
                if (!s || s == w || !s->isVisibleTo(&m_form) || s->geometry().contains(own))
                    continue;
                const QRect g = s->geometry();
                if (g.left() >= own.left() && g.top() < own.bottom() && g.bottom() > own.top())
                    right = std::min(right, g.left());
            }
            own.setRight(std::max(own.right(), right - 1));
        }
        return {w->parentWidget()->mapTo(&m_form, own.topLeft()), own.size()};
    }

    void check(const ControlSpec& entry, QList<Misfit>& found) const
    {
        if (!entry.text)
            return;
        const QString name = QString::fromLatin1(entry.name);
        const QWidget* w = m_form.findChild<QWidget*>(name);
        if (!w || !w->isVisibleTo(&m_form))
            return;
        const QRect place = placeOf(w, entry);
        if (const auto* label = qobject_cast<const TextLabel*>(w)) {
            fits(name, label->text(), label->font(), place, found, label->wordWrap());
        } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
            // The mark and the caption side by side, in the width.
            if (box->sizeHint().width() > entry.width)
                found.append({name, box->text(), box->sizeHint(), place});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            // One line in the width within the frame; the style keeps its height.
            const int needs = QFontMetrics(button->font()).horizontalAdvance(button->text());
            if (needs > entry.width - 2 * kButtonPadding)
                found.append({name, button->text(), QSize(needs, entry.height), place});
        }
    }

    void checkHeadings(QList<Misfit>& found) const
    {
        TextGrid* grid = named::resultsGrid(m_form);
        for (int row = 0; row < TextGrid::kRows; ++row) {
            for (int col = 0; col < TextGrid::kColumns; ++col) {
                if (row != 0 && col != 0)
                    continue;
                const QRect cell = grid->visualRect(grid->model()->index(row, col));
                fits(QStringLiteral("resultsGrid cell %1 %2").arg(col).arg(row),
                     grid->cell(col, row), grid->font(),
                     QRect(grid->viewport()->mapTo(&m_form, cell.topLeft()), cell.size())
                         .adjusted(2, 0, -2, 0),
                     found);
            }
        }
    }

    // The title's lines, drawn into the picture at the Russian picture's size.
    void checkTitlePicture(QList<Misfit>& found) const
    {
        if (currentLanguage() == QLatin1String(kOwnLanguage))
            return;
        const int widest = titleTextWidth(titlePictureText());
        const QWidget* picture = named::titlePicture(m_form);
        if (widest > kTitlePictureWidth - 4)
            found.append({QStringLiteral("titlePicture"), titlePictureText(),
                          QSize(widest, kTitlePictureHeight),
                          QRect(picture->mapTo(&m_form, QPoint()), picture->size())});
    }

    void checkChooser(QList<Misfit>& found) const
    {
        const QWidget* chooser = named::languageChooser(m_form);
        if (chooser->sizeHint().width() > chooser->width())
            found.append({QStringLiteral("languageChooser"), QString(), chooser->sizeHint(),
                          QRect(chooser->mapTo(&m_form, QPoint()), chooser->size())});
    }

    LabWindow& m_form;
    QString m_out;
    QString m_code;
    std::set<QString> m_reported;
};

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "translationFit: %s\n", qUtf8Printable(why));
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        fail(QStringLiteral("usage: translationFit CODE OUTDIR"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    applyLook(app);
    const QString code = QString::fromLocal8Bit(argv[1]);
    if (!setLanguage(code))
        fail(QStringLiteral("no language %1; there are %2")
                 .arg(code, availableLanguages().join(QStringLiteral(", "))));
    testing::FakeSystem system({1500, 800});
    system.calculator.found = false;
    app.setMessageBoxes(&system.boxes);
    LabWindow form(system.services());
    form.show();
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    FitCheck check(form, out, code);

    check.page(QStringLiteral("title"));
    form.showPage(LabWindow::Page::Procedure);
    check.page(QStringLiteral("procedure"));

    // The lever tilted (the status "not balanced"), then balanced, both
    // verdicts shown.
    form.showPage(LabWindow::Page::Experiment);
    form.experiment().lever().pickUp(2);
    form.experiment().lever().hang(Hole::L3);
    check.page(QStringLiteral("experiment-tilted"));
    form.experiment().lever().pickUp(3);
    form.experiment().lever().hang(Hole::P2);
    named::armsCheckBox(form)->setChecked(true);
    const QStringList right{"2", "0,3", "3", "0,2", "0,6", "0,6"};
    const QStringList wrong{"2", "0,3", "3", "0,2", "0,6", "0,7"};
    for (int col = 1; col <= 6; ++col) {
        named::resultsGrid(form)->setCell(col, 1, right[col - 1]);
        named::resultsGrid(form)->setCell(col, 2, wrong[col - 1]);
    }
    form.experiment().checkRow(1);
    form.experiment().checkRow(2);
    check.page(QStringLiteral("experiment"));

    // The calculator with each of its messages.
    form.launchCalculator();
    CalculatorPanel* panel = named::calculatorPanel(form);
    if (!panel)
        fail(QStringLiteral("the lab's own calculator did not open"));
    const auto press = [panel](std::initializer_list<CalculatorKey> keys) {
        for (CalculatorKey k : keys)
            panel->keyButton(k)->click();
    };
    press({CalculatorKey::Digit1, CalculatorKey::Divide, CalculatorKey::Digit0,
           CalculatorKey::Equals});
    check.page(QStringLiteral("calculator-division-by-zero"), check.calculatorTexts(*panel));
    press({CalculatorKey::Clear});
    for (int i = 0; i < 12; ++i)
        press({CalculatorKey::Digit9});
    press({CalculatorKey::Multiply, CalculatorKey::Digit9, CalculatorKey::Equals});
    check.page(QStringLiteral("calculator-too-large"), check.calculatorTexts(*panel));

    if (!check.allFit()) {
        std::printf("pictures: %s/%s-*.png\n", qUtf8Printable(out), qUtf8Printable(code));
        return 1;
    }
    return 0;
}
