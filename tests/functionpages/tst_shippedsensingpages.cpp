/*
 * Compares the sensing and interlock pages of each pair with that pair's firmware rules, in two
 * ways. Values offered in the width and auxiliary output lists are written into new settings and
 * must survive the checker. Whole controls are compared with the rule table: a control may show
 * only where its rule is lifted. The pages get their profile first, and the messages recorded up
 * to then must be none.
 */
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "functionpages/interlocksettingwidget.h"
#include "functionpages/sensingsettingwidget.h"
#include "messagerecorder.h"
#include "settingfields/comboboxmodel.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QtTest>

using Checker = AbstractCheckUnSupportSettings;

namespace {
// The values a catalogue combo box in the named row offers.
QList<int> shippedRowValues(const QWidget &page, const char *row)
{
    // Returns the stored values, not the texts. The list is empty if the row holds no combo box or
    // one with another kind of model, but the row itself must exist.
    QList<int> values;
    auto *box = page.findChild<QWidget *>(QLatin1String(row))->findChild<QComboBox *>();
    auto *model = box ? qobject_cast<ComboBoxModel *>(box->model()) : nullptr;
    for (int index = 0; model && index < model->rowCount(); ++index)
        values << model->valueAt(index).toInt();
    return values;
}

// Whether the pair's firmware rules keep a configuration as it is.
bool shippedRulesKeep(const FirmwareProfile &profile,
                      const std::function<void(SafetyData::SafetySensorSettings &)> &change,
                      const std::function<bool(const SafetyData::SafetySensorSettings &)> &same)
{
    // The checker gets the settings to modify, so a value the rules refuse is found by reading it
    // back, not from the returned flags. For width 2, change writes 2 and same asks whether it is
    // still 2 afterwards. New settings for each call keep one value from influencing the next.
    SafetyData::SafetySensorSettings settings(nullptr, profile);
    change(settings);
    UnSupportAreaList areas;
    profile.unSupportChecker()->check(&settings, areas);
    return same(settings);
}
} // namespace

// The catalogue that ships beside the program, page by page for every pair: nothing offered
// that the pair's firmware rules would take back.
class TestShippedSensingPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void pagesOfferWhatTheFirmwareTakes_data();
    void pagesOfferWhatTheFirmwareTakes();
};

void TestShippedSensingPages::pagesOfferWhatTheFirmwareTakes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    const QVector<QPair<int, QVector<int>>> pairs {
        { 0, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } }, { 1, { 1 } }, { 2, { 1, 2, 3, 4, 5 } }, { 3, { 1 } }
    };
    for (const auto &entry : pairs) {
        for (int version : entry.second)
            QTest::addRow("model %d version %d", entry.first, version) << entry.first << version;
    }
}

void TestShippedSensingPages::pagesOfferWhatTheFirmwareTakes()
{
    QFETCH(int, model);
    QFETCH(int, version);
    const FirmwareProfile profile = PluginsManager::instance()->profile(version, model);
    // An empty definition would leave little to check below, so it counts as a failure here.
    QVERIFY(!profile.settingEditionModel().value(QStringLiteral("sensing")).toObject().isEmpty());
    const Checker::RuleTable &rules = profile.unSupportChecker()->rules();
    const bool etherCat = model == 1 || model == 3;

    MessageRecorder messages;
    SensingSettingWidget sensing;
    InterlockSettingWidget interlock;
    sensing.applyProfile(profile);
    interlock.applyProfile(profile);
    interlock.setProtectionCount(2);
    interlock.applyCommunicationErrorVisible(true);
    QCOMPARE(messages.texts(), QStringList());

    const QList<int> widths = shippedRowValues(sensing, "minDetectWidthWidget");
    // Also proves that the list is not empty, without which the loop would check nothing.
    QVERIFY(widths.contains(0));
    for (int width : widths) {
        QVERIFY2(shippedRulesKeep(
                     profile,
                     [width](auto &s) { s.sensingSetting()->setMinimumDetectionWidth(width); },
                     [width](const auto &s) {
                         return s.sensingSetting()->minimumDetectionWidth() == width;
                     }),
                 qPrintable(QStringLiteral("width %1").arg(width)));
    }

    const bool auxiliary
        = !sensing.findChild<QWidget *>(QStringLiteral("auxOutputGroupBox"))->isHidden();
    QCOMPARE(auxiliary, rules[Checker::AuxiliaryOutputsRule] != Checker::VariantA);
    // The auxiliary lists depend on the functions in use, so all four combinations of interlock
    // and muting are tried.
    for (bool interlockUsed : { false, true }) {
        for (bool mutingUsed : { false, true }) {
            sensing.updateAuxOutput1Choices(interlockUsed, mutingUsed, false);
            sensing.updateAuxOutput2Choices(interlockUsed, mutingUsed, false);
            const QList<int> codes1 = shippedRowValues(sensing, "auxOutput1Widget");
            const QList<int> codes2 = shippedRowValues(sensing, "auxOutput2Widget");
            QCOMPARE(codes1.isEmpty(), !auxiliary);
            // The codes of both rows are written to both outputs at once, so a code offered for
            // one output has to be acceptable for the other too.
            for (int code : codes1 + codes2) {
                QVERIFY2(shippedRulesKeep(
                             profile,
                             [code](auto &s) {
                                 s.sensingSetting()->setAuxOutput1(code);
                                 s.sensingSetting()->setAuxOutput2(code);
                             },
                             [code](const auto &s) {
                                 return s.sensingSetting()->auxOutput1() == code
                                     && s.sensingSetting()->auxOutput2() == code;
                             }),
                         qPrintable(QStringLiteral("auxiliary code %1").arg(code)));
            }
        }
    }
    // Code 0 has no fixed meaning: its text depends on whether interlock or muting is in use. The
    // page must show the text that SensingSetting gives for the same flags.
    if (auxiliary) {
        sensing.updateAuxOutput1Choices(true, false, false);
        sensing.setAuxOutput1(0);
        QCOMPARE(sensing.auxOutput1CurrentText(), SensingSetting::auxOutput1Text(0, true, false));
        sensing.updateAuxOutput2Choices(false, true, false);
        sensing.setAuxOutput2(0);
        QCOMPARE(sensing.auxOutput2CurrentText(), SensingSetting::auxOutput2Text(0, false, true));
    }

    // A control shows only where no rule of the pair would undo it.
    const auto shown = [&sensing](const char *name) {
        return !sensing.findChild<QWidget *>(QLatin1String(name))->isHidden();
    };
    // The hard-wired models offer all that their rules leave; the EtherCAT models' pages may
    // offer less.
    const auto offeredAsLifted = [&](const char *name, Checker::Rule rule) {
        const bool lifted = rules[rule] == Checker::Lifted;
        // A control that shows needs a lifted rule on all models. A hidden one is fine if the rule
        // is not lifted; if it is lifted, only the EtherCAT models may leave it out.
        return shown(name) ? lifted : (etherCat || !lifted);
    };
    QVERIFY(offeredAsLifted("laserOffCheckBox", Checker::LaserOffModeRule));
    QVERIFY(offeredAsLifted("nanoSegGroupBox", Checker::NanoSegDisplayRule));
    QVERIFY(offeredAsLifted("contamiWarningGroupBox", Checker::ContaminationWarningRule));
    QVERIFY(offeredAsLifted("InputFixedGroupBox", Checker::FixedInputModeRule));

    // The restart after a communication error needs master/slave, which the EtherCAT models
    // lack.
    if (interlock.isCommunicationErrorUsed())
        QCOMPARE(rules[Checker::InterlockCommunicationErrorRule], Checker::Lifted);
    if (!etherCat)
        QCOMPARE(interlock.isCommunicationErrorUsed(),
                 rules[Checker::InterlockCommunicationErrorRule] == Checker::Lifted);
    QCOMPARE(!interlock.findChild<QWidget *>(QStringLiteral("commError1Widget"))->isHidden(),
             interlock.isCommunicationErrorUsed());
    QCOMPARE(!interlock.findChild<QWidget *>(QStringLiteral("signalWidget1"))->isHidden(),
             etherCat);
    // The VN generations before 2.4 keep a restart flag alone: Manual/Auto or Manual/Manual.
    const bool restartFlagOnly = model == 0 && version < 7;
    for (int mode : { 0, 1, 2 }) {
        // Modes 0 and 1 must be kept by all pairs. Mode 2 must be kept as well, except where only
        // the flag exists: for model 0 version 6 the page has to report something other than 2.
        interlock.setStartRestartMode(0, mode);
        QCOMPARE(interlock.startRestartMode(0) == mode, mode < 2 || !restartFlagOnly);
    }
    if (interlock.isCommunicationErrorUsed()) {
        QVERIFY(!interlock.findChild<QGroupBox *>(QStringLiteral("commError1Widget"))
                     ->title()
                     .isEmpty());
    }
}

VAROLAN_TEST(TestShippedSensingPages)
#include "tst_shippedsensingpages.moc"
