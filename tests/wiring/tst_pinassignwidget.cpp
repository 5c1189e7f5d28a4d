/*
 * Checks the pin assignment widget, the table models behind it and the wire colour pictures. The
 * widget tests build a widget from a model code, create its models with updateProductModels() and
 * pass a configuration to setSensorSettings(), mostly in that order and once the other way round.
 * The model tests work on bare tables without the widget, and the picture tests read the resources
 * both as raw bytes and as decoded images. Ownership differs between the two levels: the widget
 * takes the configuration over, hence release(), while for the models the test keeps it and passes
 * get().
 */
#include "catalogue/pluginloader.h"
#include "testregistry.h"
#include "wiring/basebitassign.h"
#include "wiring/inputbitassign_rtvq.h"
#include "wiring/outputbitassign_rtv.h"
#include "wiring/outputbitassign_rtvq.h"
#include "wiring/pinassign_rtv.h"
#include "wiring/pinassign_vn.h"
#include "wiring/pinassignwidget.h"
#include "wiringtablehelpers.h"

#include <QHeaderView>
#include <QImage>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// Marks every text it translates, so that a test sees which texts went through tr().
class MarkingTranslator : public QTranslator
{
public:
    // No file is loaded, so the base class would report an empty translator, and installing an
    // empty one sends no LanguageChange event.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural number are ignored: the source "NC" gives "«NC»" wherever
    // it is used.
    QString translate(const char *, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
    }
};

// Only the model code is set; the other sources keep their defaults, and the profile passed last
// is a default one too.
FirmwareProfile profileOfModel(int model)
{
    FirmwareProfile::Sources sources;
    sources.model = model;
    PluginLoader loader;
    return FirmwareProfile::build(sources, loader, FirmwareProfile());
}

// Exposes the bit-row writer of the position tables.
class OpenBitAssign : public BaseBitAssign
{
public:
    using BaseBitAssign::BaseBitAssign;
    using BaseBitAssign::setBitRows;
};

// Searches all descendants by object name. An unknown name gives null, and the callers use the
// result directly, so the names in these tests must match those set in the widget.
QTableWidget *table(PinAssignWidget &widget, const char *name)
{
    return widget.findChild<QTableWidget *>(QLatin1String(name));
}
} // namespace

class TestPinAssignWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageAndModelsFollowTheModelCode_data();
    void pageAndModelsFollowTheModelCode();
    void ownsTheConfigurationItHolds();
    void configurationBeforeModelsIsShownAfter();
    void languageChangeRetranslatesAndKeepsTheTab();
};

void TestPinAssignWidget::pageAndModelsFollowTheModelCode_data()
{
    // "page" is the index in the stacked widget, "models" the number of table models, and "filled"
    // the object name of a table that must have content afterwards.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("models");
    QTest::addColumn<QString>("filled");
    QTest::newRow("VN") << 0 << 0 << 1 << "hardwireTable";
    QTest::newRow("RTV") << 1 << 1 << 3 << "inputTable";
    QTest::newRow("VNQ") << 2 << 0 << 1 << "hardwireTable";
    QTest::newRow("RTVQ") << 3 << 1 << 3 << "outputTable";
    QTest::newRow("unknown code as VN") << 7 << 0 << 1 << "hardwireTable";
}

void TestPinAssignWidget::pageAndModelsFollowTheModelCode()
{
    QFETCH(int, model);
    QFETCH(int, page);
    QFETCH(int, models);
    QFETCH(QString, filled);
    PinAssignWidget widget(nullptr, profileOfModel(model));
    // The second call must not add a second set: for RTV three models are expected, not six.
    widget.updateProductModels();
    widget.updateProductModels();
    QCOMPARE(widget.models().size(), models);
    // models() shows what the widget lists; the search among its children also finds a model that
    // was dropped from the list but not deleted.
    QCOMPARE(widget.findChildren<AbstractPinAassignModel *>().size(), models);
    widget.setSensorSettings(plainConfiguration().release());
    QCOMPARE(widget.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), page);
    QVERIFY(table(widget, qPrintable(filled))->rowCount() > 0);
    QVERIFY(!cellText(*table(widget, qPrintable(filled)), 0, 1).isEmpty());
    // The tables of the other page stay cleared.
    const char *other = page == 0 ? "pinInformationTable" : "hardwireTable";
    // A null item means that nothing was put into the cell, which is stricter than an empty text.
    QCOMPARE(table(widget, other)->item(0, 1), nullptr);
}

void TestPinAssignWidget::ownsTheConfigurationItHolds()
{
    PinAssignWidget widget(nullptr, profileOfModel(3));
    widget.updateProductModels();
    auto first = plainConfiguration();
    // A QPointer turns null when its object is destroyed, so it shows whether the widget has
    // deleted the configuration.
    QPointer<SafetySensorSettings> held = first.get();
    widget.setSensorSettings(first.release());
    // Setting the held object again must not delete it, as deleting the old one before storing the
    // new one would.
    widget.setSensorSettings(held);
    QVERIFY(held);
    // Null is ignored: the widget keeps the configuration it has.
    widget.setSensorSettings(nullptr);
    QCOMPARE(widget.sensorSettings(), held.data());

    auto second = plainConfiguration();
    second->encoderInputSetting()->setEnabled(true);
    widget.setSensorSettings(second.release());
    // A different object replaces the held one, which is deleted at once, since no event loop runs
    // here for a deferred deletion.
    QVERIFY(!held);
    // 43 rows belong to the layout with the encoder on, so the table follows the new
    // configuration; the layout without encoder has 44.
    QCOMPARE(table(widget, "inputTable")->rowCount(), 43);
    QPointer<SafetySensorSettings> last = widget.sensorSettings();
    {
        // This widget has no updateProductModels() call, so it must delete its configuration on
        // destruction even though no models were asked for.
        PinAssignWidget temporary;
        temporary.setSensorSettings(plainConfiguration().release());
        last = temporary.sensorSettings();
    }
    QVERIFY(!last);
}

void TestPinAssignWidget::configurationBeforeModelsIsShownAfter()
{
    PinAssignWidget widget(nullptr, profileOfModel(0));
    auto settings = plainConfiguration();
    settings->edmSetting(0)->setEnabled(true);
    widget.setSensorSettings(settings.release());
    // Without models nothing fills the table, but the widget has to remember the configuration:
    // updateProductModels() then shows it without a second setSensorSettings().
    QCOMPARE(table(widget, "hardwireTable")->rowCount(), 0);
    widget.updateProductModels();
    QCOMPARE(cellText(*table(widget, "hardwireTable"), 8, 1), QStringLiteral("EDM1"));
}

void TestPinAssignWidget::languageChangeRetranslatesAndKeepsTheTab()
{
    PinAssignWidget widget(nullptr, profileOfModel(1));
    widget.updateProductModels();
    widget.setSensorSettings(plainConfiguration().release());
    auto *tabs = widget.findChild<QTabWidget *>("etherCATTabWidget");
    auto *inputOutput = widget.findChild<QTabWidget *>("inputOutputTabWidget");
    // Both tab widgets leave their first tab, so that a rebuild falling back to index 0 would be
    // noticed.
    tabs->setCurrentIndex(1);
    inputOutput->setCurrentIndex(1);

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing the translator makes the application post a LanguageChange event to its top-level
    // widgets. It is delivered here by hand, while the translator is still installed.
    QCoreApplication::sendPostedEvents(&widget, QEvent::LanguageChange);
    // Removing it posts another such event, but no event loop runs before the checks, so the
    // marked texts are still there.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(tabs->tabText(0), QStringLiteral("«Pin info»"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("«Bit info»"));
    QCOMPARE(inputOutput->tabText(0), QStringLiteral("«Inputs»"));
    QCOMPARE(inputOutput->tabText(1), QStringLiteral("«Outputs»"));
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(inputOutput->currentIndex(), 1);
    const QTableWidget &outputs = *table(widget, "outputTable");
    QCOMPARE(outputs.horizontalHeaderItem(1)->text(), QStringLiteral("«Name»"));
    // No marks are expected here or on "UINT8" below: these texts are the same in each language.
    // In the other cells the leading space stands before the mark, so it is added outside the
    // translated text.
    QCOMPARE(cellText(outputs, 3, 0), QStringLiteral("Bit 3"));
    QCOMPARE(cellText(outputs, 5, 1), QStringLiteral(" «Reserved»"));
    QCOMPARE(cellText(*table(widget, "inputTable"), 0, 0), QStringLiteral("UINT8"));
    QCOMPARE(cellText(*table(widget, "pinInformationTable"), 2, 1), QStringLiteral(" «NC»"));
}

// What the tables do besides their content: variants, the untouched output table, the bit
// rows of a longer item.
class TestBitAssignModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void variantReplacedOnlyWhenTheEncoderFlagChanges();
    void tablesBeforeAnyConfiguration();
    void entriesBeyondFiveChangeNothing();
    void shortBitRowsEndInADash();
    void numbersCentredNamesLeft();
};

// The layout with and without encoder is a separate model object held by the front model.
// QPointers follow those objects, which tells a kept variant from one that was deleted and built
// anew.
void TestBitAssignModels::variantReplacedOnlyWhenTheEncoderFlagChanges()
{
    QTableWidget inputs, outputs;
    InputBitAssign_RTVQ input(&inputs, nullptr);
    OutputBitAssign_RTVQ output(&outputs, nullptr);
    auto settings = plainConfiguration();
    input.setSensorSettings(settings.get());
    QPointer<BaseBitAssign> staticInput = input.variantModel();
    input.setSensorSettings(settings.get());
    // The same configuration shown twice keeps the same object.
    QCOMPARE(input.variantModel(), staticInput.data());

    settings->encoderInputSetting()->setEnabled(true);
    input.setSensorSettings(settings.get());
    output.setSensorSettings(settings.get());
    // Turning the encoder on deletes the old variant.
    QVERIFY(!staticInput);
    QCOMPARE(input.variant(), int(RtvqBitAssignFront::EncoderVariant));
    QPointer<BaseBitAssign> encoderInput = input.variantModel();
    // A change to another setting must refill the table through the existing variant.
    settings->sensingSetting()->setActiveAreas(5);
    input.setSensorSettings(settings.get());
    QCOMPARE(input.variantModel(), encoderInput.data());
    QCOMPARE(inputs.rowCount(), 43);
    QCOMPARE(cellText(outputs, 34, 1), QStringLiteral("INT16"));

    settings->encoderInputSetting()->setEnabled(false);
    input.setSensorSettings(settings.get());
    QVERIFY(!encoderInput);
    // With the encoder off again the table returns to its 44 rows, one more than with it on.
    QCOMPARE(inputs.rowCount(), 44);
}

void TestBitAssignModels::tablesBeforeAnyConfiguration()
{
    QTableWidget inputs, outputs, rtvOutputs;
    InputBitAssign_RTVQ input(&inputs, nullptr);
    OutputBitAssign_RTVQ output(&outputs, nullptr);
    // The RTVQ models set their header on construction and add no rows until a configuration or an
    // update() comes.
    QCOMPARE(dumpTable(inputs), QStringList { "header|Position|Type|Name" });
    QCOMPARE(dumpTable(outputs), QStringList { "header|Position|Type|Name" });

    // The RTV output model leaves its table alone until then, so a header set beforehand survives
    // its construction.
    rtvOutputs.setColumnCount(1);
    rtvOutputs.setHorizontalHeaderItem(0, new QTableWidgetItem("before"));
    OutputBitAssign_RTV rtvOutput(&rtvOutputs, nullptr);
    QCOMPARE(dumpTable(rtvOutputs), QStringList { "header|before" });
    // update() without a configuration rebuilds the fixed content only.
    input.update();
    // The same row count as with the encoder off, which is the layout used when there is no
    // configuration.
    QCOMPARE(inputs.rowCount(), 44);
    QCOMPARE(cellText(inputs, 31, 2), QStringLiteral(" Restart Safety Device"));
}

// Entries count from 0, so 5 to 7 are the sixth to eighth. The dump taken before they are enabled
// must equal the one taken after, in both layouts, as the encoder flag selects a different one.
void TestBitAssignModels::entriesBeyondFiveChangeNothing()
{
    for (bool encoder : { false, true }) {
        QTableWidget inputs;
        InputBitAssign_RTVQ input(&inputs, nullptr);
        auto settings = plainConfiguration();
        settings->encoderInputSetting()->setEnabled(encoder);
        input.setSensorSettings(settings.get());
        const QStringList plain = dumpTable(inputs);
        for (int entry = 5; entry < 8; ++entry) {
            settings->mutingSetting(entry)->setEnabled(true);
            settings->interlockSetting(entry)->setEnabled(true);
        }
        input.setSensorSettings(settings.get());
        QCOMPARE(dumpTable(inputs), plain);
    }
}

void TestBitAssignModels::shortBitRowsEndInADash()
{
    QTableWidget positions;
    OpenBitAssign model(&positions, nullptr);
    // The table is sized by hand because the bit rows are written on their own here, without a
    // model filling the table first.
    positions.setRowCount(4);
    positions.setColumnCount(3);
    // With 1 and 8 as the last two arguments the type cell of row 1 reads "-". The call below
    // passes 3 twice, and its last row, row 2, reads "2.2" and "BIT" without a dash.
    model.setBitRows(5, 1, 1, 8);
    QCOMPARE(cellText(positions, 1, 0), QStringLiteral("5.0"));
    QCOMPARE(cellText(positions, 1, 1), QStringLiteral("-"));
    model.setBitRows(2, 0, 3, 3);
    QCOMPARE(cellText(positions, 2, 0), QStringLiteral("2.2"));
    QCOMPARE(cellText(positions, 2, 1), QStringLiteral("BIT"));
}

void TestBitAssignModels::numbersCentredNamesLeft()
{
    QTableWidget pins, inputs;
    PinAssign_RTV connector(&pins, nullptr);
    InputBitAssign_RTVQ input(&inputs, nullptr);
    QCOMPARE(dumpTable(pins), QStringList { "header|No|Pin assignment" });
    auto settings = plainConfiguration();
    connector.setSensorSettings(settings.get());
    input.setSensorSettings(settings.get());
    // textAlignment() returns the flags as an integer, so they are compared as integers.
    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const int left = Qt::AlignVCenter; // left by default
    for (int row : { 0, 11 }) {
        QCOMPARE(pins.item(row, 0)->textAlignment(), centred);
        QCOMPARE(pins.item(row, 1)->textAlignment(), left);
    }
    // The input table has two centred columns, position and type, before the name; the pin table
    // has just the number.
    QCOMPARE(inputs.item(40, 0)->textAlignment(), centred);
    QCOMPARE(inputs.item(40, 1)->textAlignment(), centred);
    QCOMPARE(inputs.item(40, 2)->textAlignment(), left);
    QVERIFY(pins.horizontalHeader()->stretchLastSection());
    QVERIFY(!pins.verticalHeader()->isVisible());
    QCOMPARE(pins.selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(pins.editTriggers(), QAbstractItemView::NoEditTriggers);
}

// The wire swatches drawn at build time, in both resource sets.
class TestWireSwatches : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void swatchesHaveTheirColours_data();
    void swatchesHaveTheirColours();
};

// A row gives the colour above, the colour below and the number of pixel rows of the upper one. A
// plain swatch names its colour twice and uses the full height of 25. With 16, rows 0 to 15 have
// the upper colour and rows 16 to 24 the lower one; orangeBlack changes one row earlier, at 15.
void TestWireSwatches::swatchesHaveTheirColours_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QColor>("upper");
    QTest::addColumn<QColor>("lower");
    QTest::addColumn<int>("upperRows");
    const struct
    {
        const char *key;
        QColor upper, lower;
        int rows;
    } swatches[] = {
        { "brown", QColor(128, 0, 0), QColor(128, 0, 0), 25 },
        { "blue", QColor(0, 0, 255), QColor(0, 0, 255), 25 },
        { "red", QColor(255, 0, 0), QColor(255, 0, 0), 25 },
        { "yellow", QColor(255, 255, 0), QColor(255, 255, 0), 25 },
        { "purple", QColor(128, 0, 128), QColor(128, 0, 128), 25 },
        { "gray", QColor(192, 192, 192), QColor(192, 192, 192), 25 },
        { "white", QColor(255, 255, 255), QColor(255, 255, 255), 25 },
        { "pink", QColor(255, 0, 255), QColor(255, 0, 255), 25 },
        { "purpleBlack", QColor(128, 0, 128), Qt::black, 16 },
        { "grayBlack", QColor(128, 128, 128), Qt::black, 16 },
        { "whiteBlack", QColor(255, 255, 255), Qt::black, 16 },
        { "pinkBlack", QColor(255, 0, 255), Qt::black, 16 },
        { "green", QColor(0, 128, 0), QColor(0, 128, 0), 25 },
        { "redBlack", QColor(255, 0, 0), Qt::black, 16 },
        { "yellowBlack", QColor(255, 255, 0), Qt::black, 16 },
        { "orange", QColor(255, 128, 0), QColor(255, 128, 0), 25 },
        { "whiteBlue", QColor(255, 255, 255), QColor(0, 0, 255), 16 },
        { "whiteRed", QColor(255, 255, 255), QColor(255, 0, 0), 16 },
        { "yellowBlue", QColor(255, 255, 0), QColor(0, 0, 255), 16 },
        { "yellowGreen", QColor(255, 255, 0), QColor(0, 128, 0), 16 },
        { "greenBlack", QColor(0, 128, 0), Qt::black, 16 },
        { "orangeBlack", QColor(255, 128, 0), Qt::black, 15 },
    };
    for (const auto &swatch : swatches)
        QTest::newRow(swatch.key) << QString::fromLatin1(swatch.key) << swatch.upper << swatch.lower
                                  << swatch.rows;
}

void TestWireSwatches::swatchesHaveTheirColours()
{
    QFETCH(QString, key);
    QFETCH(QColor, upper);
    QFETCH(QColor, lower);
    QFETCH(int, upperRows);
    // Building a wire table registers the swatches.
    QTableWidget wires;
    PinAssign_VN registersSwatches(&wires, nullptr);
    // Both prefixes must offer each key, as the pin tables and the connection dialog look under
    // different ones.
    for (const QString prefix : { ":/PinAssignWidget/", ":/WireConnectionDialog/" }) {
        QFile file(prefix + key);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // 30 bytes reach just past the two-byte field at offsets 28 and 29 of a BMP header. It is
        // little-endian, so 24 stands in its first byte.
        const QByteArray header = file.read(30);
        QVERIFY(header.startsWith("BM"));
        QCOMPARE(int(quint8(header.at(28))), 24); // bits per pixel
        // The resource name has no extension, so the image format is recognised from the content.
        const QImage image(prefix + key);
        QCOMPARE(image.size(), QSize(68, 25));
        for (int y = 0; y < 25; ++y) {
            // Checks the first and last of the 68 columns, 0 and 67, so that the bands must reach
            // both edges.
            const QColor expected = y < upperRows ? upper : lower;
            QCOMPARE(image.pixelColor(0, y), expected);
            QCOMPARE(image.pixelColor(67, y), expected);
        }
    }
}

VAROLAN_TEST(TestPinAssignWidget)
VAROLAN_TEST(TestBitAssignModels)
VAROLAN_TEST(TestWireSwatches)
#include "tst_pinassignwidget.moc"
