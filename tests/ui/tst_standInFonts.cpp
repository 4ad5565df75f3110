// The faces that stand in for the layout's font families where the system
// lacks them: the look finds the same face for every style as the system's own
// search did before, and a substitute set for a family comes first.
#include "ui/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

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

} // namespace

class tst_standInFonts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void standInsAreTheFacesFoundBefore();
};

void tst_standInFonts::standInsAreTheFacesFoundBefore()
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

    applyLook(*qApp);

    for (const QString& family : families) {
        const QStringList expected =
            family == substituted ? QStringList{substitute, substitute} : before[family];
        QCOMPARE((QStringList{faceFor(family, false), faceFor(family, true)}), expected);
    }
}

QTEST_MAIN(tst_standInFonts)

#include "tst_standInFonts.moc"
