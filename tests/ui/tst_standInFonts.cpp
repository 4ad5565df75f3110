// The faces that stand in for the layout's font families where the system
// lacks them: the look finds the same face for every style as the system's own
// search did before, and a substitute set for a family comes first; the first
// installed family the font rules name is the one the system's ranking of the
// faces puts first.
#include "platform/standInFamily.h"
#include "ui/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <string_view>

using namespace leverlab;

namespace {

QString faceFor(const QString& family, bool italic)
{
    QFont font(family);
    font.setPixelSize(24);
    font.setItalic(italic);
    return QFontInfo(font).family();
}

bool installed(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QString firstInstalled(const QStringList& families)
{
    const auto first = std::find_if(families.begin(), families.end(), installed);
    return first != families.end() ? *first : QString();
}

} // namespace

class tst_standInFonts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void standInsAreTheFacesFoundBefore();
    void standInsFoundOnTheirThreadAreTheSame();
    void rulesNameTheRankedFirstFamily_data();
    void rulesNameTheRankedFirstFamily();
};

namespace {

// The faces of the layout's families after the look is applied as given are
// the ones the system's own search found before, and a substitute set for a
// family comes first. Each way of applying it runs in a process of its own:
// the look's names stay once given.
void checkFacesAfter(const std::function<void()>& apply)
{
    const QStringList families{QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                               QStringLiteral("MS Sans Serif")};
    for (const QString& family : families)
        if (installed(family))
            QSKIP("the system has the layout's families themselves");
    const QString substituted = QStringLiteral("MS Sans Serif");
    const QString substitute = QStringLiteral("Liberation Serif");
    if (!installed(substitute))
        QSKIP("Liberation Serif is not installed");

    QHash<QString, QStringList> before;
    for (const QString& family : families)
        before[family] = {faceFor(family, false), faceFor(family, true)};
    QVERIFY(before[substituted].first() != substitute);
    QFont::insertSubstitution(substituted, substitute);

    apply();

    for (const QString& family : families) {
        const QStringList expected =
            family == substituted ? QStringList{substitute, substitute} : before[family];
        QCOMPARE((QStringList{faceFor(family, false), faceFor(family, true)}), expected);
    }
}

} // namespace

void tst_standInFonts::standInsAreTheFacesFoundBefore()
{
    checkFacesAfter([] { applyLook(*qApp); });
}

// Found on a thread of their own while the main thread goes on, and named
// when the layout asks for them.
void tst_standInFonts::standInsFoundOnTheirThreadAreTheSame()
{
    checkFacesAfter([] {
        beginLook(*qApp);
        completeLook();
    });
}

// A metric-compatible stand-in, where the system has it, is bound strongly by
// fontconfig's rules and must be told by them; the others are told where the
// first installed family they name covers the user's language.
void tst_standInFonts::rulesNameTheRankedFirstFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("metricStandIn");
    QTest::addRow("Arial") << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
    QTest::addRow("Times New Roman")
        << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
    QTest::addRow("Courier New, monospaced")
        << QStringLiteral("Courier New") << QStringLiteral("Liberation Mono");
    QTest::addRow("MS Sans Serif, the generic family's list")
        << QStringLiteral("MS Sans Serif") << QString();
    QTest::addRow("Helvetica, a printer's family") << QStringLiteral("Helvetica") << QString();
    QTest::addRow("no family the rules know")
        << QStringLiteral("Leverlab Unknown Face") << QString();
}

void tst_standInFonts::rulesNameTheRankedFirstFamily()
{
    QFETCH(QString, family);
    QFETCH(QString, metricStandIn);
    if (installed(family))
        QSKIP("the system has the family itself");
    const QString ruled =
        QString::fromStdString(standInFamily(family.toStdString(), [](std::string_view name) {
            return installed(QString::fromUtf8(name.data(), qsizetype(name.size())));
        }));
#ifdef Q_OS_LINUX
    if (!metricStandIn.isEmpty() && installed(metricStandIn))
        QCOMPARE(ruled, metricStandIn);
#endif
    if (ruled.isEmpty())
        QSKIP("the rules do not tell the stand-in; the look asks the ranking");

    const QStringList ranked =
        QGuiApplicationPrivate::platformIntegration()->fontDatabase()->fallbacksForFamily(
            family, QFont::StyleNormal, QFont::AnyStyle, QChar::Script_Common);
    QCOMPARE(ruled, firstInstalled(ranked));
}

QTEST_MAIN(tst_standInFonts)

#include "tst_standInFonts.moc"
