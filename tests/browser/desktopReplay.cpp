// The desktop's side of the lesson in the browser: runs the lesson's steps
// (lesson.json, and every row of the check's table) in the real window,
// offscreen at scale 1, through the window as the mouse and the keyboard
// reach it, and writes what the browser must repeat:
//   replay.json   the steps with the points they were clicked at [window px]
//                 and the verdict the desktop gave each checked row
//   <shot>.png    the window at each step named "shot"
// A step "drag": [FROM, TO] presses the left button on the control FROM,
// carries the pointer in steps to the control TO (or to a window point
// [x, y]) and lets go there.
//   desktopReplay LESSON.json ROWS.json OUTDIR
#include "tests/support/fakes.h"
#include "ui/application.h"
#include "ui/textGrid.h"
#include "ui/widgets.h"
#include "window/labWindow.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>

using namespace leverlab;

namespace {

// Where the pointer rests before a screenshot: a point of the window that no
// control covers, so that nothing shows hovered.
const QPoint kAway(1490, 300);

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "desktopReplay: %s\n", qUtf8Printable(why));
    std::exit(1);
}

QJsonArray readArray(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return QJsonDocument::fromJson(file.readAll()).array();
}

class Replay
{
public:
    Replay(LabWindow& form, testing::RecordingMessageBoxes& boxes, QString out)
        : m_form(form), m_boxes(boxes), m_out(std::move(out))
    {
    }

    void run(const QJsonArray& steps, const QJsonArray& rows)
    {
        for (const QJsonValue& value : steps) {
            const QJsonObject step = value.toObject();
            if (step.contains(QLatin1String("click")))
                click(step[QLatin1String("click")].toString());
            else if (step.contains(QLatin1String("drag")))
                drag(step[QLatin1String("drag")].toArray());
            else if (step.contains(QLatin1String("cell")))
                clickCell(step[QLatin1String("cell")].toArray()[0].toInt(),
                          step[QLatin1String("cell")].toArray()[1].toInt());
            else if (step.contains(QLatin1String("type")))
                type(step[QLatin1String("type")].toString());
            else if (step.contains(QLatin1String("key")))
                key(step[QLatin1String("key")].toString());
            else if (step.contains(QLatin1String("shot")))
                shot(step[QLatin1String("shot")].toString());
            else if (step.contains(QLatin1String("rows")))
                checkRows(rows);
            else
                fail(QStringLiteral("a step of no known kind"));
        }
    }

    void write()
    {
        save(QStringLiteral("replay.json"), QJsonDocument(m_replay));
        // The centre of every named control and of the cells [window px],
        // for the steps the browser takes by itself.
        QJsonObject controls;
        for (const QWidget* control : m_form.findChildren<QWidget*>()) {
            if (!control->objectName().isEmpty())
                controls[control->objectName()] =
                    point(control->mapTo(&m_form, control->rect().center()));
        }
        TextGrid* grid = m_form.findChild<TextGrid*>(QStringLiteral("resultsGrid"));
        for (int row = 0; row < TextGrid::kRows; ++row) {
            for (int col = 0; col < TextGrid::kColumns; ++col) {
                const QRect cell = grid->visualRect(grid->model()->index(row, col));
                controls[QStringLiteral("cell %1 %2").arg(col).arg(row)] =
                    point(grid->viewport()->mapTo(&m_form, cell.center()));
            }
        }
        save(QStringLiteral("controls.json"), QJsonDocument(controls));
    }

private:
    QWindow* window() const { return m_form.windowHandle(); }

    static QJsonArray point(QPoint p) { return QJsonArray{p.x(), p.y()}; }

    void save(const QString& name, const QJsonDocument& document)
    {
        QFile file(m_out + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write %1").arg(file.fileName()));
        file.write(document.toJson());
    }

    // A named key (as the browser's key names go) or one character.
    void key(const QString& name)
    {
        static const QHash<QString, Qt::Key> keys{{QStringLiteral("Tab"), Qt::Key_Tab},
                                                  {QStringLiteral("Enter"), Qt::Key_Return},
                                                  {QStringLiteral("Escape"), Qt::Key_Escape},
                                                  {QStringLiteral("Space"), Qt::Key_Space},
                                                  {QStringLiteral("ArrowLeft"), Qt::Key_Left},
                                                  {QStringLiteral("ArrowRight"), Qt::Key_Right},
                                                  {QStringLiteral("ArrowUp"), Qt::Key_Up},
                                                  {QStringLiteral("ArrowDown"), Qt::Key_Down},
                                                  {QStringLiteral("Home"), Qt::Key_Home},
                                                  {QStringLiteral("End"), Qt::Key_End},
                                                  {QStringLiteral("Delete"), Qt::Key_Delete},
                                                  {QStringLiteral("Backspace"), Qt::Key_Backspace}};
        if (const auto found = keys.constFind(name); found != keys.cend()) {
            QTest::keyClick(window(), *found);
            m_replay.append(QJsonObject{{QStringLiteral("key"), name}});
        } else {
            type(name);
        }
    }

    void clickAt(QPoint at)
    {
        QTest::mouseMove(window(), at);
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
        m_replay.append(QJsonObject{{QStringLiteral("click"), QJsonArray{at.x(), at.y()}}});
    }

    void click(const QString& name)
    {
        auto* control = m_form.findChild<QWidget*>(name);
        if (!control || !control->isVisible())
            fail(QStringLiteral("no control %1 on the screen").arg(name));
        clickAt(control->mapTo(&m_form, control->rect().center()));
    }

    QPoint placeOf(const QJsonValue& where)
    {
        if (where.isArray())
            return {where.toArray()[0].toInt(), where.toArray()[1].toInt()};
        auto* control = m_form.findChild<QWidget*>(where.toString());
        if (!control || !control->isVisible())
            fail(QStringLiteral("no control %1 on the screen").arg(where.toString()));
        return control->mapTo(&m_form, control->rect().center());
    }

    // The steps a hand takes: well beyond the start-drag distance, in ten moves.
    void drag(const QJsonArray& ends)
    {
        const QPoint from = placeOf(ends[0]);
        const QPoint to = placeOf(ends[1]);
        QTest::mouseMove(window(), from);
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        constexpr int kMoves = 10;
        for (int i = 1; i <= kMoves; ++i)
            QTest::mouseMove(window(), from + (to - from) * i / kMoves);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
        m_replay.append(QJsonObject{{QStringLiteral("drag"), QJsonArray{point(from), point(to)}}});
    }

    void clickCell(int col, int row)
    {
        TextGrid* grid = m_form.findChild<TextGrid*>(QStringLiteral("resultsGrid"));
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        clickAt(grid->viewport()->mapTo(&m_form, cell.center()));
    }

    void type(const QString& text)
    {
        for (const QChar c : text) {
            const QString key = c == u'\b' ? QStringLiteral("Backspace") : QString(c);
            if (c == u'\b')
                QTest::keyClick(window(), Qt::Key_Backspace);
            else
                QTest::keyClick(window(), c.toLatin1());
            m_replay.append(QJsonObject{{QStringLiteral("key"), key}});
        }
    }

    void shot(const QString& name)
    {
        QTest::mouseMove(window(), kAway);
        m_replay.append(QJsonObject{{QStringLiteral("away"), QJsonArray{kAway.x(), kAway.y()}}});
        QCoreApplication::processEvents();
        // What the screen shows: the window's backing store as the repaints
        // left it (grab() would paint the whole window afresh).
        const QImage image = m_form.screen()
                                 ->grabWindow(m_form.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (!image.save(QStringLiteral("%1/%2.png").arg(m_out, name)))
            fail(QStringLiteral("cannot write %1.png").arg(name));
        m_replay.append(QJsonObject{{QStringLiteral("shot"), name}});
    }

    // Each row on a lever emptied with "Сброс": its weights hung by clicks,
    // its cells typed into row 1, "Проверить"; the desktop's verdict must be
    // the table's, and the browser's is compared with the desktop's screen.
    void checkRows(const QJsonArray& rows)
    {
        int n = 0;
        for (const QJsonValue& value : rows) {
            const QJsonObject row = value.toObject();
            click(QStringLiteral("resetButton"));
            for (const QString& w :
                 row[QLatin1String("weights")].toString().split(u' ', Qt::SkipEmptyParts)) {
                click(QStringLiteral("stockWeight%1").arg(w.left(1)));
                click(QStringLiteral("holeTarget%1").arg(w.mid(1)));
            }
            const QJsonArray cells = row[QLatin1String("cells")].toArray();
            for (int col = 1; col <= 6; ++col) {
                clickCell(col, 1);
                const QString text = cells[col - 1].toString();
                type(text.isEmpty() ? QStringLiteral("\b") : text);
            }
            click(QStringLiteral("checkRow1Button"));
            const bool correct = row[QLatin1String("correct")].toBool();
            const QString verdict =
                m_form.findChild<TextLabel*>(QStringLiteral("row1Verdict"))->text();
            if (verdict != (correct ? QStringLiteral("Верно!") : QStringLiteral("Неверно!")) ||
                !m_boxes.messages.isEmpty() || !m_boxes.errors.isEmpty())
                fail(QStringLiteral("row \"%1\": the desktop says \"%2\"")
                         .arg(row[QLatin1String("name")].toString(), verdict));
            m_replay.append(QJsonObject{{QStringLiteral("verdict"), verdict},
                                        {QStringLiteral("row"), row[QLatin1String("name")]}});
            shot(QStringLiteral("row-%1").arg(++n, 2, 10, QLatin1Char('0')));
        }
    }

    LabWindow& m_form;
    testing::RecordingMessageBoxes& m_boxes;
    QString m_out;
    QJsonArray m_replay;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        fail(QStringLiteral("usage: desktopReplay LESSON.json ROWS.json OUTDIR"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    applyLook(app);
    testing::FakeSystem system({1500, 800});
    // As in a browser, where no calculator program can be started.
    system.calculator.found = false;
    app.setMessageBoxes(&system.boxes);
    LabWindow form(system.services());
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        fail(QStringLiteral("the window is not active"));
    QDir().mkpath(QString::fromLocal8Bit(argv[3]));
    Replay replay(form, system.boxes, QString::fromLocal8Bit(argv[3]));
    replay.run(readArray(QString::fromLocal8Bit(argv[1])),
               readArray(QString::fromLocal8Bit(argv[2])));
    replay.write();
    return 0;
}
