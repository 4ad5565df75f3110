#include "pages/scene.h"

#include "ui/colour.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

namespace leverlab {

namespace {

using namespace colours;

struct Pt
{
    int x;
    int y;
};

constexpr Pt kLeverAt{70, 70};
// Shadows of the stock weights stockWeight(4), stockWeight(3), stockWeight(2), stockWeight(1),
// drawn in this order.
constexpr Pt kShadowsAt[] = {{590, 422}, {520, 422}, {450, 422}, {380, 422}};

// A string runs 20 px straight down from the centre of its hole in the lever
// picture into the hook of the hanging weight.
struct StringRow
{
    Hole hole;
    int x;
    int y1[3]; // top end on the level lever, left down, right down
};
constexpr int kStringLength = 20;
constexpr int kStringPenWidth = 3;
constexpr StringRow kStrings[] = {
    {Hole::L4, 80, {123, 163, 83}},   {Hole::L3, 140, {123, 153, 93}},
    {Hole::L2, 200, {123, 143, 103}}, {Hole::L1, 260, {123, 133, 113}},
    {Hole::P1, 380, {123, 113, 133}}, {Hole::P2, 440, {123, 103, 143}},
    {Hole::P3, 500, {123, 93, 153}},  {Hole::P4, 560, {123, 83, 163}},
};

// The table follows the tilt of the lever pictures: 123 on the level lever,
// 10 px per hole lower on the side that is down, higher on the other side.
constexpr bool stringsFollowTheTilt()
{
    for (const StringRow& r : kStrings) {
        const int k = holeNumber(r.hole);
        const int leftDownShift = isLeft(r.hole) ? 10 * k : -10 * k;
        if (r.y1[0] != 123 || r.y1[1] != 123 + leftDownShift || r.y1[2] != 123 - leftDownShift)
            return false;
    }
    return true;
}
static_assert(stringsFollowTheTilt());

// An arm: a double arrow from the axis through the fulcrum to its hole, with
// a head of two strokes at each end, and its label 10 px above the shaft.
struct ArmRow
{
    Hole hole;
    QRgb pen;
    Pt axisEnd;
    Pt holeEnd;
    Pt axisHead[3]; // first point, the axis end, last point
    Pt holeHead[3]; // first point, the hole end, last point
    Pt label;       // top-left corner of the label's cell
};
constexpr int kArmPenWidth = 2;
constexpr ArmRow kArms[] = {
    {Hole::L1,
     kGreen,
     {320, 80},
     {260, 80},
     {{315, 75}, {320, 80}, {315, 85}},
     {{265, 75}, {260, 80}, {265, 85}},
     {238, 70}},
    {Hole::L2,
     kBlue,
     {320, 60},
     {201, 60},
     {{315, 55}, {320, 60}, {315, 65}},
     {{206, 55}, {201, 60}, {206, 65}},
     {179, 50}},
    {Hole::L3,
     kGray,
     {320, 40},
     {142, 40},
     {{315, 35}, {320, 40}, {315, 45}},
     {{147, 35}, {142, 40}, {147, 45}},
     {120, 30}},
    {Hole::L4,
     kMaroon,
     {320, 20},
     {80, 20},
     {{315, 15}, {320, 20}, {315, 25}},
     {{85, 15}, {80, 20}, {85, 25}},
     {58, 10}},
    {Hole::P1,
     kRed,
     {322, 80},
     {380, 80},
     {{327, 75}, {322, 80}, {327, 85}},
     {{375, 75}, {380, 80}, {375, 85}},
     {384, 70}},
    {Hole::P2,
     kNavy,
     {322, 60},
     {440, 60},
     {{327, 55}, {322, 60}, {327, 65}},
     {{435, 55}, {440, 60}, {435, 65}},
     {444, 50}},
    {Hole::P3,
     kBlue,
     {322, 40},
     {500, 40},
     {{327, 35}, {322, 40}, {327, 45}},
     {{495, 35}, {500, 40}, {495, 45}},
     {504, 30}},
    {Hole::P4,
     kGreen,
     {322, 20},
     {560, 20},
     {{327, 15}, {322, 20}, {327, 25}},
     {{555, 15}, {560, 20}, {555, 25}},
     {564, 10}},
};

constexpr bool sameSpot(Pt a, Pt b)
{
    return a.x == b.x && a.y == b.y;
}

// Shaft of hole k at y = 100 - 20 k; heads 5 px back along the shaft and 5 px
// to either side; labels 10 px above the shaft, 22 px left of the hole end on
// the left side and 4 px right of it on the right side.
constexpr bool armsFollowTheirRules()
{
    for (const ArmRow& a : kArms) {
        const int y = 100 - 20 * holeNumber(a.hole);
        const int inward = isLeft(a.hole) ? 1 : -1; // from the hole end towards the axis
        if (a.axisEnd.y != y || a.holeEnd.y != y || a.axisEnd.x != (isLeft(a.hole) ? 320 : 322))
            return false;
        if (!sameSpot(a.axisHead[0], {a.axisEnd.x - 5 * inward, y - 5}) ||
            !sameSpot(a.axisHead[1], a.axisEnd) ||
            !sameSpot(a.axisHead[2], {a.axisEnd.x - 5 * inward, y + 5}))
            return false;
        if (!sameSpot(a.holeHead[0], {a.holeEnd.x + 5 * inward, y - 5}) ||
            !sameSpot(a.holeHead[1], a.holeEnd) ||
            !sameSpot(a.holeHead[2], {a.holeEnd.x + 5 * inward, y + 5}))
            return false;
        if (!sameSpot(a.label, {isLeft(a.hole) ? a.holeEnd.x - 22 : a.holeEnd.x + 4, y - 10}))
            return false;
    }
    return true;
}
static_assert(armsFollowTheirRules());

// The axis through the fulcrum, above the lever.
constexpr Pt kAxisFrom{320, 0};
constexpr Pt kAxisTo{320, 100};

QPoint at(Pt p)
{
    return {p.x, p.y};
}

QPen pen(QRgb colour, int width)
{
    return QPen(QColor(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// A straight up-down or left-right line drawn unsmoothed with a square-capped
// pen of `width` covers exactly the pixels of the width x width squares
// centred on its points (their top-left pixel `width / 2` up and to the left).
// Filling that rectangle paints the same pixels without the stroker.
void axisLine(QPainter& p, Pt from, Pt to, int width, QRgb colour)
{
    Q_ASSERT(from.x == to.x || from.y == to.y);
    const int left = std::min(from.x, to.x) - width / 2;
    const int top = std::min(from.y, to.y) - width / 2;
    p.fillRect(QRect(left, top, std::abs(to.x - from.x) + width, std::abs(to.y - from.y) + width),
               QColor(colour));
}

// Arial bold italic 12 pt (16 px at 96 dpi), drawn without smoothing.
QFont labelFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The labels "L1" ... "L8" as drawn on the scene: the white cell (the text's
// advance by the font's height) with the green text written in it, the text's
// top-left corner at the cell's. Where the italic leaves the cell, the
// picture is transparent except for the text itself.
struct ArmLabel
{
    QImage picture;
    QPoint cellAt; // the cell's top-left corner in the picture
};
constexpr int kLabelCount = std::size(kArms);

ArmLabel makeArmLabel(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    const QRect cell(0, 0, fm.horizontalAdvance(text), fm.height());
    // Written on white as on the scene, then the ink is picked out.
    const int margin = fm.height();
    QImage written(cell.width() + 2 * margin, cell.height() + 2 * margin, QImage::Format_RGB32);
    written.fill(kWhite);
    {
        QPainter p(&written);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(QColor(kGreen));
        p.drawText(margin, margin + fm.ascent(), text);
    }
    QRect bounds = cell.translated(margin, margin);
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            if (written.pixel(x, y) != kWhite)
                bounds |= QRect(x, y, 1, 1);
    Q_ASSERT(written.rect().adjusted(1, 1, -1, -1).contains(bounds));

    ArmLabel label{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied),
                   QPoint(margin, margin) - bounds.topLeft()};
    const QRect cellInPicture = cell.translated(label.cellAt);
    for (int y = 0; y < bounds.height(); ++y)
        for (int x = 0; x < bounds.width(); ++x) {
            const QRgb px = written.pixel(bounds.left() + x, bounds.top() + y);
            const bool shown = px != kWhite || cellInPicture.contains(x, y);
            label.picture.setPixel(x, y, shown ? px : 0);
        }
    return label;
}

// Made at the first scene with arms, so that the start-up does not load the font.
const ArmLabel& armLabel(int number)
{
    static const auto labels = [] {
        std::array<ArmLabel, kLabelCount> made;
        const QFont font = labelFont();
        for (int i = 0; i < kLabelCount; ++i)
            made[i] = makeArmLabel(font, QStringLiteral("L") + QString::number(i + 1));
        return made;
    }();
    Q_ASSERT(number >= 1 && number <= kLabelCount);
    return labels[number - 1];
}

} // namespace

QString holeName(Hole h)
{
    return QLatin1Char(isLeft(h) ? 'L' : 'P') + QString::number(holeNumber(h));
}

QString spokenHoleName(Hole h)
{
    return (isLeft(h) ? QCoreApplication::translate("Scene", "L%1")
                      : QCoreApplication::translate("Scene", "P%1"))
        .arg(holeNumber(h));
}

QString describeScene(const LeverState& s, bool showArms)
{
    QString text = s.balance == Balance::Level
                       ? QCoreApplication::translate("Scene", "Рычаг в равновесии.")
                   : s.balance == Balance::LeftDown
                       ? QCoreApplication::translate("Scene", "Рычаг опущен влево.")
                       : QCoreApplication::translate("Scene", "Рычаг опущен вправо.");
    if (allHolesEmpty(s))
        return text + QCoreApplication::translate("Scene", " Гирь на рычаге нет.");

    constexpr Hole kLeftToRight[] = {Hole::L4, Hole::L3, Hole::L2, Hole::L1,
                                     Hole::P1, Hole::P2, Hole::P3, Hole::P4};
    QStringList weights;
    for (Hole h : kLeftToRight) {
        if (const int w = weightAt(s, h))
            weights << QCoreApplication::translate("Scene", "в отверстии %1 гиря %2 Н")
                           .arg(spokenHoleName(h))
                           .arg(w);
    }
    text += QCoreApplication::translate("Scene", " Висят: ") + weights.join(QStringLiteral(", ")) +
            QLatin1Char('.');
    if (!showArms)
        return text;

    // Numbered in the order the scene labels them.
    QStringList arms;
    for (const ArmRow& a : kArms) {
        if (weightAt(s, a.hole) != 0)
            arms << QCoreApplication::translate("Scene", "L%1 до отверстия %2")
                        .arg(arms.size() + 1)
                        .arg(spokenHoleName(a.hole));
    }
    return text + QCoreApplication::translate("Scene", " Показаны плечи: ") +
           arms.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void renderScene(QImage& scene, const LeverState& s, bool showArms, const QImage& lever,
                 const QImage& shadow)
{
    Q_ASSERT(s.balance >= Balance::Level && s.balance <= Balance::RightDown);
    QPainter p(&scene);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);

    p.fillRect(scene.rect(), QColor(kWhite));
    for (Pt place : kShadowsAt)
        p.drawImage(at(place), shadow);

    p.drawImage(at(kLeverAt), lever);
    for (const StringRow& r : kStrings) {
        if (weightAt(s, r.hole) == 0)
            continue;
        const int y1 = r.y1[static_cast<int>(s.balance)];
        axisLine(p, {r.x, y1}, {r.x, y1 + kStringLength}, kStringPenWidth, kBlack);
    }

    if (!showArms || allHolesEmpty(s))
        return;

    axisLine(p, kAxisFrom, kAxisTo, kArmPenWidth, kSilver);
    // The arms are labelled L1, L2, ... from left to right as they are drawn.
    int armLabelNumber = 0;

    for (const ArmRow& a : kArms) {
        if (weightAt(s, a.hole) == 0)
            continue;
        ++armLabelNumber;
        axisLine(p, a.axisEnd, a.holeEnd, kArmPenWidth, a.pen);
        p.setPen(pen(a.pen, kArmPenWidth));
        for (const Pt* head : {a.axisHead, a.holeHead}) {
            p.drawLine(at(head[0]), at(head[1]));
            p.drawLine(at(head[1]), at(head[2]));
        }
        const ArmLabel& label = armLabel(armLabelNumber);
        p.drawImage(at(a.label) - label.cellAt, label.picture);
    }
}

} // namespace leverlab
