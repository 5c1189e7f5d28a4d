#include "testregistry.h"
#include "widgets/wrappinglabel.h"

#include <QtTest>

// A wrapping label prefers its text on one line and needs no more than its widest word: a
// plain word-wrapping label prefers to break a short text.
class TestWrappingLabel : public QObject
{
    Q_OBJECT
private slots:
    void prefersOneLineAndNeedsOneWord();
};

void TestWrappingLabel::prefersOneLineAndNeedsOneWord()
{
    WrappingLabel label;
    label.setText(QStringLiteral("Geschwindigkeit von [cm/s]"));
    const QFontMetrics metrics = label.fontMetrics();
    QVERIFY(label.sizeHint().width() >= metrics.horizontalAdvance(label.text()));
    QCOMPARE(label.sizeHint().height(), label.heightForWidth(label.sizeHint().width()));
    QVERIFY(label.minimumSizeHint().width()
            < metrics.horizontalAdvance(QStringLiteral("Geschwindigkeit von")));
    QVERIFY(label.heightForWidth(label.minimumSizeHint().width()) > label.sizeHint().height());
}

VAROLAN_TEST(TestWrappingLabel)
#include "tst_wrappinglabel.moc"
