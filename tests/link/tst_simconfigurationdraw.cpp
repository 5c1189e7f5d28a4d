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
    { "VN 0.9", 0, 0 },  { "VN 1.0", 0, 1 },  { "VN 2.0", 0, 2 },  { "VN 2.1", 0, 3 },
    { "VN 2.2", 0, 4 },  { "VN 2.3", 0, 5 },  { "VN 12.3", 0, 6 }, { "VN 2.4", 0, 7 },
    { "VN 12.4", 0, 8 }, { "VNQ 1.0", 2, 1 }, { "VNQ 1.1", 2, 2 }, { "VNQ 1.2", 2, 3 },
    { "VNQ 1.3", 2, 4 }, { "VNQ 1.4", 2, 5 }, { "RTV 1.0", 1, 1 }, { "RTVQ 1.0", 3, 1 },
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
    void zonesAndBandsLandInTheirRecords_data();
    void zonesAndBandsLandInTheirRecords();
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
            if (field.request.startsWith("SR") || field.request.startsWith("OR"))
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
    const auto any
        = [](int model, int version, const std::function<bool(const SimDrawnField &)> &is) {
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
    // Zones: an area with none, one beyond the model's most, a wired zone with no step, a step
    // beyond a protection zone's reach; bands: none, many, and a speed anywhere; texts of the
    // whole width and with a control character; an address part beyond 255.
    QVERIFY(any(3, 1, [](const SimDrawnField &f) {
        return f.request == "zonecount" && f.text.startsWith('0');
    }));
    QVERIFY(any(1, 1, [](const SimDrawnField &f) {
        return f.request == "zonecount" && f.text.left(1).toInt(nullptr, 16) > 5;
    }));
    QVERIFY(any(0, 3, [](const SimDrawnField &f) { return f.request == "WZ" && f.text == "-"; }));
    QVERIFY(any(2, 4, [](const SimDrawnField &f) {
        if (f.request != "PZ")
            return false;
        for (const QByteArray &vertex : f.text.split(' '))
            if (vertex.mid(4).toInt(nullptr, 16) > 5300)
                return true;
        return false;
    }));
    QVERIFY(
        any(3, 1, [](const SimDrawnField &f) { return f.request == "bands" && f.text == "-"; }));
    QVERIFY(any(3, 1, [](const SimDrawnField &f) {
        return f.request == "bands" && f.text.count(' ') >= 16;
    }));
    QVERIFY(any(1, 1, [](const SimDrawnField &f) {
        return f.request == "bands" && f.what.endsWith(QLatin1String("(a speed any)"));
    }));
    QVERIFY(any(0, 7, [](const SimDrawnField &f) {
        return f.request == "SR01" && f.text.size() == 128 && f.text.at(0) != ' ';
    }));
    QVERIFY(any(3, 1, [](const SimDrawnField &f) {
        if (f.text.size() != 128)
            return false;
        return std::any_of(f.text.cbegin(), f.text.cend(), [](char c) {
            return c != '\x08' && (uchar(c) < 0x20 || (uchar(c) >= 0x7F && uchar(c) < 0xA0));
        });
    }));
    QVERIFY(any(1, 1, [](const SimDrawnField &f) {
        if (f.request != "SR02" || f.text.size() != 36)
            return false;
        for (int part = 0; part < 12; ++part)
            if (f.text.mid(3 * part, 3).toInt() > 255)
                return true;
        return false;
    }));
    // The counts that shape a configuration: VN input E (eight patterns), the RTV pattern
    // count, a wired count of active areas in lower-case digits; fields past the active areas;
    // an address part that is no number, and the address a low-cost sensor keeps.
    QVERIFY(any(0, 5, [](const SimDrawnField &f) {
        return f.request == "SR0B" && f.offset == 2 && f.text == "01";
    }));
    QVERIFY(any(1, 1, [](const SimDrawnField &f) {
        return f.request == "SR19" && f.offset == 14 && f.text.toInt(nullptr, 16) < 32;
    }));
    QVERIFY(any(2, 1, [](const SimDrawnField &f) {
        return f.request == "SR00" && f.offset == 2 && f.text != f.text.toUpper();
    }));
    QVERIFY(any(0, 7, [](const SimDrawnField &f) {
        return f.what.startsWith(QLatin1String("scan skip count of area 6"));
    }));
    QVERIFY(any(0, 8, [](const SimDrawnField &f) {
        return f.request == "SR09" && f.text.size() == 36
            && std::any_of(f.text.cbegin(), f.text.cend(),
                           [](char c) { return c < '0' || c > '9'; });
    }));
}

namespace {
struct Held
{
    QByteArray request;
    int offset;
    QByteArray text;
};
} // namespace
Q_DECLARE_METATYPE(SimDrawnFields)
Q_DECLARE_METATYPE(QList<Held>)

void TestSimConfigurationDraw::zonesAndBandsLandInTheirRecords_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<SimDrawnFields>("fields");
    QTest::addColumn<QList<Held>>("held");
    // A zone from step 100 to 200 at 1024 mm, vertex marks at its ends.
    const QByteArray run = "064:0400 0C8:0400";
    // RTVQ, 32 areas: area 2 takes 3 protection and 2 warning zones, so its third protection
    // zone is the fifth (areas 1 and 2 held 2 and 1); the totals grow to 45 and 33 zones; the
    // muting zone mutes steps 120 to 180 of it 100 mm inside.
    QTest::newRow("RTVQ counts, shape, muting")
        << 3 << 1
        << SimDrawnFields { { "zonecount", 2, "32", {}, {} },
                            { "PZ", 22, run, {}, {} },
                            { "MZ", 22, "078-0B4:064", {}, {} } }
        << QList<Held> { { "SR01", 2, "03" },
                         { "SR01", 2 * 177, "02" },
                         { "PR04", 0, "2D21" },
                         { "PR04", 10 + 99 * 4, "00008400" },
                         { "PR04", 10 + 150 * 4, "0400" },
                         { "MR04", 10 + 100 * 4, "0400" },
                         { "MR04", 10 + 120 * 4, "839C" },
                         { "MR04", 10 + 121 * 4, "039C" } };
    // A shape of a zone the area does not hold is left out.
    QTest::newRow("RTV shape beyond the count")
        << 1 << 1 << SimDrawnFields { { "zonecount", 1, "10", {}, {} }, { "PZ", 11, run, {}, {} } }
        << QList<Held> { { "SR01", 0, "01" }, { "PR0000", 0, "2A20" } };
    QTest::newRow("VN 2.4 full-resolution contour")
        << 0 << 7 << SimDrawnFields { { "PZ", 10, run, {}, {} }, { "WZ", 21, "-", {}, {} } }
        << QList<Held> { { "PR0000", 100 * 4, "8400" }, { "WR2010", 0, QByteArray(4324, '0') } };
    QTest::newRow("VNQ zone after its header")
        << 2 << 1 << SimDrawnFields { { "PZ", 10, run, {}, {} } }
        << QList<Held> { { "PR0000", 0, "0A03010" }, { "PR0000", 7 + 100 * 4, "8400" } };
    QTest::newRow("VN 0.9 second warning zone")
        << 0 << 0 << SimDrawnFields { { "WZ", 31, run, {}, {} } }
        << QList<Held> { { "WR202", 200 * 4, "8400" } };
    QTest::newRow("RTV bands by area")
        << 1 << 1 << SimDrawnFields { { "bands", 5, "03:FF38:0064", {}, {} } }
        << QList<Held> { { "SR1B", (176 + 3) * 4, "FF387FFF" }, { "SR23", (176 + 3) * 4, "0064" } };
    QTest::newRow("VN 2.3 bands by area")
        << 0 << 5 << SimDrawnFields { { "bands", 2, "01:FE70:0190", {}, {} } }
        << QList<Held> { { "SR0B", 62 + 65 * 4, "FE70" }, { "SR0B", 62 + 1024 + 65 * 4, "0190" } };
    QTest::newRow("VNQ bands by entry")
        << 2 << 2 << SimDrawnFields { { "bands", 3, "02:FC18:FF38 05:0064:03E8", {}, {} } }
        << QList<Held> { { "SR1C", 1280, "FC1800647FFF" },
                         { "SR1C", 1280 + 512, "FF3803E87FFF" },
                         { "SR1C", 1280 + 1024, "0205FF" } };
    // Upper speeds first; a grid of two speed rows by one angular band.
    QTest::newRow("VNQ four-input grid")
        << 2 << 4 << SimDrawnFields { { "grid", 1, "FC18:FF38 0064:03E8|FFA6:005A|0102", {}, {} } }
        << QList<Held> { { "SR20", 0, "FF3803E87FFF" }, { "SR20", 512, "FC1800647FFF" },
                         { "SR20", 1024, "FFA67FFF" },  { "SR20", 1084, "005A7FFF" },
                         { "SR20", 1144, "01FF" },      { "SR20", 1144 + 30, "02FF" } };
    QTest::newRow("RTVQ bands and angles")
        << 3 << 1
        << SimDrawnFields { { "bands", 9, "04:FC18:FF38", {}, {} },
                            { "angles", 1, "FF9C:0064", {}, {} } }
        << QList<Held> { { "SR1C", 176 * 4, "FC187FFF" },
                         { "SR20", 176 * 4, "FF38" },
                         { "SR24", 9 * 176 * 2, "04FF" },
                         { "SR23", 60, "FF9C7FFF" },
                         { "SR23", 33 * 60, "0064" } };
}

void TestSimConfigurationDraw::zonesAndBandsLandInTheirRecords()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(SimDrawnFields, fields);
    QFETCH(QList<Held>, held);
    const SimConfigurationDraw draw(model, version);
    SimSensor sensor(draw.fixture(fields));
    for (const Held &expected : held)
        QCOMPARE(sensor.record(expected.request).mid(expected.offset, expected.text.size()),
                 expected.text);
}

VAROLAN_TEST(TestSimConfigurationDraw)
#include "tst_simconfigurationdraw.moc"
