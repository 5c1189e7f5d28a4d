/*
 * Runs sensor configurations through the firmware check of a given model and version and verifies
 * what it corrects, which flags it returns and which messages it gives. Most of the work is table
 * driven: each case prepares a configuration, a manager picks the checker for the model and
 * version pair, the check changes the settings and areas in place, and the case then inspects the
 * result. A print of the configuration taken before and after the check shows whether the reported
 * correction matches a real change. A second table pins down which variant of each rule every
 * checker class applies, so the order of the model and version pairs and the letters in that table
 * must stay in step. The remaining tests cover default settings, a width change without a signal,
 * and missing settings.
 */
#include "areas/areaobject.h"
#include "areas/zeb_vn_regionfactory.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/unsupportsettingmanager.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <functional>
#include <QSignalSpy>
#include <QtTest>

namespace {
using C = AbstractCheckUnSupportSettings;

// One configuration as the checks see it.
struct Configuration
{
    // Made with the VN type even in cases that run an RTV, VNQ or RTVQ checker. The model under
    // test is given only to the manager.
    SafetyData::SafetySensorSettings settings { nullptr, SensorTypeInformation::VN };
    // The check works on this very list: it changes the areas it points to and may also shorten
    // it, as the fixed input mode case shows when 40 areas become 33.
    UnSupportAreaList areas;

    // These accessors are const but hand out pointers to non-const parts, so the cases can both
    // prepare and inspect a configuration through them.
    SensingSetting *sensing() const { return settings.sensingSetting(); }
    EncoderInputSetting *encoder() const { return settings.encoderInputSetting(); }
    MasterSlaveSetting *masterSlave() const { return settings.masterSlaveSetting(); }
    AuxiliarySetting *auxiliary() const { return settings.auxiliarySetting(); }
};

// An area laid out by the VN factory: a protection zone for each detection width code given,
// then two warning zones.
QSharedPointer<AreaObject> areaWithWidths(std::initializer_list<int> widths,
                                          bool rainFilter = false)
{
    // Static, so that the address given to each area stays valid after this function has returned
    // the area.
    static ZEB_VN_RegionFactory factory;
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
    // Each area gets id 1. A case that needs another id, such as the one with the laser-off area,
    // sets it afterwards.
    area->setId(1);
    // The zones have to exist before the loop below asks for them by index. For example { 1, 0 }
    // makes two zones, zone 0 with code 1 and zone 1 with code 0, while {} makes none and the loop
    // does nothing.
    area->setRegionsCount(RegionType::ProtectionRegionType, int(widths.size()));
    area->setWarningCount(2);
    area->setEnabled(true);
    int id = 0;
    for (int width : widths)
        area->region(RegionType::ProtectionRegionType, id++)->setMinDetectionWidth(width);
    // Set last and for the whole area, not for single zones.
    area->setRainFilterEnable(rainFilter);
    return area;
}

// Gives one entry for each area, in list order, so that a case can compare the widths of all areas
// in one step.
QVector<int> areaWidths(const UnSupportAreaList &areas)
{
    QVector<int> widths;
    for (const QSharedPointer<AreaObject> &area : areas) {
        // The start value stands for "no common width": an area without protection zones has to
        // show up as -1, as in the expected { 1, -1 }.
        int width = -1;
        area->commonMinDetectionWidth(&width);
        widths.append(width);
    }
    return widths;
}

// Makes a list of default patterns in which only the type is set. The count becomes the vector
// size, so it must not be negative; a case that wants a negative pattern count sets that on the
// encoder setting instead.
QVector<EncoderPatternSetting> patterns(int count, UseType type = NotUsed)
{
    QVector<EncoderPatternSetting> list(count);
    for (EncoderPatternSetting &pattern : list)
        pattern.setType(type);
    return list;
}

// What the checks may change, told or not: every stored property of every settings part and
// area, the fields the parts keep without a property, and each area's content.
QVariantList configurationPrint(const Configuration &c)
{
    // Qt 5 compares custom types held in a QVariant by value only after a comparator is
    // registered. Without this, two prints with equal lists would count as different and each
    // check would look like a correction. The static initializer runs once, on the first print and
    // thus before the first comparison.
    static const bool comparable = [] {
        QMetaType::registerEqualsComparator<QList<bool>>();
        QMetaType::registerEqualsComparator<QList<int>>();
        QMetaType::registerEqualsComparator<QList<long>>();
        QMetaType::registerEqualsComparator<QList<QList<long>>>();
        QMetaType::registerEqualsComparator<QList<QList<int>>>();
        QMetaType::registerEqualsComparator<QVector<int>>();
        QMetaType::registerEqualsComparator<QVector<EncoderPatternSetting>>();
        return true;
    }();
    Q_UNUSED(comparable)
    const SafetyData::SafetySensorSettings &s = c.settings;
    // The order of the parts fixes the position of each value in the print, so two prints are
    // comparable entry by entry. Parts that come as lists and the areas are appended behind the
    // single ones.
    QList<QObject *> parts
        = { s.generalSetting(),          s.sensingSetting(),        s.referenceMonitorSetting(),
            s.auxiliarySetting(),        s.encoderInputSetting(),   s.areaSequenceSetting(),
            s.ipAddressSetting(),        s.nanoSegDisplaySetting(), s.laserOffModeSetting(),
            s.udpCommunicationSetting(), s.masterSlaveSetting() };
    for (QObject *part : s.interlockSettings())
        parts.append(part);
    for (QObject *part : s.mutingSettings())
        parts.append(part);
    for (QObject *part : s.edmSettings())
        parts.append(part);
    // An area removed from the list by a check makes the later print shorter, so the loss counts
    // as a change even if no other value differs.
    for (const QSharedPointer<AreaObject> &area : c.areas)
        parts.append(area.data());
    QVariantList print;
    for (QObject *part : qAsConst(parts)) {
        // A part that is missing gives a null meta object, which ends the loop below at once and
        // leaves its properties out.
        const QMetaObject *meta = part ? part->metaObject() : nullptr;
        // Starting behind the properties of QObject itself skips objectName, which is not part of
        // a sensor configuration.
        for (int i = QObject::staticMetaObject.propertyCount(); meta && i < meta->propertyCount();
             ++i) {
            // Properties declared with STORED false are left out, since they are not part of what
            // is kept.
            if (meta->property(i).isStored())
                print.append(meta->property(i).read(part));
        }
    }
    // The values from here on are read through their getters because the loop over properties does
    // not reach them. A field added to a part without a stored property needs a line here, or a
    // correction of it goes unnoticed by the comparison.
    if (const SensingSetting *sensing = s.sensingSetting())
        print << sensing->contamiWarning() << int(sensing->inputModeType());
    if (const EncoderInputSetting *encoder = s.encoderInputSetting())
        print << encoder->encoder34Use() << encoder->inputEEnabled();
    if (const IPAddressSetting *address = s.ipAddressSetting())
        print << address->tcpReTransmissionTime();
    if (const MasterSlaveSetting *masterSlave = s.masterSlaveSetting())
        print << masterSlave->sendSlaveOssd() << masterSlave->vnCompatibleModeEnabled();
    // A null area still adds an empty string, so each area has its own entry in the print.
    for (const QSharedPointer<AreaObject> &area : c.areas)
        print << (area ? area->content() : QString());
    return print;
}

// Sets up the device as a slave with or without outputs of its own. The case that passes false
// expects the auxiliary outputs to be reset; the cases that pass true are about pattern counts and
// EDM.
void makeSlave(MasterSlaveSetting *masterSlave, bool outputsUsed)
{
    masterSlave->setEnabled(true);
    masterSlave->setCurrentDevice(1);
    masterSlave->setSlaveOutputsUsed(outputsUsed);
}

// One row of the table: which checker to run, how to set up the configuration, and what must come
// out. The first three results, flags, messages and changed state, are all checked for each row.
struct CheckCase
{
    const char *name;
    // Model and version form the pair given to the manager. The models used are 0 for VN, 1 for
    // RTV, 2 for VNQ and 3 for RTVQ.
    int model;
    int version;
    // Runs on a fresh configuration before the first print is taken, so what it sets never counts
    // as a correction.
    std::function<void(Configuration &)> prepare;
    // Compared for equality with the return value of the check, so an unexpected extra flag fails
    // the case as well. A value of 0 does not mean that nothing changed, since some corrections
    // raise no flag.
    int flags;
    // The message texts without their leading "  - ", which the test adds. Their order matters: it
    // is the order in which the checker lists them, not the order in which the case breaks the
    // rules.
    QStringList lines;
    // Runs after the check and looks at the state it left behind, including values that must not
    // have changed.
    std::function<void(Configuration &)> verify;
};

// Every pair in the order of the checker classes: ZEB_05_VN, VN_100 ... VN_24X_LowCost,
// ZEB_05_RTV, RTV_10X, VNQ_10X ... VNQ_14X, RTVQ_10X.
const QVector<QPair<int, int>> classPairs = {
    { 0, 9 }, { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 0, 6 }, { 0, 7 },
    { 0, 8 }, { 1, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 3, 1 },
};

// The table is built on the first call and handed out by reference afterwards. The data function
// stores row indexes and the test looks them up again, so both have to see the same table in the
// same order.
const QVector<CheckCase> &checkCases()
{
    // Detection widths appear here as codes, not millimetres. The messages of the cases tie code 2
    // to 70 mm, code 3 to 150 mm and the case names tie code 4 to 40 mm.
    static const QVector<CheckCase> cases = {
        // Detection width limits.
        { "40 mm on VN 1.0.x becomes 70 mm",
          0,
          1,
          [](Configuration &c) { c.sensing()->setMinimumDetectionWidth(4); },
          C::MinDetectionWidth70,
          { "Minimum detection width is modified to 70mm." },
          [](Configuration &c) { QCOMPARE(c.sensing()->minimumDetectionWidth(), 2); } },
        { "40 mm on VN 2.0.x becomes 150 mm",
          0,
          2,
          [](Configuration &c) { c.sensing()->setMinimumDetectionWidth(4); },
          C::MinDetectionWidth150,
          { "Minimum detection width is modified to 150mm." },
          [](Configuration &c) { QCOMPARE(c.sensing()->minimumDetectionWidth(), 3); } },
        { "40 mm stays on VN 2.1.x",
          0,
          3,
          [](Configuration &c) { c.sensing()->setMinimumDetectionWidth(4); },
          0,
          {},
          [](Configuration &c) { QCOMPARE(c.sensing()->minimumDetectionWidth(), 4); } },

        // Common width of the areas.
        { "disagreeing areas all get 70 mm on VN",
          0,
          9,
          [](Configuration &c) {
              // Codes 2, 2 and 3 do not agree, so on VN the sensing width and all three areas end
              // at 2. No majority is taken: a later case with 4 and 3 ends at 2 too, although
              // neither area holds it.
              c.areas = { areaWithWidths({ 2 }), areaWithWidths({ 2 }), areaWithWidths({ 3 }) };
          },
          C::MinDetectionWidth70,
          { "Minimum detection width is modified to 70mm." },
          [](Configuration &c) {
              QCOMPARE(c.sensing()->minimumDetectionWidth(), 2);
              QCOMPARE(areaWidths(c.areas), QVector<int>({ 2, 2, 2 }));
          } },
        { "disagreeing areas keep their widths on VNQ",
          2,
          1,
          [](Configuration &c) {
              // The same areas as in the VN case. Here the sensing width ends at 2 as well, but
              // without flag or message, and the third area keeps its 3.
              c.areas = { areaWithWidths({ 2 }), areaWithWidths({ 2 }), areaWithWidths({ 3 }) };
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.sensing()->minimumDetectionWidth(), 2);
              QCOMPARE(areaWidths(c.areas), QVector<int>({ 2, 2, 3 }));
          } },
        { "zones of one area that disagree",
          0,
          7,
          [](Configuration &c) {
              // Zones inside one area count like separate areas: codes 1 and 0 disagree, so both
              // zones end at 2 and the area has a common width again.
              c.areas = { areaWithWidths({ 1, 0 }) };
          },
          C::MinDetectionWidth70,
          { "Minimum detection width is modified to 70mm." },
          [](Configuration &c) { QCOMPARE(areaWidths(c.areas), QVector<int>({ 2 })); } },
        { "agreeing areas give the sensing width",
          0,
          7,
          [](Configuration &c) {
              // Three zones in two areas all hold code 1, so the sensing width takes over 1 and
              // there is nothing to tell the user.
              c.areas = { areaWithWidths({ 1, 1 }), areaWithWidths({ 1 }) };
          },
          0,
          {},
          [](Configuration &c) { QCOMPARE(c.sensing()->minimumDetectionWidth(), 1); } },
        // An area without protection zones holds no width, wherever it stands: an RTV's
        // areas without zones once set its width to 70 mm when its project was opened.
        { "an area without zones after a width agrees",
          0,
          7,
          [](Configuration &c) {
              // If the empty area counted as a width of its own, it would disagree with the 1
              // before it and raise the 70 mm flag.
              c.areas = { areaWithWidths({ 1 }), areaWithWidths({}) };
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.sensing()->minimumDetectionWidth(), 1);
              // The area without zones still reports -1 after the check, so no width was forced on
              // it.
              QCOMPARE(areaWidths(c.areas), QVector<int>({ 1, -1 }));
          } },
        { "an area without zones before a width agrees",
          0,
          7,
          [](Configuration &c) {
              // The same two areas in the other order: the first area must not be used as the
              // reference width merely because it comes first.
              c.areas = { areaWithWidths({}), areaWithWidths({ 1 }) };
          },
          0,
          {},
          [](Configuration &c) { QCOMPARE(c.sensing()->minimumDetectionWidth(), 1); } },
        { "the laser-off area gives no width",
          0,
          7,
          [](Configuration &c) {
              QSharedPointer<AreaObject> laserOff = areaWithWidths({ 0 });
              // The id and the laser-off number are both 2, which marks this area as the laser-off
              // one. Its code 0 would otherwise disagree with the 1 of the next area and lead to
              // 70 mm.
              laserOff->setId(2);
              laserOff->setNoLaserAreaNumber(2);
              c.areas = { laserOff, areaWithWidths({ 1 }) };
          },
          0,
          {},
          [](Configuration &c) { QCOMPARE(c.sensing()->minimumDetectionWidth(), 1); } },
        { "no area gives a width: the sensing width stays",
          2,
          5,
          [](Configuration &c) {
              // The preset 3 has to survive, since the single area has no zone from which a common
              // width could be taken.
              c.sensing()->setMinimumDetectionWidth(3);
              c.areas = { areaWithWidths({}) };
          },
          0,
          {},
          [](Configuration &c) { QCOMPARE(c.sensing()->minimumDetectionWidth(), 3); } },
        { "disagreeing areas then the 2.0.x limit",
          0,
          2,
          [](Configuration &c) {
              // Two rules could act here, and the common width has to be settled first. Codes 4
              // and 3 disagree and give 2, which the 2.0.x limit accepts. The expected flags
              // therefore hold only the 70 mm one, although a sensing width of 4 alone would
              // become 150 mm on this version.
              c.sensing()->setMinimumDetectionWidth(4);
              c.areas = { areaWithWidths({ 4 }), areaWithWidths({ 3 }) };
          },
          C::MinDetectionWidth70,
          { "Minimum detection width is modified to 70mm." },
          [](Configuration &c) {
              QCOMPARE(c.sensing()->minimumDetectionWidth(), 2);
              QCOMPARE(areaWidths(c.areas), QVector<int>({ 2, 2 }));
          } },

        // Auxiliary outputs.
        { "auxiliary outputs off before VN 2.4.x",
          0,
          6,
          [](Configuration &c) { c.sensing()->setAuxOutput1(3); },
          C::AuxiliaryOutputDisabled,
          { "Auxiliary output function is disabled." },
          [](Configuration &c) { QCOMPARE(c.sensing()->auxOutput1(), 0); } },
        { "VN 2.4.x resets only codes above 4",
          0,
          7,
          [](Configuration &c) {
              // One value on each side of the limit: 3 stays and 5 goes to 0. The flag is the same
              // as when both outputs are reset, so only the values show that the first was spared.
              c.sensing()->setAuxOutput1(3);
              c.sensing()->setAuxOutput2(5);
          },
          C::AuxiliaryOutputDisabled,
          { "Auxiliary output function is disabled." },
          [](Configuration &c) {
              QCOMPARE(c.sensing()->auxOutput1(), 3);
              QCOMPARE(c.sensing()->auxOutput2(), 0);
          } },
        { "VNQ 1.3.x keeps every code",
          2,
          4,
          [](Configuration &c) { c.sensing()->setAuxOutput2(6); },
          0,
          {},
          [](Configuration &c) { QCOMPARE(c.sensing()->auxOutput2(), 6); } },
        { "a slave without outputs has no auxiliary outputs",
          2,
          1,
          [](Configuration &c) {
              // Code 2 lies within the limit of 4 that the variant for VNQ 1.0.x has too, so it is
              // the rule for slaves without outputs that resets it.
              makeSlave(c.masterSlave(), false);
              c.sensing()->setAuxOutput1(2);
          },
          C::AuxiliaryOutputDisabled,
          { "Auxiliary output function is disabled." },
          [](Configuration &c) { QCOMPARE(c.sensing()->auxOutput1(), 0); } },

        // Pattern counts.
        { "input E on VN 1.0.0",
          0,
          0,
          [](Configuration &c) {
              // Input E, a count of 8 and a list of 8 belong together. The check must bring all
              // three back, ending with input E off, a count of 4 and 4 patterns in the list, or
              // the count and list would no longer match.
              c.encoder()->setInputEEnabled(true);
              c.encoder()->setInputPattern(8);
              c.encoder()->setPatterns(patterns(8));
          },
          C::InputEDisabled,
          { "Input E enable setting is not supported, 8 patterns configuration is disabled." },
          [](Configuration &c) {
              QVERIFY(!c.encoder()->inputEEnabled());
              QCOMPARE(c.encoder()->patternCount(), 4);
              QCOMPARE(c.encoder()->patterns().size(), 4);
          } },
        { "VN 2.3.x pads 6 patterns to 8 with input E",
          0,
          5,
          [](Configuration &c) {
              // Six patterns are more than four, so the count and the list go up to 8 and input E
              // is switched on, all without a flag. The six given patterns use a type of their own
              // so that they can be told from the filling.
              c.encoder()->setInputPattern(6);
              c.encoder()->setPatterns(patterns(6, StaticInput));
          },
          0,
          {},
          [](Configuration &c) {
              QVERIFY(c.encoder()->inputEEnabled());
              QCOMPARE(c.encoder()->patternCount(), 8);
              QCOMPARE(c.encoder()->patterns().size(), 8);
              // Index 5 is the last given pattern and keeps its type; index 6 is the first one
              // filled in and must equal a default pattern.
              QCOMPARE(c.encoder()->patterns().at(5).type(), StaticInput);
              QCOMPARE(c.encoder()->patterns().at(6), EncoderPatternSetting());
          } },
        { "VN 2.3.x pads 3 patterns to 4 without input E",
          0,
          5,
          [](Configuration &c) {
              // Input E is switched on beforehand to show that the check turns it off again: 3
              // patterns are filled up to 4, and four need no input E.
              c.encoder()->setInputEEnabled(true);
              c.encoder()->setInputPattern(3);
              c.encoder()->setPatterns(patterns(3));
          },
          0,
          {},
          [](Configuration &c) {
              QVERIFY(!c.encoder()->inputEEnabled());
              QCOMPARE(c.encoder()->patternCount(), 4);
              QCOMPARE(c.encoder()->patterns().size(), 4);
          } },
        { "RTV takes 32 patterns and leaves input E",
          1,
          1,
          [](Configuration &c) {
              c.encoder()->setInputEEnabled(true);
              // Only the list is given, with 5 entries. The count and the list must both end at 32
              // whatever the count was.
              c.encoder()->setPatterns(patterns(5));
          },
          0,
          {},
          [](Configuration &c) {
              QVERIFY(c.encoder()->inputEEnabled());
              QCOMPARE(c.encoder()->patternCount(), 32);
              QCOMPARE(c.encoder()->patterns().size(), 32);
          } },
        // The VNQ keeps the eight patterns its records hold whatever it counts.
        { "VNQ with encoder 4 on input B counts 2 patterns",
          2,
          1,
          [](Configuration &c) {
              // All three encoder settings matter: the encoder input is on, encoders 3 and 4 are
              // in use, and encoder 4 takes input B. The count then drops from 8 to 2, while the
              // list keeps its 8 entries, so count and list size may differ on a VNQ.
              c.encoder()->setEnabled(true);
              c.encoder()->setEncoder34Use(true);
              c.encoder()->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_B);
              c.encoder()->setInputPattern(8);
              c.encoder()->setPatterns(patterns(8));
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.encoder()->patternCount(), 2);
              QCOMPARE(c.encoder()->patterns().size(), 8);
          } },
        { "VNQ slave with encoder 4 on input B counts 4 patterns",
          2,
          2,
          [](Configuration &c) {
              // Apart from the version, being a slave is the only difference from the case before,
              // and it raises the resulting count from 2 to 4.
              makeSlave(c.masterSlave(), true);
              c.encoder()->setEnabled(true);
              c.encoder()->setEncoder34Use(true);
              c.encoder()->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_B);
              c.encoder()->setInputPattern(8);
              c.encoder()->setPatterns(patterns(8));
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.encoder()->patternCount(), 4);
              QCOMPARE(c.encoder()->patterns().size(), 8);
          } },
        // Encoders 3 and 4 on input E and the reset input leave inputs A and B: fewer patterns
        // than four stay as they are, and a short list is filled up to the count.
        { "VNQ with encoders 3 and 4 keeps a count of 2",
          2,
          5,
          [](Configuration &c) {
              c.encoder()->setEnabled(true);
              c.encoder()->setEncoder34Use(true);
              c.encoder()->setInputPattern(2);
              // The type differs from the default on purpose, so that the comparison of the whole
              // list would reveal any pattern that was replaced by a filled-in one.
              c.encoder()->setPatterns(patterns(8, StaticInput));
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.encoder()->patternCount(), 2);
              QCOMPARE(c.encoder()->patterns(), patterns(8, StaticInput));
          } },
        // With the encoder input off its encoders take no input: the count stays as held.
        { "VNQ with the encoder off keeps 8 patterns, encoder 4 on input B",
          2,
          4,
          [](Configuration &c) {
              // The encoder input is left at its default and not enabled. The other settings are
              // those of the case that ends at 2, which shows that the enabled state decides.
              c.encoder()->setEncoder34Use(true);
              c.encoder()->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_B);
              c.encoder()->setInputPattern(8);
              c.encoder()->setPatterns(patterns(8));
          },
          0,
          {},
          [](Configuration &c) { QCOMPARE(c.encoder()->patternCount(), 8); } },
        { "VNQ fills a short list up to its count",
          2,
          3,
          [](Configuration &c) {
              // The list is filled to the count of 3, not to 8. Only a list shorter than the count
              // grows; the given entry stays in front.
              c.encoder()->setInputPattern(3);
              c.encoder()->setPatterns(patterns(1, StaticInput));
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.encoder()->patternCount(), 3);
              QCOMPARE(c.encoder()->patterns().size(), 3);
              QCOMPARE(c.encoder()->patterns().at(0).type(), StaticInput);
          } },
        { "VNQ cuts 12 patterns to 8",
          2,
          5,
          [](Configuration &c) {
              // Twelve entries are cut to the 8 that a VNQ keeps and input E goes off, both
              // without a flag.
              c.encoder()->setInputEEnabled(true);
              c.encoder()->setInputPattern(12);
              c.encoder()->setPatterns(patterns(12));
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.encoder()->patterns().size(), 8);
              QVERIFY(!c.encoder()->inputEEnabled());
          } },
        { "a negative pattern count ends at no patterns in use",
          3,
          1,
          [](Configuration &c) {
              // A count below zero is raised to 0, while the two patterns in the list are left
              // alone.
              c.encoder()->setInputPattern(-3);
              c.encoder()->setPatterns(patterns(2));
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.encoder()->patternCount(), 0);
              QCOMPARE(c.encoder()->patterns().size(), 2);
          } },

        // Encoder input.
        { "speed range goes to the pulse limit, each end named",
          0,
          0,
          [](Configuration &c) {
              // The larger pulse value decides: 100000 / 25 = 4000, where 20 would allow 5000.
              c.encoder()->setEncoderPulse(QList<int>({ 25, 20 })); // limit 100000 / 25
              QVector<EncoderPatternSetting> list = patterns(4, EncoderInput);
              // The table runs from -300 to 700 and falls short of the limit at both ends. Only
              // the outer ends are moved, to -4000 and 4000; the inner border at 100 and the area
              // numbers stay.
              list[0].setSpeeds({ EncoderSpeedArgs(-300, 100, 1), EncoderSpeedArgs(100, 700, 2) });
              list[1].setSpeeds({}); // an empty table is left alone
              // This pattern is not of the encoder type, so the speeds set on it below must stay
              // as they are, with no message. The fourth pattern is left with its default table,
              // which the messages show to run from -2000 to 2000.
              list[2].setType(StaticInput);
              list[2].setSpeeds({ EncoderSpeedArgs(-300, 100, 1) });
              c.encoder()->setPatterns(list);
          },
          C::ValuesBroughtIntoRange,
          { "Encoder pattern 1 speed: -300 [cm/sec] is modified to -4000 [cm/sec].",
            "Encoder pattern 1 speed: 700 [cm/sec] is modified to 4000 [cm/sec].",
            "Encoder pattern 4 speed: -2000 [cm/sec] is modified to -4000 [cm/sec].",
            "Encoder pattern 4 speed: 2000 [cm/sec] is modified to 4000 [cm/sec]." },
          [](Configuration &c) {
              const QVector<EncoderPatternSetting> list = c.encoder()->patterns();
              // Comparing the whole table checks at once that the ends moved and that the inner
              // border did not.
              QCOMPARE(list.at(0).speeds(),
                       EncoderPatternSetting::SpeedTable(
                           { EncoderSpeedArgs(-4000, 100, 1), EncoderSpeedArgs(100, 4000, 2) }));
              QVERIFY(list.at(1).speeds().isEmpty());
              QCOMPARE(list.at(2).speeds().first().fromSpeed(), -300L);
          } },
        { "a speed range reaching beyond the pulse limit covers every speed and is kept",
          0,
          0,
          [](Configuration &c) {
              // The larger value gives 100000 / 200 = 500. The tables of the last two patterns
              // keep their default range, which also reaches beyond 500.
              c.encoder()->setEncoderPulse(QList<int>({ 100, 200 })); // limit 100000 / 200
              QVector<EncoderPatternSetting> list = patterns(4, EncoderInput);
              list[0].setSpeeds({ EncoderSpeedArgs(-800, -100, 3), EncoderSpeedArgs(-100, 800, 1),
                                  EncoderSpeedArgs(800, 1600, 0) });
              // Exactly at the limit at both ends, so this table covers every speed as well and
              // needs no change.
              list[1].setSpeeds({ EncoderSpeedArgs(-500, 500, 2) });
              c.encoder()->setPatterns(list);
          },
          0,
          {},
          [](Configuration &c) {
              const QVector<EncoderPatternSetting> list = c.encoder()->patterns();
              QCOMPARE(list.at(0).speeds().first().fromSpeed(), -800L);
              QCOMPARE(list.at(0).speeds().last().toSpeed(), 1600L);
              QCOMPARE(list.at(1).speeds().first().fromSpeed(), -500L);
          } },
        { "error tolerance, independent check and encoders 3 and 4",
          0,
          1,
          [](Configuration &c) {
              // Breaks three separate rules at once, so the expected flags are joined and the
              // messages follow the order of the checker. The tolerance is brought down to its
              // upper limit of 45, not to a default.
              c.encoder()->setErrorTolerance(60);
              c.encoder()->setEncoder34Use(true);
              QVector<EncoderPatternSetting> list = patterns(4, StaticInput);
              // A single pattern with the independent check is enough to raise the flag; the check
              // clears it in that pattern.
              list[1].setCheckIndepend(true);
              c.encoder()->setPatterns(list);
          },
          C::IndependentCheckDisabled | C::Encoder34Disabled | C::ValuesBroughtIntoRange,
          { "Independent check function is disabled.", "Encoder Input 3,4 is disabled.",
            "Encoder 1/2 tolerance: 60 [%] is modified to 45 [%]." },
          [](Configuration &c) {
              QCOMPARE(c.encoder()->errorTolerance(), 45);
              QVERIFY(!c.encoder()->encoder34Use());
              QVERIFY(!c.encoder()->patterns().at(1).checkIndepend());
          } },
        { "dual protection with the encoder input",
          0,
          5,
          [](Configuration &c) {
              // Each function may be used alone, but not both together. The correction switches
              // both off and falls back to one protection zone with both warnings, which is why
              // the warnings are verified too.
              c.auxiliary()->setDualProtectionEnabled(true);
              c.encoder()->setEnabled(true);
          },
          C::DualProtectionWithEncoderDisabled,
          { "Operation mode is modified to Protection1 + Warning1, 2 and encoder input function "
            "is disabled." },
          [](Configuration &c) {
              QVERIFY(!c.auxiliary()->dualProtectionEnabled());
              QVERIFY(c.auxiliary()->warning1Enabled() && c.auxiliary()->warning2Enabled());
              QVERIFY(!c.encoder()->enabled());
          } },

        // Master/slave, EDM and display.
        { "dual protection with master/slave on VN 1.0.0",
          0,
          0,
          [](Configuration &c) {
              // The same fallback as with the encoder input, but for master/slave. The rule
              // applies only to the first two classes in the coverage table.
              c.auxiliary()->setDualProtectionEnabled(true);
              c.masterSlave()->setEnabled(true);
          },
          C::DualProtectionWithMasterSlaveDisabled,
          { "Operation mode is modified to Protection1 + Warning1, 2 and master slave function "
            "is disabled." },
          [](Configuration &c) {
              QVERIFY(!c.auxiliary()->dualProtectionEnabled());
              QVERIFY(c.auxiliary()->warning1Enabled() && c.auxiliary()->warning2Enabled());
              QVERIFY(!c.masterSlave()->enabled());
          } },
        { "EDM of an encoder slave with 8 patterns",
          0,
          7,
          [](Configuration &c) {
              // The rule looks at several settings together: a slave, the encoder input in use and
              // 8 patterns. Only EDM is switched off; the pattern count itself raises no flag on
              // this version.
              makeSlave(c.masterSlave(), true);
              c.settings.edmSetting(1)->setEnabled(true);
              c.encoder()->setEnabled(true);
              c.encoder()->setInputPattern(8);
              c.encoder()->setPatterns(patterns(8));
          },
          C::EdmDisabled,
          { "EDM is disabled." },
          [](Configuration &c) { QVERIFY(!c.settings.edmSetting(1)->enabled()); } },
        { "RTV has neither master/slave nor EDM",
          1,
          1,
          [](Configuration &c) {
              // Both functions are switched off whatever their other settings are. Master/slave is
              // set first here, yet the EDM message comes first, since the order is that of the
              // checker.
              c.masterSlave()->setEnabled(true);
              c.settings.edmSetting(0)->setEnabled(true);
          },
          C::EdmDisabled | C::MasterSlaveDisabled,
          { "EDM is disabled.", "Master-slave function is disabled." },
          [](Configuration &c) {
              QVERIFY(!c.masterSlave()->enabled());
              QVERIFY(!c.settings.edmSetting(0)->enabled());
          } },
        { "master/slave options VNQ 1.0.x lacks",
          2,
          1,
          [](Configuration &c) {
              c.masterSlave()->setSendSlaveOssd(true);
              c.masterSlave()->setVNCompatibleModeEnabled(true);
              // Set as a counter-check: the rule for the communication error is lifted on VNQ, so
              // this one must still be set after the other two have been cleared.
              c.settings.interlockSetting(3)->setCommunicationError(true);
          },
          C::SendSlaveOssdDisabled | C::VNCompatibleModeDisabled,
          { "VN compatible mode is disabled.", "Transmission of output state is disabled." },
          [](Configuration &c) {
              QVERIFY(!c.masterSlave()->sendSlaveOssd());
              QVERIFY(!c.masterSlave()->vnCompatibleModeEnabled());
              QVERIFY(c.settings.interlockSetting(3)->communicationError());
          } },
        { "communication error, laser-off and display on VN 1.0.0",
          0,
          0,
          [](Configuration &c) {
              // Four functions that VN 1.0.0 lacks, broken at the same time. The message for the
              // communication error comes last although it is prepared first.
              c.settings.interlockSetting(3)->setCommunicationError(true);
              c.settings.laserOffModeSetting()->setEnabled(true);
              c.settings.nanoSegDisplaySetting()->setEnabled(true);
              c.settings.referenceMonitorSetting()->setResponseTime(
                  ReferenceMonitorSetting::ActiveResponseTime);
          },
          C::CommunicationErrorDisabled | C::LaserOffModeDisabled | C::UpsideDownDisabled
              | C::ReferenceResponseTimeModified,
          { "Laser off mode is disabled.", "Upside down configuration is disabled.",
            "Response time of reference monitor function is modified to 1sec.",
            "Independent setting for master/slave communication error is disabled." },
          [](Configuration &c) {
              QVERIFY(!c.settings.interlockSetting(3)->communicationError());
              QVERIFY(!c.settings.laserOffModeSetting()->enabled());
              QVERIFY(!c.settings.nanoSegDisplaySetting()->enabled());
              QCOMPARE(c.settings.referenceMonitorSetting()->responseTime(),
                       ReferenceMonitorSetting::OneSecond);
          } },

        // Ethernet.
        { "the low-cost VN has the default address",
          0,
          6,
          [](Configuration &c) {
              // Any address other than the default will do; the check puts the default back and
              // reports it as one Ethernet reset.
              c.settings.ipAddressSetting()->setIpAddress(QStringLiteral("10.0.0.7"));
          },
          C::EthernetReset,
          { "Ethernet information is reset to default." },
          [](Configuration &c) {
              QCOMPARE(c.settings.ipAddressSetting()->ipAddress(), QStringLiteral("192.168.0.10"));
          } },
        { "VN 2.3.x keeps its address",
          0,
          5,
          [](Configuration &c) {
              // The same address as in the case before, on the next lower version, where the
              // Ethernet rule is lifted.
              c.settings.ipAddressSetting()->setIpAddress(QStringLiteral("10.0.0.7"));
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.settings.ipAddressSetting()->ipAddress(), QStringLiteral("10.0.0.7"));
          } },
        { "fixed input mode and TCP retransmission on VNQ 1.0.x",
          2,
          1,
          [](Configuration &c) {
              c.settings.ipAddressSetting()->setTCPReTransmissonTime(50);
              c.sensing()->setInputModeType(SensingSetting::FixedInputMode);
              // With fixed input mode gone, 40 active areas are too many: the count goes to 32 and
              // the list is cut from 40 to 33, one more than the active areas.
              c.sensing()->setActiveAreas(40);
              // Areas without zones give no width, so the width rules stay out of this case and
              // the flags show only the two corrections meant.
              for (int i = 0; i < 40; ++i)
                  c.areas.append(areaWithWidths({}));
          },
          C::FixedInputModeDisabled | C::TcpRetransmissionTimeReset,
          { "Fixed input mode is disabled.",
            "TCP re-transmission initial time is reset to default." },
          [](Configuration &c) {
              QCOMPARE(c.sensing()->inputModeType(), SensingSetting::PairInputMode);
              QCOMPARE(c.sensing()->activeAreas(), 32);
              QCOMPARE(c.areas.size(), 33);
              // The preset 50 is replaced by the default of 200.
              QCOMPARE(c.settings.ipAddressSetting()->tcpReTransmissionTime(), 200);
          } },

        // Areas.
        { "scan skip and rain filter on VN 1.0.0",
          0,
          0,
          [](Configuration &c) {
              // The two functions are set on different areas, so each rule has to look at the
              // whole list and not only at the first area. Both areas hold width code 0, so no
              // width flag joins in.
              c.areas = { areaWithWidths({ 0 }, true), areaWithWidths({ 0 }) };
              c.areas.at(1)->setScanSkipCount(2);
          },
          C::ScanSkipDisabled | C::RainFilterDisabled,
          { "Scan skip count function is disabled.", "Rain/Dist filter is disabled." },
          [](Configuration &c) {
              QCOMPARE(c.areas.at(1)->scanSkipCount(), 0);
              QVERIFY(!c.areas.at(0)->isRainFilterUsed());
          } },
        { "VNQ keeps scan skip and rain filter",
          2,
          1,
          [](Configuration &c) {
              // The settings that VN 1.0.0 takes away in the case before, here both on one area. A
              // VNQ leaves them alone.
              c.areas = { areaWithWidths({ 0 }, true) };
              c.areas.at(0)->setScanSkipCount(2);
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.areas.at(0)->scanSkipCount(), 2);
              QVERIFY(c.areas.at(0)->isRainFilterUsed());
          } },

        // Silent corrections.
        { "contamination warning goes silently",
          0,
          0,
          [](Configuration &c) { c.sensing()->setContamiWarningValue(2); },
          0,
          {},
          [](Configuration &c) { QCOMPARE(c.sensing()->contamiWarning(), 0); } },
        { "full area resolution goes silently",
          3,
          1,
          [](Configuration &c) {
              c.areas = { areaWithWidths({ 0 }) };
              // Only the resolution is to correct.
              c.sensing()->setMinimumDetectionWidth(0);
              // Half the resolution: each step stands for two. At full resolution the factor is 1,
              // the step count (541 - 1) * 2 + 1 = 1081 and the total 720 * 2 = 1440.
              c.areas.at(0)->setStepsCount(541);
              c.areas.at(0)->setStepsFactor(2);
              c.areas.at(0)->setTotalSteps(720);
          },
          0,
          {},
          [](Configuration &c) {
              // The three values describe one resolution together, so all of them have to change
              // in the same correction.
              QCOMPARE(c.areas.at(0)->stepsCount(), 1081.0);
              QCOMPARE(c.areas.at(0)->stepsFactor(), 1);
              QCOMPARE(c.areas.at(0)->totalSteps(), 1440.0);
          } },
        // The range rule brings them into the active areas and names them; no rule changes
        // them without a word.
        { "static areas beyond the active ones are left to the range rule",
          3,
          1,
          [](Configuration &c) {
              c.sensing()->setActiveAreas(3);
              c.encoder()->setInputPattern(2);
              QVector<EncoderPatternSetting> list = patterns(2, StaticInput);
              list[0].setStaticArea(3);
              list[1].setStaticArea(4);
              c.encoder()->setPatterns(list);
          },
          0,
          {},
          [](Configuration &c) {
              QCOMPARE(c.encoder()->patterns().at(0).staticArea(), 3);
              QCOMPARE(c.encoder()->patterns().at(1).staticArea(), 4);
          } },
    };
    return cases;
}
} // namespace

// Configurations run through the checker of their model and firmware.
class TestFirmwareChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coverageOfCheckerClasses();
    void defaultConfigurationPasses();
    // QtTest runs this slot before the test of the same name without "_data" and then calls that
    // test once for each row added.
    void correctsConfiguration_data();
    void correctsConfiguration();
    void sensingWidthChangesSilently();
    void checksWithoutSettingsChangeNothing();
};

// Compares the rule table of each checker class with the expected one, letter by letter. This
// finds a rule that was given to the wrong class even if no configuration in the case table would
// show it.
void TestFirmwareChecks::coverageOfCheckerClasses()
{
    // Per rule, the variant each class applies, classes in the order of classPairs.
    const struct
    {
        // Used as the index into the rule table of a checker, so the rows may stand in any order.
        C::Rule rule;
        // One character for each entry of classPairs: a letter names the variant and '-' means
        // that the rule is lifted. A class added to classPairs needs a new character at the same
        // position in each row.
        const char *variants;
    } coverage[] = {
        { C::MinimumDetectionWidthRule, "AAAB--------------" },
        { C::DualProtectionWithMasterSlaveRule, "AA----------------" },
        { C::LaserOffModeRule, "AAA---------------" },
        { C::NanoSegDisplayRule, "AAA---------------" },
        { C::EncoderErrorToleranceRule, "AAA---------------" },
        { C::EncoderSpeedRangeRule, "AAA---------------" },
        { C::ScanSkipRule, "AAA---------------" },
        { C::ReferenceResponseTimeRule, "AAAA--------------" },
        { C::AuxiliaryOutputsRule, "AAAAAAAABBBBBBB---" },
        { C::InterlockCommunicationErrorRule, "AAAAAAAA----------" },
        { C::IndependentCheckRule, "AAAAAAAA----------" },
        { C::DualProtectionWithEncoderRule, "AAAAAAAA----------" },
        { C::EthernetRule, "-------A-A--------" },
        { C::Encoder34Rule, "AAAAAAAAAAAA------" },
        { C::RainFilterRule, "AAAAAAAAAAAA------" },
        { C::ContaminationWarningRule, "AAAAAAAAAAAA------" },
        { C::EdmWithSlaveEncoderRule, "AAAAAAAAAAAA------" },
        { C::CommonMinDetectionWidthRule, "AAAAAAAAAAAABBBBBB" },
        { C::AreaResolutionRule, "------------AAAAAA" },
        { C::SendSlaveOssdRule, "AAAAAAAAAAAAAA----" },
        { C::VNCompatibleModeRule, "AAAAAAAAAAAAA-----" },
        { C::FixedInputModeRule, "AAAAAAAAAAAAA-----" },
        { C::TcpRetransmissionTimeRule, "AAAAAAAAAAAAA-----" },
        { C::SlaveAuxiliaryOutputsRule, "AAAAAAAAAAAAA-----" },
        { C::EncoderPatternCountRule, "AAAAAABBBBCCDDDDDE" },
        { C::MasterSlaveRule, "----------AA-----A" },
        { C::EdmRule, "----------AA-----A" },
        { C::StaticAreaRule, "AAAAAAAAAAAAAAAAAA" },
    };
    // Fails as soon as a rule is added to the enumeration without a row here.
    QCOMPARE(int(sizeof(coverage) / sizeof(coverage[0])), int(C::RuleCount));

    UnSupportSettingManager manager;
    for (int column = 0; column < classPairs.size(); ++column) {
        manager.setModelAndVersion(classPairs.at(column).first, classPairs.at(column).second);
        // Fetched anew in each round, because the manager may answer with another checker after
        // the model and version were set.
        const C::RuleTable &rules = manager.checker()->rules();
        for (const auto &row : coverage) {
            // The column picks the class. In the row of the laser-off mode, for example, columns 0
            // to 2 are 'A' and column 3, VN 2.0.x, is '-'.
            const char letter = row.variants[column];
            // The letters count up from VariantA: 'A' adds 0 and 'C' adds 2.
            const C::Variant expected
                = letter == '-' ? C::Lifted : C::Variant(C::VariantA + (letter - 'A'));
            // The message names the checker class and the number of the rule, as the plain
            // comparison would not say which of the many pairs failed.
            QVERIFY2(rules[row.rule] == expected,
                     qPrintable(QStringLiteral("%1, rule %2")
                                    .arg(manager.checker()->metaObject()->className())
                                    .arg(row.rule)));
        }
    }
}

// A configuration with untouched settings must raise no flag on any class. Only the flags are
// looked at here, so silent corrections do not fail this test.
void TestFirmwareChecks::defaultConfigurationPasses()
{
    UnSupportSettingManager manager;
    for (const QPair<int, int> &pair : classPairs) {
        manager.setModelAndVersion(pair.first, pair.second);
        // Made anew for each pair, since a check changes the configuration in place and would pass
        // its corrections on to the next class.
        Configuration configuration;
        // All zones hold the same width code, so that the rule for the common width finds no
        // disagreement.
        configuration.areas = { areaWithWidths({ 0, 0 }), areaWithWidths({ 0 }) };
        QCOMPARE(manager.checker()->check(&configuration.settings, configuration.areas), 0);
    }
}

void TestFirmwareChecks::correctsConfiguration_data()
{
    // A row holds only the index of its case. The functions inside a case could not be stored in a
    // column without registering the type with Qt.
    QTest::addColumn<int>("index");
    for (int i = 0; i < checkCases().size(); ++i)
        QTest::newRow(checkCases().at(i).name) << i;
}

void TestFirmwareChecks::correctsConfiguration()
{
    QFETCH(int, index);
    const CheckCase &testCase = checkCases().at(index);

    // The steps from here have a fixed order: prepare, take the print, check, compare, verify. A
    // print taken before the preparation would count the set-up itself as a correction.
    Configuration configuration;
    testCase.prepare(configuration);
    UnSupportSettingManager manager;
    manager.setModelAndVersion(testCase.model, testCase.version);
    AbstractCheckUnSupportSettings *checker = manager.checker();

    // Has to be a copy of the values and not a reference, because the check changes the objects
    // behind them.
    const QVariantList before = configurationPrint(configuration);
    // Starts as false, so that a check that changes nothing and does not touch it passes the
    // comparison below.
    bool corrected = false;
    int flags = checker->check(&configuration.settings, configuration.areas, &corrected);
    // The flags are compared as returned; they are normalized only later, when asking for the
    // messages.
    QCOMPARE(flags, testCase.flags);
    // Corrections the user is not told of count too: the configuration page shows the
    // configuration again only after a correction.
    QCOMPARE(corrected, configurationPrint(configuration) != before);
    QStringList lines;
    // An empty list of lines leaves the expected messages empty, so a case with silent corrections
    // also proves that no message is given.
    for (const QString &line : testCase.lines)
        lines.append(QStringLiteral("  - ") + line);
    // The same checker has to be asked right after its check. The flags carry no numbers, so lines
    // such as those with the old and new speed need what this checker kept from the run.
    QCOMPARE(checker->messages(C::normalizeFlags(flags)), lines);
    // Stands last for a reason: a failed comparison inside the function returns only from that
    // function, though it still marks the test as failed.
    testCase.verify(configuration);
}

// The sensing width must follow the areas without emitting its change signal. This is a stricter
// silence than that of the case table, which looks only at flags and messages.
void TestFirmwareChecks::sensingWidthChangesSilently()
{
    UnSupportSettingManager manager;
    manager.setModelAndVersion(2, 1);
    Configuration configuration;
    configuration.areas = { areaWithWidths({ 1 }) };
    // Attached after the set-up and before the check, so it counts only signals caused by the
    // check.
    QSignalSpy widthChanged(configuration.sensing(), &SensingSetting::minimumDetectionWidthChanged);

    manager.checker()->check(&configuration.settings, configuration.areas);
    QCOMPARE(configuration.sensing()->minimumDetectionWidth(), 1);
    // Together with the line above this means that anything showing the width cannot rely on the
    // signal after a check and has to be refreshed by other means.
    QCOMPARE(widthChanged.count(), 0);
}

// Covers a check without a settings object and one whose object has lost some of its parts.
// Neither may crash or change what it cannot judge.
void TestFirmwareChecks::checksWithoutSettingsChangeNothing()
{
    UnSupportSettingManager manager;
    manager.setModelAndVersion(0, 9);
    // One area that breaks two area rules, rain filter and scan skip, and holds a valid width of 1
    // that must stay.
    UnSupportAreaList areas = { areaWithWidths({ 1 }, true) };
    areas.at(0)->setScanSkipCount(1);

    // Area rules still apply; those that need the settings do nothing.
    QCOMPARE(manager.checker()->check(nullptr, areas), C::ScanSkipDisabled | C::RainFilterDisabled);
    QCOMPARE(areaWidths(areas), QVector<int>({ 1 }));

    // Parts the container no longer holds are skipped too.
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Deletes the parts on which most settings rules depend, so each of those rules must cope with
    // a null part by itself. The container still exists, so a test for null settings alone would
    // not be enough.
    delete settings.sensingSetting();
    delete settings.encoderInputSetting();
    delete settings.masterSlaveSetting();
    // A named list is needed, because the check takes the list by reference in order to shorten it
    // and could not take a temporary.
    UnSupportAreaList none;
    QCOMPARE(manager.checker()->check(&settings, none), 0);
}

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output has to
// be included at the end, behind the full class definition.
VAROLAN_TEST(TestFirmwareChecks)
#include "tst_firmwarechecks.moc"
