/*
 * Compares the title rectangle that GroupTitleStyle computes with the width of the text and with
 * the rectangle of its base style. Each data row sets a title, weight and alignment on a box that
 * is not shown; the style is asked directly through a hand-filled option, so nothing has to be
 * painted.
 */
#include "testregistry.h"
#include "widgets/grouptitlestyle.h"

#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QtTest>

// A group box title is as wide as its text is drawn, whatever its language, weight and
// alignment: the plain style clipped the last letters of "Encodereingangseinstellungen
// (aktiviert)".
class TestGroupTitleStyle : public QObject
{
    Q_OBJECT
private slots:
    void titleIsAsWideAsItsText_data();
    void titleIsAsWideAsItsText();
};

void TestGroupTitleStyle::titleIsAsWideAsItsText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    const QString german = QStringLiteral("Encodereingangseinstellungen (aktiviert)");
    QTest::newRow("bold, left") << german << true << int(Qt::AlignLeft);
    QTest::newRow("normal, left") << QStringLiteral("Einstellungen Encodereingang 1/2") << false
                                  << int(Qt::AlignLeft);
    QTest::newRow("bold, centred") << german << true << int(Qt::AlignHCenter);
    QTest::newRow("bold, right") << german << true << int(Qt::AlignRight);
}

void TestGroupTitleStyle::titleIsAsWideAsItsText()
{
    QFETCH(QString, title);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    GroupTitleStyle style;
    QGroupBox box(title);
    // setStyle() does not take ownership, so the style is declared before the box and outlives it.
    box.setStyle(&style);
    QFont font = box.font();
    font.setBold(bold);
    box.setFont(font);
    box.setAlignment(Qt::Alignment(alignment));
    box.resize(600, 100);
    // QGroupBox's own initStyleOption() is protected, so the fields that place the title are
    // filled in here.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label
        = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    QVERIFY2(label.width() >= box.fontMetrics().horizontalAdvance(title),
             qPrintable(QString::number(label.width())));
    // The same option goes to the base style, so any difference comes from GroupTitleStyle alone.
    // Centred titles may differ by one pixel because QRect::center() rounds to whole pixels: a
    // span of 0 to 99 has its centre at 49, one of -1 to 101 at 50.
    const QRect plain = style.baseStyle()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, &box);
    // The title keeps its place: it grows away from the side it is aligned to.
    if (alignment == Qt::AlignLeft)
        QCOMPARE(label.left(), plain.left());
    else if (alignment == Qt::AlignRight)
        QCOMPARE(label.right(), plain.right());
    else
        QVERIFY(qAbs(label.center().x() - plain.center().x()) <= 1);
}

VAROLAN_TEST(TestGroupTitleStyle)
#include "tst_grouptitlestyle.moc"
