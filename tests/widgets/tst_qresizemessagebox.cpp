/*
 * Measures QResizeMessageBox against a plain QMessageBox with the same content: a box naturally
 * narrower than 400 pixels gets a minimum width of 1.25 times its natural width, a wider one gets
 * none. The baseline is taken at run time by plainBoxWidth, so the expected numbers follow the
 * font and style in use. A last test installs a small translator and follows the text of the
 * details button from before the box is shown through two clicks.
 */
#include "testregistry.h"
#include "waituntil.h"
#include "widgets/qresizemessagebox.h"

#include <QAbstractButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

namespace {
// Speaks German for the details button only.
class DetailsTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other classes fall
        // back to their source text.
        if (qstrcmp(context, "QResizeMessageBox") != 0)
            return QString();
        if (qstrcmp(sourceText, "Show Details...") == 0)
            return QStringLiteral("Details zeigen");
        if (qstrcmp(sourceText, "Hide Details...") == 0)
            return QStringLiteral("Details verbergen");
        return QString();
    }
    // The base class counts as empty while no catalogue is loaded, and Qt does not treat an empty
    // translator as successfully installed.
    bool isEmpty() const override { return false; }
};

// The width QMessageBox itself gives a box with this text.
int plainBoxWidth(const QString &text, const QString &details = QString())
{
    QMessageBox plain;
    plain.setText(text);
    plain.setDetailedText(details);
    // The box has to be shown before it is measured, because QMessageBox settles its size for the
    // text when it is shown.
    plain.show();
    const int width = plain.width();
    plain.hide();
    return width;
}

QAbstractButton *detailsButtonOf(QMessageBox &box)
{
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            return button;
    }
    // Null means that the box has no button with the action role, which the wide box test uses to
    // show that no details button exists.
    return nullptr;
}
} // namespace

class TestQResizeMessageBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void narrowBoxesKeepAWiderMinimum();
    void wideBoxesGetNoMinimum();
    void detailsButtonSpeaksTheCatalogue();
};

void TestQResizeMessageBox::narrowBoxesKeepAWiderMinimum()
{
    const QString text = QStringLiteral("Short");
    const QString details = QStringLiteral("line\nline\nline");
    const int natural = plainBoxWidth(text, details);
    // Guards the premise of the test: with a font that makes the plain box 400 pixels or wider the
    // minimum is not expected, and the message then prints the measured width.
    QVERIFY2(natural < 400, qPrintable(QString::number(natural)));

    QResizeMessageBox box;
    box.setText(text);
    box.setDetailedText(details);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int minimum = box.minimumWidth();
    // The product is cut to whole pixels: a natural width of 301 gives 376.25 and so a minimum of
    // 376.
    QCOMPARE(minimum, int(natural * 1.25));
    QVERIFY(box.isSizeGripEnabled());
    // Later layout passes keep the minimum, and the box can grow in both directions.
    box.setText(QStringLiteral("S"));
    // A new text only posts a layout request, so the events must run before the minimum is read
    // again.
    QApplication::processEvents();
    QCOMPARE(box.minimumWidth(), minimum);
    QCOMPARE(box.maximumWidth(), 16777215);
    QCOMPARE(box.maximumHeight(), 16777215);
    box.resize(900, 700);
    // The window system may apply the new size later, hence the retries up to a limit.
    QTRY_COMPARE_WITH_TIMEOUT(box.width(), 900, HangGuardMs);
    QCOMPARE(box.findChild<QTextEdit *>()->maximumHeight(), 16777215);
}

void TestQResizeMessageBox::wideBoxesGetNoMinimum()
{
    const QString text = QString(QStringLiteral("A rather long line of text. ")).repeated(8);
    QVERIFY(plainBoxWidth(text) >= 400);
    QResizeMessageBox box;
    box.setText(text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.minimumWidth(), 0);
    QVERIFY(!detailsButtonOf(box));
}

void TestQResizeMessageBox::detailsButtonSpeaksTheCatalogue()
{
    DetailsTranslator german;
    QCoreApplication::installTranslator(&german);
    QResizeMessageBox box;
    box.setText(QStringLiteral("Incomplete areas"));
    box.setDetailedText(QStringLiteral("Area 1\nArea 2"));
    QAbstractButton *details = detailsButtonOf(box);
    QVERIFY(details);
    // The translator is already installed, yet the button still has its source text; the German
    // text is expected once the box is shown.
    QCOMPARE(details->text(), QStringLiteral("Show Details..."));
    box.show();
    QCOMPARE(details->text(), QStringLiteral("Details zeigen"));
    details->click();
    QCOMPARE(details->text(), QStringLiteral("Details verbergen"));
    details->click();
    QCOMPARE(details->text(), QStringLiteral("Details zeigen"));
    QCoreApplication::removeTranslator(&german);
}

VAROLAN_TEST(TestQResizeMessageBox)
#include "tst_qresizemessagebox.moc"
