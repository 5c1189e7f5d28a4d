/*
 * Drives the monitor's input and output panel through its setters and looks at the result from
 * outside, finding child widgets by object name. Helpers turn a widget into something easy to
 * compare: a label's text, whether it is shown, or a lamp's caption and colour as one string. The
 * tests cover read-outs, lamps that share an output, contamination pictures and profile flags,
 * then the return to a neutral state by clear() and by a language change. Renaming a child widget
 * in the panel breaks these look-ups.
 */
#include "monitor/inputoutputwidget.h"
#include "testregistry.h"

#include <QJsonObject>
#include <QLabel>
#include <QtTest>

namespace {
// Returns null when no label has this name. Most callers use the result directly, so the name has
// to exist.
QLabel *ioLabel(const InputOutputWidget &panel, const char *name)
{
    return panel.findChild<QLabel *>(QLatin1String(name));
}

bool ioShown(const InputOutputWidget &panel, const char *name)
{
    const QWidget *widget = panel.findChild<QWidget *>(QLatin1String(name));
    // Asks whether the widget would be visible with the panel on screen, so hidden parents in
    // between count too. A name that is not found reads as not shown.
    return widget && widget->isVisibleTo(&panel);
}

// A lamp as the caption it carries and the colour of its base picture (0 red, 1 green, 2 gray).
QString ioLamp(const InputOutputWidget &panel, const char *name)
{
    const QLabel *lamp = ioLabel(panel, name);
    if (lamp->pixmap(Qt::ReturnByValue).isNull())
        return QStringLiteral("none");
    // The lampColour property is the index into this array, so it must stay within 0 to 2.
    static const char *const colours[] = { "red", "green", "gray" };
    return lamp->accessibleName() + QLatin1Char(' ')
            + QLatin1String(colours[lamp->property("lampColour").toInt()]);
}
} // namespace

// The monitor's lamp and read-out row: setter effects, lamp captions, the contamination
// pictures, the profile flags, the neutral state and a change of language.
class TestInputOutputWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readOuts();
    void lampsFollowTheLayout();
    void contaminationPictures_data();
    void contaminationPictures();
    void profileFlags();
    void clearRestoresTheNeutralState();
    void languageChangeRetitlesAndBlanks();
};

void TestInputOutputWidget::readOuts()
{
    InputOutputWidget panel;
    panel.show();
    // The number is shown in hexadecimal: 177 is B1 and 65 is 41. 64, just below, shows "--"
    // instead of 40.
    panel.setErrorNumber(177);
    QCOMPARE(ioLabel(panel, "errorNumber")->text(), QStringLiteral("B1"));
    QVERIFY(ioShown(panel, "errorNumberWidget"));
    panel.setErrorNumber(64);
    QCOMPARE(ioLabel(panel, "errorNumber")->text(), QStringLiteral("--"));
    panel.setErrorNumber(65);
    QCOMPARE(ioLabel(panel, "errorNumber")->text(), QStringLiteral("41"));
    panel.setErrorNumber(-1);
    QVERIFY(!ioShown(panel, "errorNumberWidget"));
    // A negative number hides the box but leaves the last text in it.
    QCOMPARE(ioLabel(panel, "errorNumber")->text(), QStringLiteral("41"));

    panel.setAreaNumber(-1);
    QVERIFY(!ioShown(panel, "areaNumberWidget"));
    // 0 is a real area number and is shown; -1 is what hides the read-out.
    panel.setAreaNumber(0);
    QVERIFY(ioShown(panel, "areaNumberWidget"));
    QCOMPARE(ioLabel(panel, "areaNumber")->text(), QStringLiteral("0"));

    // The pattern read-out needs the profile flag; its text is set all the same.
    panel.showPatternNumber(0, true);
    // Pattern numbers count from 0 inside and from 1 on the panel, so 0 reads "1" and 4 reads "5".
    QCOMPARE(ioLabel(panel, "patternNumber")->text(), QStringLiteral("1"));
    QVERIFY(!ioShown(panel, "patternGroupBox"));
    panel.setWidgetModel(QJsonObject { { "m_isEncoderPatternNumberVisibleEnable", true } });
    panel.showPatternNumber(4, true);
    QVERIFY(ioShown(panel, "patternGroupBox"));
    QCOMPARE(ioLabel(panel, "patternNumber")->text(), QStringLiteral("5"));

    panel.setVelocity(-35, true);
    QCOMPARE(ioLabel(panel, "velocity")->text(), QStringLiteral("-35 [cm/sec]"));
    QVERIFY(ioShown(panel, "speedGroupBox"));
    // Unlike the pattern read-out, a hidden velocity does not touch the text: the 12 is dropped
    // and -35 stays.
    panel.setVelocity(12, false);
    QVERIFY(!ioShown(panel, "speedGroupBox"));
    QCOMPARE(ioLabel(panel, "velocity")->text(), QStringLiteral("-35 [cm/sec]"));

    // An empty detail message changes nothing; an empty error detail hides the box.
    panel.setErrorDetail(QStringLiteral("Window dirty"));
    QCOMPARE(ioLabel(panel, "errorMessageTitle")->text(), QStringLiteral("Error details"));
    panel.setDetailMessage(QString());
    QVERIFY(ioShown(panel, "errMessageGroupBox"));
    QCOMPARE(ioLabel(panel, "errorMessage")->text(), QStringLiteral("Window dirty"));
    // Both setters share one box, and the last one to set a text also chooses the title.
    panel.setDetailMessage(QStringLiteral("Laser off"));
    QCOMPARE(ioLabel(panel, "errorMessageTitle")->text(), QStringLiteral("Details"));
    panel.setErrorDetail(QString());
    QVERIFY(!ioShown(panel, "errMessageGroupBox"));
}

void TestInputOutputWidget::lampsFollowTheLayout()
{
    InputOutputWidget panel;
    panel.show();
    // The middle lamp, output1, serves both the second OSSD pair and the first warning, so the
    // later call decides its caption. Output0 belongs to the first OSSD pair and output2 to the
    // second warning.
    panel.setOssdLamp(1, true);
    QCOMPARE(ioLamp(panel, "output1"), QStringLiteral("OSSD\n3/4 red"));
    panel.setWarningLamp(0, true);
    QCOMPARE(ioLamp(panel, "output1"), QStringLiteral("WARN\n1 red"));
    panel.setOssdLamp(0, false);
    QCOMPARE(ioLamp(panel, "output0"), QStringLiteral("OSSD\n1/2 green"));
    // Indexes outside the outputs change nothing.
    panel.setOssdLamp(2, true);
    // Warning 0 sits on output1, so an unchecked -1 would land on output0, just as OSSD 2 would
    // land on output2. Those are the two lamps compared next.
    panel.setWarningLamp(-1, true);
    QCOMPARE(ioLamp(panel, "output0"), QStringLiteral("OSSD\n1/2 green"));
    QCOMPARE(ioLamp(panel, "output2"), QStringLiteral("WARN\n2 gray"));

    panel.dualProtectionEnabled(true);
    QVERIFY(!ioShown(panel, "output2"));

    // Muting and reset share a lamp: the last call decides its caption.
    panel.setStatusLamp(InputOutputWidget::Muting1Lamp, true);
    QCOMPARE(ioLamp(panel, "mutResetOutput0"), QStringLiteral("Muting\n1 red"));
    panel.setStatusLamp(InputOutputWidget::Reset1Lamp, true);
    QCOMPARE(ioLamp(panel, "mutResetOutput0"), QStringLiteral("Reset\n1 red"));
    // Switching a status lamp off hides it, while an OSSD lamp that is off stays visible in green.
    panel.setStatusLamp(InputOutputWidget::Reset2Lamp, false);
    QVERIFY(!ioShown(panel, "mutResetOutput1"));
    panel.setStatusLamp(InputOutputWidget::LockoutLamp, true);
    QCOMPARE(ioLamp(panel, "lockoutOutput"), QStringLiteral("Lockout red"));
    // An unknown lamp type that is off hides the four status lamps together, among them the
    // lockout and reset lamps lit above.
    panel.setStatusLamp(InputOutputWidget::StatusLampType(9), false);
    for (const char *name : { "lockoutOutput", "mutResetOutput0", "mutResetOutput1", "cleanOutput" })
        QVERIFY2(!ioShown(panel, name), name);

    // The same lamp twice is one painted picture.
    panel.setOssdLamp(0, true);
    // A copied pixmap keeps its cache key, so equal keys show that the picture was reused and not
    // painted again.
    const qint64 key = ioLabel(panel, "output0")->pixmap(Qt::ReturnByValue).cacheKey();
    panel.setOssdLamp(0, false);
    panel.setOssdLamp(0, true);
    QCOMPARE(ioLabel(panel, "output0")->pixmap(Qt::ReturnByValue).cacheKey(), key);
}

void TestInputOutputWidget::contaminationPictures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("picture");
    // The rows sit on the edges of the ranges: 177 to 185 share one picture, 193 is the last code
    // with a picture, and 176 and 194 lie just outside. An empty picture name means that a null
    // pixmap is expected.
    QTest::newRow("177") << 177 << "contami0";
    QTest::newRow("185") << 185 << "contami0";
    QTest::newRow("186") << 186 << "contami30";
    QTest::newRow("192") << 192 << "contami240";
    QTest::newRow("193") << 193 << "contami_all";
    QTest::newRow("176") << 176 << QString();
    QTest::newRow("194") << 194 << QString();
}

void TestInputOutputWidget::contaminationPictures()
{
    QFETCH(int, code);
    QFETCH(QString, picture);
    const QPixmap found = InputOutputWidget::contaminationPicture(code);
    if (picture.isEmpty()) {
        QVERIFY(found.isNull());
        return;
    }
    QCOMPARE(found.size(), QSize(98, 98));
    // The file is scaled with the same size and modes as the panel's picture, since another
    // scaling mode would give different pixels.
    const QImage expected = QPixmap(QStringLiteral(":/InputOutputWidget/") + picture)
                                    .scaled(98, 98, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .toImage();
    QCOMPARE(found.toImage(), expected);
}

void TestInputOutputWidget::profileFlags()
{
    InputOutputWidget panel;
    panel.show();
    panel.setWidgetModel(QJsonObject { { "isVisible", true } });
    QVERIFY(ioShown(panel, "outputGroupBox"));
    QVERIFY(ioShown(panel, "auxGroupBox"));
    // Without the encoder flag the read-out stays hidden, yet its text is updated.
    panel.setAngularVelocity(40, true);
    QVERIFY(!ioShown(panel, "angleVelocityWidget"));
    QCOMPARE(ioLabel(panel, "angleVelocity")->text(), QStringLiteral("40 [deg/sec]"));

    // The string "true" does not count as a boolean, so both boxes are hidden. The encoder flag in
    // the same object still takes effect.
    panel.setWidgetModel(QJsonObject { { "isVisible", "true" },
                                       { "isEncoderAngleVelocitySpeedVisibleEnable", true } });
    QVERIFY(!ioShown(panel, "outputGroupBox"));
    QVERIFY(!ioShown(panel, "auxGroupBox"));
    // The angular velocity appears here with its profile flag set, the encoder input enabled and
    // the call's own argument true.
    panel.encoderInputEnabled(true);
    panel.setAngularVelocity(40, true);
    QVERIFY(ioShown(panel, "angleVelocityWidget"));
    panel.setWidgetModel(QJsonObject());
    QVERIFY(!ioShown(panel, "outputGroupBox"));
}

void TestInputOutputWidget::clearRestoresTheNeutralState()
{
    InputOutputWidget panel;
    panel.show();
    panel.setWidgetModel(QJsonObject { { "isVisible", true } });
    // The calls up to clear() move the panel away from its neutral state, so that the checks after
    // it cannot pass by default.
    panel.dualProtectionEnabled(true);
    panel.setAreaNumber(-1);
    panel.setErrorNumber(180);
    panel.setErrorDetail(QStringLiteral("x"));
    panel.setVelocity(3, true);
    panel.setOssdLamp(0, true);
    panel.setOssdLamp(1, true);
    panel.setStatusLamp(InputOutputWidget::CleanLamp, true);
    panel.clear();
    QVERIFY(ioShown(panel, "areaNumberWidget"));
    QCOMPARE(ioLabel(panel, "areaNumber")->text(), QStringLiteral("0"));
    QVERIFY(!ioShown(panel, "errorNumberWidget"));
    QVERIFY(!ioShown(panel, "errMessageGroupBox"));
    QVERIFY(ioLabel(panel, "errorMessage")->text().isEmpty());
    QVERIFY(!ioShown(panel, "speedGroupBox"));
    QVERIFY(!ioShown(panel, "patternGroupBox"));
    QCOMPARE(ioLabel(panel, "patternNumber")->text(), QStringLiteral("1"));
    QCOMPARE(ioLabel(panel, "angleVelocity")->text(), QStringLiteral("0 [deg/sec]"));
    QCOMPARE(ioLamp(panel, "output0"), QStringLiteral("OSSD\n1/2 gray"));
    // OSSD lamp 1 had taken over output1; clear() gives the lamp back its warning caption. Dual
    // protection is undone too, which is why output2 shows again below.
    QCOMPARE(ioLamp(panel, "output1"), QStringLiteral("WARN\n1 gray"));
    QCOMPARE(ioLamp(panel, "output2"), QStringLiteral("WARN\n2 gray"));
    QVERIFY(ioShown(panel, "output2"));
    QVERIFY(!ioShown(panel, "cleanOutput"));
}

void TestInputOutputWidget::languageChangeRetitlesAndBlanks()
{
    const char *const titles[][2] = { { "areaNumberTitle", "Area number" },
                                      { "currentVelocityTitle", "Velocity" },
                                      { "currentAngleVelocityTitle", "Angular velocity" },
                                      { "patternNumberTitle", "Pattern number" },
                                      { "errorNumberTitle", "Error number" },
                                      { "errorMessageTitle", "Error detail" } };
    InputOutputWidget panel;
    panel.setAreaNumber(3);
    panel.setErrorNumber(180);
    panel.setErrorDetail(QStringLiteral("Window dirty"));
    // The error detail renames its title; a change of language gives every title its own text.
    QCOMPARE(ioLabel(panel, "errorMessageTitle")->text(), QStringLiteral("Error details"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the labels can be checked at once, and
    // the event may live on the stack.
    QCoreApplication::sendEvent(&panel, &change);
    for (const auto &title : titles) {
        // Checked first, so that a missing label fails with its name instead of a null access in
        // the next line.
        QVERIFY2(ioLabel(panel, title[0]), title[0]);
        QCOMPARE(ioLabel(panel, title[0])->text(), QString::fromLatin1(title[1]));
    }
    // The numbers and the message are blanked, not translated, and stay empty until the next
    // setter call.
    for (const char *readOut : { "areaNumber", "errorNumber", "errorMessage" })
        QVERIFY2(ioLabel(panel, readOut)->text().isEmpty(), readOut);
}

VAROLAN_TEST(TestInputOutputWidget)
#include "tst_inputoutputwidget.moc"
