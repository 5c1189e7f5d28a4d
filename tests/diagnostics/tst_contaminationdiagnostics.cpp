/*
 * Checks ContaminationDiagnosticWidget by its picture: the tests compose the expected image from
 * the same resources and compare it with the pixmap on the panel's label. Levels go in by a sensor
 * record or directly, and the panel draws them only while shown, only on a change, and no faster
 * than its pacer allows. Whether it drew again is read from the pixmap's cache key, which changes
 * with a new pixmap even if the pixels are equal. Most tests set the frame interval to 0 so that a
 * change can be seen right after the call.
 */
#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/displayratepacer.h"
#include "protocol/sensorinformationdata.h"
#include "testregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {
// The list is indexed from 0 while channels count from 1, so the look of channel 2 is at index 1.
QStringList looksOf(int count, const char *text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QString::fromUtf8(text));
    return texts;
}

// The sensor picture with each channel's overlay drawn over it, as the resources give them.
QImage expectedPicture(const QStringList &looks)
{
    // QImage comparison takes the format into account, so this must be the same format
    // shownPicture() converts to.
    QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill the comparison could fail at random
    // where nothing opaque is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(0, 0, QImage(":/SensorDiagnosticWidget/ContaminationSensor"));
    for (int channel = 1; channel <= 8; ++channel) {
        // Channel 2 with the look Warning gives the resource
        // ":/SensorDiagnosticWidget/Ch2Warning".
        const QImage overlay(QStringLiteral(":/SensorDiagnosticWidget/Ch%1%2")
                                 .arg(channel)
                                 .arg(looks.at(channel - 1)));
        // A missing overlay would draw nothing both here and in the panel, and the two pictures
        // could still agree. Stopping the run keeps that from passing.
        if (overlay.isNull())
            qFatal("missing overlay of channel %d", channel);
        painter.drawImage(0, 0, overlay);
    }
    return picture;
}

QImage shownPicture(const ContaminationDiagnosticWidget &panel)
{
    const QLabel *label = panel.findChild<QLabel *>("contamiImage");
    return label->pixmap(Qt::ReturnByValue)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Equal keys mean the label still holds the same pixmap, so nothing was drawn in between;
// comparing pixels could not tell a redraw of the same states from no redraw.
qint64 pictureKey(const ContaminationDiagnosticWidget &panel)
{
    return panel.findChild<QLabel *>("contamiImage")->pixmap(Qt::ReturnByValue).cacheKey();
}

SensorInformationData contaminationRecord(const QVector<int> &states)
{
    SensorInformationData record;
    // The contamination fields follow one another from FirstContamination, one for each channel.
    for (int channel = 0; channel < states.size(); ++channel)
        record.setField(SensorInformationData::FirstContamination + channel, states.at(channel));
    return record;
}

QStringList normalLooks()
{
    return looksOf(8, "Normal");
}
} // namespace

// The contamination panel: the picture each set of channel states draws, redrawing only on a
// change, and its title and legend.
class TestContaminationDiagnostics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newPanelShowsAllChannelsNormal();
    void hiddenPanelDrawsWhenShown();
    void channelStatesPickTheOverlays();
    void unchangedStatesDrawNothing();
    void changesWithinAFrameDrawOnce();
    void titleAndLegend();
};

void TestContaminationDiagnostics::newPanelShowsAllChannelsNormal()
{
    ContaminationDiagnosticWidget panel;
    panel.show();
    QCOMPARE(shownPicture(panel), expectedPicture(normalLooks()));
    QCOMPARE(shownPicture(panel).size(), QSize(256, 256));
}

// A page that never shows the panel (the models without it) pays for no picture; shown, the
// panel draws the levels it was given last.
void TestContaminationDiagnostics::hiddenPanelDrawsWhenShown()
{
    ContaminationDiagnosticWidget panel;
    // With no frame to wait for, a missing picture below can only come from the panel being
    // hidden.
    panel.pacer()->setFrameInterval(0);
    QVERIFY(panel.findChild<QLabel *>("contamiImage")->pixmap(Qt::ReturnByValue).isNull());
    panel.setSensorInformation(contaminationRecord({ 2, 0, 0, 0, 0, 0, 0, 0 }));
    // The second record sets channel 1 back to 0 and channel 2 to 1. Only this one may show up
    // after show(), with no trace of the first.
    panel.setSensorInformation(contaminationRecord({ 0, 1, 0, 0, 0, 0, 0, 0 }));
    QVERIFY(panel.findChild<QLabel *>("contamiImage")->pixmap(Qt::ReturnByValue).isNull());
    panel.show();
    QStringList looks = normalLooks();
    looks[1] = "Warning";
    QCOMPARE(shownPicture(panel), expectedPicture(looks));
    // Hidden again, a change waits for the next show.
    panel.hide();
    // The pixmap stays on the label while the panel is hidden; clear() changes the levels but must
    // leave this key alone until the next show().
    const qint64 shown = pictureKey(panel);
    panel.clear();
    QCOMPARE(pictureKey(panel), shown);
    panel.show();
    QCOMPARE(shownPicture(panel), expectedPicture(normalLooks()));
}

void TestContaminationDiagnostics::channelStatesPickTheOverlays()
{
    ContaminationDiagnosticWidget panel;
    panel.pacer()->setFrameInterval(0);
    panel.show();
    // Channels 2, 3 and 8 differ from normal, which are the indexes 1, 2 and 7 set below.
    panel.setSensorInformation(contaminationRecord({ 0, 1, 2, 0, 0, 0, 0, 2 }));
    QStringList looks = normalLooks();
    looks[1] = "Warning";
    looks[2] = "Error";
    looks[7] = "Error";
    QCOMPARE(shownPicture(panel), expectedPicture(looks));
    // Guards the comparison itself: if the overlays all looked alike, every picture would match.
    QVERIFY(shownPicture(panel) != expectedPicture(normalLooks()));
    // States other than 0, 1 and 2 are drawn as normal.
    panel.setSensorInformation(contaminationRecord({ 0, 1, 2, 0, 0, 0, 0, 5 }));
    looks[7] = "Normal";
    QCOMPARE(shownPicture(panel), expectedPicture(looks));
    // The levels keep the raw 5; only the drawing treats it as normal.
    QCOMPARE(panel.levels(), QVector<int>({ 0, 1, 2, 0, 0, 0, 0, 5 }));
    panel.clear();
    QCOMPARE(shownPicture(panel), expectedPicture(normalLooks()));
}

void TestContaminationDiagnostics::unchangedStatesDrawNothing()
{
    ContaminationDiagnosticWidget panel;
    panel.pacer()->setFrameInterval(0);
    panel.show();
    const qint64 first = pictureKey(panel);
    // The levels are already all 0, so clearing them is no change.
    panel.clear();
    QCOMPARE(pictureKey(panel), first);
    panel.setContaminationLevels({ 0, 0, 0, 0, 0, 0, 0, 0 });
    QCOMPARE(pictureKey(panel), first);

    panel.setSensorInformation(contaminationRecord({ 1, 0, 0, 0, 0, 0, 0, 0 }));
    const qint64 warning = pictureKey(panel);
    QVERIFY(warning != first);
    panel.setSensorInformation(contaminationRecord({ 1, 0, 0, 0, 0, 0, 0, 0 }));
    // Both ways of setting levels are compared with what the panel already has, so repeating a
    // state by the other way does not draw either.
    panel.setContaminationLevels({ 1, 0, 0, 0, 0, 0, 0, 0 });
    QCOMPARE(pictureKey(panel), warning);
}

void TestContaminationDiagnostics::changesWithinAFrameDrawOnce()
{
    ContaminationDiagnosticWidget panel;
    // Far longer than the test runs, so no frame ends by itself and flush() alone can bring the
    // waiting picture.
    panel.pacer()->setFrameInterval(3600 * 1000);
    panel.show();
    const qint64 first = pictureKey(panel);
    // A change after a quiet frame is drawn at once; those within the frame wait for its end.
    panel.setContaminationLevels({ 1, 0, 0, 0, 0, 0, 0, 0 });
    const qint64 warning = pictureKey(panel);
    QVERIFY(warning != first);
    panel.setContaminationLevels({ 2, 0, 0, 0, 0, 0, 0, 0 });
    panel.setContaminationLevels({ 2, 2, 0, 0, 0, 0, 0, 0 });
    QCOMPARE(pictureKey(panel), warning);
    // The levels follow every call at once; only the picture waits.
    QCOMPARE(panel.levels(), QVector<int>({ 2, 2, 0, 0, 0, 0, 0, 0 }));
    // Draws what is pending now. The picture goes straight to the last levels, 2 and 2.
    panel.pacer()->flush();
    QStringList looks = normalLooks();
    looks[0] = "Error";
    looks[1] = "Error";
    QCOMPARE(shownPicture(panel), expectedPicture(looks));
}

void TestContaminationDiagnostics::titleAndLegend()
{
    ContaminationDiagnosticWidget panel;
    panel.show();
    const QGroupBox *group = panel.findChild<QGroupBox *>("groupBox");
    QCOMPARE(group->title(), QStringLiteral("Contamination status"));
    QWidget *legend = panel.findChild<QWidget *>("informationWidget");
    QVERIFY(legend->isVisible());
    QStringList texts;
    for (const QLabel *label : legend->findChildren<QLabel *>()) {
        // The legend also has labels without text and labels holding just a colon, which are
        // passed over.
        if (!label->text().isEmpty() && label->text() != ":")
            texts.append(label->text());
    }
    QCOMPARE(texts,
             QStringList({ "No contamination", "Contamination warning", "Contamination error" }));
    for (const char *lamp : { "noColor", "warningColor", "errorColor" })
        QVERIFY(!panel.findChild<QLabel *>(lamp)->pixmap(Qt::ReturnByValue).isNull());

    panel.setTitleVisible(false);
    panel.setInformationWidgetVisible(false);
    // A language change sets the texts again and must not bring back a title that was switched
    // off. sendEvent() delivers the event before it returns, so the checks can follow directly.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&panel, &languageChange);
    QVERIFY(group->title().isEmpty());
    // isVisible() is true only if the parents are shown too, which is why the panel was shown at
    // the start of the test.
    QVERIFY(!legend->isVisible());
    QVERIFY(panel.findChild<QLabel *>("contamiImage")->isVisible());
    panel.setTitleVisible(true);
    QCOMPARE(group->title(), QStringLiteral("Contamination status"));
}

VAROLAN_TEST(TestContaminationDiagnostics)
#include "tst_contaminationdiagnostics.moc"
