#include "testregistry.h"

#include "simconfigurationdraw.h"
#include "simsensor.h"

#include <QtTest>

#include <functional>

namespace {
struct DrawnPair
{
    const char *name;
    int model;
    int version;
};

const DrawnPair DrawnPairs[] = {
    { "VN 0.9", 0, 0 },   { "VN 1.0", 0, 1 },   { "VN 2.0", 0, 2 },   { "VN 2.1", 0, 3 },
    { "VN 2.2", 0, 4 },   { "VN 2.3", 0, 5 },   { "VN 12.3", 0, 6 },  { "VN 2.4", 0, 7 },
    { "VN 12.4", 0, 8 },  { "VNQ 1.0", 2, 1 },  { "VNQ 1.1", 2, 2 },  { "VNQ 1.2", 2, 3 },
    { "VNQ 1.3", 2, 4 },  { "VNQ 1.4", 2, 5 },  { "RTV 1.0", 1, 1 },  { "RTVQ 1.0", 3, 1 },
};
} // namespace

// Configurations drawn field by field: a seed gives the same sensor again, the sensor holds
// every drawn field where the layout puts it, and the draws reach the shapes a sensor may hold.
class TestSimConfigurationDraw : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sensorHoldsWhatIsDrawn_data();
    void sensorHoldsWhatIsDrawn();
    void drawsReachEveryShape();
};

void TestSimConfigurationDraw::sensorHoldsWhatIsDrawn_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    for (const DrawnPair &pair : DrawnPairs)
        QTest::newRow(pair.name) << pair.model << pair.version;
}

void TestSimConfigurationDraw::sensorHoldsWhatIsDrawn()
{
    QFETCH(int, model);
    QFETCH(int, version);
    const SimConfigurationDraw draw(model, version);
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const SimDrawnFields fields = draw.draw(seed);
        QVERIFY(!fields.isEmpty());
        QCOMPARE(draw.draw(seed), fields);
        SimSensor sensor(draw.fixture(fields));
        QCOMPARE(sensor.generation().name, draw.generation().name);
        // The last drawn value of a place wins, as it is put in last.
        QMap<QPair<QByteArray, int>, QByteArray> last;
        for (const SimDrawnField &field : fields) {
            if (field.request != "base")
                last.insert({ field.request, field.offset }, field.text);
        }
        for (auto it = last.cbegin(); it != last.cend(); ++it) {
            const QByteArray record = sensor.record(it.key().first);
            QCOMPARE(record.size(), draw.generation().recordLength(it.key().first));
            QCOMPARE(record.mid(it.key().second, it.value().size()), it.value());
        }
    }
}

void TestSimConfigurationDraw::drawsReachEveryShape()
{
    // Over a few hundred seeds: the laser-off area on and beyond area 1 (VNQ), the RTV's
    // laser-off flag, rows "all assigned", active areas from few to many, values outside
    // the sensor's, encoder input on and off.
    const auto any = [](int model, int version, const std::function<bool(const SimDrawnField &)> &is) {
        const SimConfigurationDraw draw(model, version);
        for (quint32 seed = 1; seed <= 300; ++seed) {
            const SimDrawnFields fields = draw.draw(seed);
            if (std::any_of(fields.cbegin(), fields.cend(), is))
                return true;
        }
        return false;
    };
    QVERIFY(any(2, 1, [](const SimDrawnField &f) {
        return f.request == "SR14" && f.offset == 2 && f.text.toInt(nullptr, 16) > 1;
    }));
    QVERIFY(any(1, 1, [](const SimDrawnField &f) {
        return f.request == "SR00" && f.offset == 4 && f.text == "1";
    }));
    QVERIFY(any(3, 1, [](const SimDrawnField &f) {
        return f.request == "SR10" && f.text == QByteArray("FE").repeated(10);
    }));
    QVERIFY(any(3, 1, [](const SimDrawnField &f) {
        return f.request == "base" && f.offset == 0 && f.text.toInt(nullptr, 16) > 100;
    }));
    QVERIFY(any(3, 1, [](const SimDrawnField &f) {
        return f.request == "base" && f.offset == 0 && f.text.toInt(nullptr, 16) == 1;
    }));
    QVERIFY(any(0, 7, [](const SimDrawnField &f) {
        return f.request == "SR00" && f.offset == 4 && f.text.toInt(nullptr, 16) > 67;
    }));
    QVERIFY(any(2, 5, [](const SimDrawnField &f) {
        return f.request == "SR1A" && f.offset == 0 && f.text == "1";
    }));
}

VAROLAN_TEST(TestSimConfigurationDraw)
#include "tst_simconfigurationdraw.moc"
