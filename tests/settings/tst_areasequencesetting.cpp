/*
 * Checks a setting that holds one record per area, with the area's destinations and an
 * all-assigned flag. Records and area count are separate: setAreaCount rebuilds the records as
 * empty ones, while setDestination replaces them and leaves the count alone. The tests watch
 * destinationChanged, which is sent when the resulting records differ from those held.
 */
#include "settings/areasequencesetting.h"
#include "testregistry.h"

#include <QtTest>

class TestAreaSequenceSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newSettingHasOneEmptyRecordPerArea();
    void rebuildDiscardsDestinations();
    void setDestinationComparesRecords();
    void initAnnouncesRebuiltRecords();
    void copyCarriesEveryField();
};

// Sends each area to the next and the last back to 0: for a count of 3 the destinations are 1, 2,
// 0. With a count of 0 the loop does not run, so the modulo never divides by zero.
static QVector<AreaSequenceDestination> assigned(int count)
{
    QVector<AreaSequenceDestination> records;
    for (int area = 0; area < count; ++area)
        records.append(AreaSequenceDestination(nullptr, area, { (area + 1) % count }));
    return records;
}

void TestAreaSequenceSetting::newSettingHasOneEmptyRecordPerArea()
{
    AreaSequenceSetting setting;
    const QVector<AreaSequenceDestination> records = setting.destination();
    QCOMPARE(records.size(), 176);
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(records.at(i).areaId(), i);
        QVERIFY(records.at(i).destination().isEmpty());
        QVERIFY(!records.at(i).allAssigned());
    }
    QVERIFY(!setting.isAllDestinationsSet());
    setting.setDestination(assigned(176));
    QVERIFY(setting.isAllDestinationsSet());
}

void TestAreaSequenceSetting::rebuildDiscardsDestinations()
{
    AreaSequenceSetting setting;
    setting.setDestination(assigned(176));
    QSignalSpy spy(&setting, &AreaSequenceSetting::destinationChanged);
    // The count stays the same, yet the assigned records give way to empty ones, and that
    // difference is announced. Repeating the call below finds empty records already in place.
    setting.setAreaCount(176);
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.first()
                .first()
                .value<QVector<AreaSequenceDestination>>()
                .first()
                .destination()
                .isEmpty());
    setting.setAreaCount(176);
    QCOMPARE(spy.count(), 1);

    setting.setAreaCount(0);
    QCOMPARE(spy.count(), 2);
    QVERIFY(setting.destination().isEmpty());
    // With no records there is none that lacks a destination, so the answer is true.
    QVERIFY(setting.isAllDestinationsSet());
    // A negative count is stored as given. The list stays empty, so no signal follows.
    setting.setAreaCount(-3);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(setting.areaCount(), -3);
}

void TestAreaSequenceSetting::setDestinationComparesRecords()
{
    AreaSequenceSetting setting;
    QSignalSpy spy(&setting, &AreaSequenceSetting::destinationChanged);
    setting.setDestination(assigned(3));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(setting.areaCount(), 176);
    // A newly built list with equal contents counts as unchanged, since records are compared by
    // value.
    setting.setDestination(assigned(3));
    QCOMPARE(spy.count(), 1);

    QVector<AreaSequenceDestination> allAssigned = assigned(3);
    // The flag alone is enough to make two records differ.
    allAssigned[2].setAllAssigned(true);
    setting.setDestination(allAssigned);
    QCOMPARE(spy.count(), 2);
    // Records only name areas: their ids are taken as they come.
    setting.setDestination({ AreaSequenceDestination(nullptr, 40, { 1, 2 }) });
    QCOMPARE(spy.count(), 3);
    QCOMPARE(setting.destination().first().areaId(), 40);
}

void TestAreaSequenceSetting::initAnnouncesRebuiltRecords()
{
    AreaSequenceSetting setting(nullptr, true);
    setting.setVisible(true);
    setting.setAreaCount(5);
    setting.setDestination(assigned(5));
    QSignalSpy destinationSpy(&setting, &AreaSequenceSetting::destinationChanged);
    QSignalSpy enabledSpy(&setting, &AreaSequenceSetting::enabledChanged);
    setting.init();
    QCOMPARE(destinationSpy.count(), 1);
    QCOMPARE(destinationSpy.first().first().value<QVector<AreaSequenceDestination>>().size(), 176);
    // init() switches the setting off without sending enabledChanged, so listeners do not hear of
    // it; visibility is left as it was.
    QCOMPARE(enabledSpy.count(), 0);
    QVERIFY(!setting.isEnabled());
    QVERIFY(setting.visible());
    setting.init();
    QCOMPARE(destinationSpy.count(), 1);
}

void TestAreaSequenceSetting::copyCarriesEveryField()
{
    AreaSequenceSetting setting(nullptr, true);
    setting.setVisible(true);
    // A count other than the default 176 makes a copy that dropped the field stand out.
    setting.setAreaCount(4);
    setting.setDestination(assigned(4));
    const AreaSequenceSetting copy(setting);
    QVERIFY(copy.isEnabled());
    QVERIFY(copy.visible());
    QCOMPARE(copy.areaCount(), 4);
    QCOMPARE(copy.destination(), assigned(4));
}

VAROLAN_TEST(TestAreaSequenceSetting)
#include "tst_areasequencesetting.moc"
