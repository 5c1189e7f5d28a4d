/*
 * Checks the panel that turns a sensor record into texts for four encoders and the vehicle, and
 * the label that shows such texts. Records are filled by setEncoder() and allInvalid(), handed
 * over with setSensorInformation() and read back through the panel's four groups. The test that
 * sends two records to one panel sets the pacer's frame interval to 0, so that the second shows at
 * once. The last two tests wait for an exposed window, because they measure laid-out labels and
 * count the layout and paint events that a changing text causes.
 */
#include "diagnostics/diagnosticvaluelabel.h"
#include "diagnostics/displayratepacer.h"
#include "diagnostics/encoderdiagnosticoncewidget.h"
#include "diagnostics/encoderdiagnosticwidget.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "protocol/sensorinformationdata.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Counts the events of one type that reach the objects it filters.
class EventCounter : public QObject
{
public:
    EventCounter(QEvent::Type type, int *count) : m_type(type), m_count(count) { }

protected:
    // Returning false lets the event go on to its object, so counting does not alter what the
    // widgets do.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    // The caller's counter, not owned; it has to outlive the filter.
    int *m_count;
};

QStringList encoderTextsOf(int count, const char *text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QString::fromUtf8(text));
    return texts;
}

// Encoder i (0 to 3) of a record.
void setEncoder(SensorInformationData &record, int i, int direction, int pulses, int velocity)
{
    // Values of one kind lie in consecutive fields for the four encoders, so i is simply added. It
    // is not checked here.
    record.setField(SensorInformationData::FirstDirection + i, direction);
    record.setField(SensorInformationData::FirstPulseCount + i, pulses);
    record.setField(SensorInformationData::FirstVelocity + i, velocity);
}

// Four encoders with the pulse count 0xFFFF (65535), which stands for no data. The velocity of -35
// is filled in all the same, so a test can see whether the panel holds it back.
SensorInformationData allInvalid(int direction)
{
    SensorInformationData record;
    for (int i = 0; i < 4; ++i)
        setEncoder(record, i, direction, 0xFFFF, -35);
    return record;
}

QStringList groupValues(const EncoderDiagnosticOnceWidget *group)
{
    QStringList values;
    for (int i = 0; i < 4; ++i)
        values.append(group->itemValue(i));
    return values;
}

// Sixteen texts, four for each group, with the vehicle's first; expected lists have to follow this
// order. Hidden items are included.
QStringList allValues(const EncoderDiagnosticWidget &panel)
{
    return groupValues(panel.agvStatusGroup()) + groupValues(panel.directionGroup())
        + groupValues(panel.pulseCountGroup()) + groupValues(panel.velocityGroup());
}
} // namespace

// The encoder diagnostics: the texts each encoder's direction, pulse count and velocity give,
// the vehicle values, the titles and the refill on a language change.
class TestEncoderDiagnostics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newPanelShowsDashes();
    void encoderTexts_data();
    void encoderTexts();
    void vehicleValues();
    void languageChangeRefillsFromTheLastRecord();
    void onceWidgetIgnoresOtherIndexes();
    void twoLineValuesShowWhole();
    void changingValuesAskNoLayout();
};

void TestEncoderDiagnostics::newPanelShowsDashes()
{
    EncoderDiagnosticWidget panel;
    QCOMPARE(allValues(panel), encoderTextsOf(16, "--"));
    QCOMPARE(panel.agvStatusGroup()->groupTitle(), QStringLiteral("AGV status"));
    QCOMPARE(panel.directionGroup()->groupTitle(), QStringLiteral("Direction"));
    QCOMPARE(panel.pulseCountGroup()->groupTitle(), QStringLiteral("Pulse Count"));
    QCOMPARE(panel.velocityGroup()->groupTitle(), QStringLiteral("Velocity"));
    QCOMPARE(panel.agvStatusGroup()->itemTitle(2), QStringLiteral("Final Angular Velocity"));
    QCOMPARE(panel.velocityGroup()->itemTitle(3), QStringLiteral("Encoder4"));
    // isVisible() is false for a child while its window is hidden. Without this call the check on
    // item 4 would pass for the wrong reason.
    panel.show();
    QVERIFY(!panel.agvStatusGroup()->findChild<QWidget *>("Item4Widget")->isVisible());
    QVERIFY(panel.agvStatusGroup()->findChild<QWidget *>("Item3Widget")->isVisible());
}

// Direction code and pulse count together decide the three texts. With pulses, codes 1 and 2 name
// a direction and the other codes show as Invalid with their number. A pulse count of 65535 gives
// NA, and with code 0 it turns the other two texts into NA as well. The velocity follows a line
// break; for code 3, and for code 1 without pulses, it stands in brackets below two dashes.
void TestEncoderDiagnostics::encoderTexts_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("pulses");
    QTest::addColumn<QString>("directionText");
    QTest::addColumn<QString>("pulseText");
    QTest::addColumn<QString>("velocityText");

    // Velocity -35 cm/s throughout.
    QTest::newRow("forward") << 1 << 12 << "Forward(+)"
                             << "12 [count/scan]"
                             << "\r\n-35 [cm/sec]";
    // A pulse count of 0 is data and gets its text, unlike 65535.
    QTest::newRow("reverse") << 2 << 0 << "Reverse(-)"
                             << "0 [count/scan]"
                             << "\r\n-35 [cm/sec]";
    QTest::newRow("code 0 on a valid encoder") << 0 << 7 << "Invalid(0)"
                                               << "7 [count/scan]"
                                               << "\r\n-35 [cm/sec]";
    QTest::newRow("code 3") << 3 << 7 << "Invalid(3)"
                            << "7 [count/scan]"
                            << "--\r\n(-35 [cm/sec])";
    QTest::newRow("code 7") << 7 << 7 << "Invalid(7)"
                            << "7 [count/scan]"
                            << "";
    // Code 1 would read Forward(+) with a valid pulse count; 65535 turns it into Invalid(1).
    QTest::newRow("no valid data, code 1") << 1 << 65535 << "Invalid(1)"
                                           << "NA"
                                           << "--\r\n(-35 [cm/sec])";
    QTest::newRow("no valid data, code 0") << 0 << 65535 << "NA"
                                           << "NA"
                                           << "NA";
}

void TestEncoderDiagnostics::encoderTexts()
{
    QFETCH(int, direction);
    QFETCH(int, pulses);
    QFETCH(QString, directionText);
    QFETCH(QString, pulseText);
    QFETCH(QString, velocityText);
    // The encoder under test on each of the four places, the others without data.
    for (int i = 0; i < 4; ++i) {
        // A new panel on each pass takes a single record, so neither an earlier record nor a
        // waiting frame can affect the texts read right after.
        EncoderDiagnosticWidget panel;
        SensorInformationData record = allInvalid(0);
        setEncoder(record, i, direction, pulses, -35);
        panel.setSensorInformation(record);
        QCOMPARE(panel.directionGroup()->itemValue(i), directionText);
        QCOMPARE(panel.pulseCountGroup()->itemValue(i), pulseText);
        QCOMPARE(panel.velocityGroup()->itemValue(i), velocityText);
        const int other = (i + 1) % 4;
        QCOMPARE(panel.directionGroup()->itemValue(other), QStringLiteral("NA"));
    }
}

// The vehicle's pattern and speeds depend on the encoders: while no encoder gives data they read
// NA, although the record holds values for them.
void TestEncoderDiagnostics::vehicleValues()
{
    EncoderDiagnosticWidget panel;
    panel.pacer()->setFrameInterval(0);
    SensorInformationData record = allInvalid(0);
    record.setField(SensorInformationData::PatternNumber, 5);
    record.setField(SensorInformationData::EncoderSpeed, -20);
    record.setField(SensorInformationData::EncoderAngularSpeed, 14);
    panel.setSensorInformation(record);
    // Three vehicle values read NA, the unused fourth place keeps its dashes and the encoder texts
    // read NA: 3 + 1 + 12 = 16.
    QCOMPARE(allValues(panel),
             encoderTextsOf(16, "NA").mid(0, 3) + QStringList({ "--" }) + encoderTextsOf(12, "NA"));

    // Data from one encoder, here the fourth, is enough to show pattern 5 and both speeds.
    setEncoder(record, 3, 2, 100, -1);
    panel.setSensorInformation(record);
    QCOMPARE(groupValues(panel.agvStatusGroup()),
             QStringList({ "5", "\r\n-20 [cm/sec]", "14 [deg/sec]", "--" }));
}

void TestEncoderDiagnostics::languageChangeRefillsFromTheLastRecord()
{
    EncoderDiagnosticWidget panel;
    QSignalSpy languages(&panel, &EncoderDiagnosticWidget::languageChanged);
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, so signal and texts can be checked right away.
    QCoreApplication::sendEvent(&panel, &languageChange);
    QCOMPARE(languages.count(), 1);
    // Before any record the default one: pattern 0, every encoder forward with zero values.
    QCOMPARE(groupValues(panel.agvStatusGroup()).mid(0, 3),
             QStringList({ "0", "\r\n0 [cm/sec]", "0 [deg/sec]" }));
    QCOMPARE(groupValues(panel.directionGroup()), encoderTextsOf(4, "Forward(+)"));
    QCOMPARE(groupValues(panel.pulseCountGroup()), encoderTextsOf(4, "0 [count/scan]"));

    // This record reads NA where the default one reads 0 [count/scan], so the last check tells
    // which of them the refill used. clearValues() clears the shown texts but not the record, and
    // the language change brings its texts back.
    panel.setSensorInformation(allInvalid(0));
    panel.clearValues();
    QCoreApplication::sendEvent(&panel, &languageChange);
    QCOMPARE(groupValues(panel.pulseCountGroup()), encoderTextsOf(4, "NA"));
}

// Positions run from 0 to 3. The setters given 4 or -1 do nothing, and reading position 4 gives an
// empty text. A group by itself starts with empty values; the dashes come from the panel.
void TestEncoderDiagnostics::onceWidgetIgnoresOtherIndexes()
{
    EncoderDiagnosticOnceWidget group;
    group.setItemValue(4, "x");
    group.setItemTitle(-1, "x");
    group.setItemVisible(4, false);
    QCOMPARE(group.itemTitle(0), QStringLiteral("Item1"));
    QCOMPARE(group.groupTitle(), QStringLiteral("Item"));
    QVERIFY(group.itemValue(3).isEmpty());
    QVERIFY(group.itemValue(4).isEmpty());
}

void TestEncoderDiagnostics::twoLineValuesShowWhole()
{
    // The diagnostic page as a 1280 x 900 window shows it; every encoder turning, so that the
    // final velocity and the four velocities stand on their second lines.
    SensorDiagnosticWidget page;
    page.resize(1280, 780);
    SensorInformationData record;
    for (int i = 0; i < 4; ++i)
        setEncoder(record, i, i % 2 ? 2 : 1, 40 + i, i % 2 ? -25 : 25);
    record.setField(SensorInformationData::EncoderSpeed, 25);
    record.setField(SensorInformationData::EncoderAngularSpeed, -2);
    page.setSensorInformation(record);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const EncoderDiagnosticWidget *panel = page.encoderDiagnostics();
    // Makes sure the record has reached the labels, since empty ones would need little room and
    // pass.
    QVERIFY(panel->velocityGroup()->itemValue(0).contains(QLatin1String("25 [cm/sec]")));
    for (const EncoderDiagnosticOnceWidget *group :
         { panel->agvStatusGroup(), panel->directionGroup(), panel->pulseCountGroup(),
           panel->velocityGroup() }) {
        // The pattern takes one digit, so it finds Item1ValueLabel to Item4ValueLabel. The count
        // of 4 keeps a renamed label from slipping out of the check.
        const QList<DiagnosticValueLabel *> values = group->findChildren<DiagnosticValueLabel *>(
            QRegularExpression(QStringLiteral("^Item\\dValueLabel$")));
        QCOMPARE(values.size(), 4);
        for (const DiagnosticValueLabel *value : values) {
            // The hidden fourth item of the vehicle group is given no room, so its height says
            // nothing.
            if (!value->isVisibleTo(&page))
                continue;
            const QString where = group->groupTitle() + QLatin1Char(' ') + value->objectName();
            QVERIFY2(value->contentsRect().height() >= value->sizeHint().height(),
                     qPrintable(where));
        }
    }
}

void TestEncoderDiagnostics::changingValuesAskNoLayout()
{
    // A value that changes with every record repaints its label alone; the layout around it
    // is asked again only when a text needs more room than the label ever had.
    QWidget holder;
    auto *layout = new QHBoxLayout(&holder);
    auto *value = new DiagnosticValueLabel;
    layout->addWidget(value);
    // The widest of the ordinary texts comes before the window is shown, so the label starts with
    // room for the shorter ones.
    value->setText(QStringLiteral("1000 [count/scan]"));
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // Layout requests are posted events. Those from showing the window are delivered here, before
    // the counter is attached, so counting starts from nothing.
    QCoreApplication::sendPostedEvents();
    int layoutRequests = 0;
    EventCounter counter(QEvent::LayoutRequest, &layoutRequests);
    holder.installEventFilter(&counter);
    // Each text painted as it comes, as the records do.
    for (const char *text : { "999 [count/scan]", "7 [count/scan]", "1000 [count/scan]" }) {
        value->setText(QLatin1String(text));
        value->repaint();
    }
    // Delivers what the three texts may have posted; without this the count would be 0 whatever
    // they did.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(layoutRequests, 0);
    QCOMPARE(value->text(), QStringLiteral("1000 [count/scan]"));
    const QString wider = QStringLiteral("1234567890 [count/scan]");
    // 23 characters against the 17 of the widest text so far: one request is due, after which the
    // layout makes the label wide enough.
    value->setText(wider);
    value->repaint();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(layoutRequests, 1);
    QVERIFY(value->width() >= value->fontMetrics().horizontalAdvance(wider));
    // Once it has taken what the widgets behind it paint, the label repaints alone.
    QTRY_VERIFY_WITH_TIMEOUT(value->testAttribute(Qt::WA_OpaquePaintEvent), HangGuardMs);
    // With WA_OpaquePaintEvent set, Qt does not paint the parent beneath the label, so repainting
    // the label should bring the holder no paint event.
    int holderPaints = 0;
    EventCounter paints(QEvent::Paint, &holderPaints);
    holder.installEventFilter(&paints);
    value->setText(QStringLiteral("8 [count/scan]"));
    value->repaint();
    QCOMPARE(holderPaints, 0);
    // An opaque label paints its own background, so its corner has to match a picture of the
    // holder at that place. The grabs come after the count, since grabbing the holder paints it.
    QCOMPARE(value->grab().toImage().pixelColor(0, 0),
             holder.grab(value->geometry()).toImage().pixelColor(0, 0));
}

VAROLAN_TEST(TestEncoderDiagnostics)
#include "tst_encoderdiagnostics.moc"
