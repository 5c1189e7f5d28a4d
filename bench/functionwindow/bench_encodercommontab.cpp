/*
 * Times one step of a pulse spin box in a shown function setting window, for two sensor models.
 * The model is made current first, because the window takes its definition and profile from the
 * plugin manager. The settings are then filled completely before the window gets them, and the
 * encoder page is opened before its spin box is looked up.
 */
#include "catalogue/pluginsmanager.h"
#include "functionwindow/encodercommonsettingwidget.h"
#include "functionwindow/encodercommontabwidget.h"
#include "functionwindow/encodercommonzebsettingwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QSpinBox>
#include <QtTest>

// One pulse spin box step on the encoder page: the window saves every tab and loads them all
// again, the encoder tab correcting 8 patterns with 16 velocity bands each. Compare with a
// display frame (16 ms).
class BenchEncoderCommonTab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pulseStepCycle_data();
    void pulseStepCycle();
};

void BenchEncoderCommonTab::pulseStepCycle_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("RTV") << int(SensorTypeInformation::RTV);
    QTest::newRow("RTVQ") << int(SensorTypeInformation::RTVQ);
}

void BenchEncoderCommonTab::pulseStepCycle()
{
    QFETCH(int, model);
    PluginsManager::instance()->setModelAndVersion(model, 1);
    FunctionSettingWindow window;
    window.applyDefinition(PluginsManager::instance()->settingEditionModel(),
                           PluginsManager::instance()->currentProfile());
    SafetyData::SafetySensorSettings settings(nullptr, model);
    settings.sensingSetting()->setActiveAreas(16);
    EncoderInputSetting *input = settings.encoderInputSetting();
    input->setEnabled(true);
    input->setHardwareInputUsed(true);
    QVector<EncoderPatternSetting> patterns(8);
    for (EncoderPatternSetting &pattern : patterns) {
        pattern.setType(EncoderInput);
        EncoderPatternSetting::SpeedTable bands;
        // Sixteen bands of 250 that meet without gap or overlap: row 0 is -2000 to -1751, row 1
        // starts at -1750, and row 15 ends at 1999.
        for (int row = 0; row < 16; ++row)
            bands.append(EncoderSpeedArgs(-2000 + 250 * row, -2000 + 250 * row + 249, row));
        pattern.setSpeeds(bands);
        // Equals the number of bands appended above; change the two together.
        pattern.setDivisorCount(16);
    }
    input->setPatterns(patterns);
    // The same number as the patterns in the vector, so all eight are in use.
    input->setInputPattern(8);
    window.setSensorSettings(&settings);
    window.show();
    window.openPage(EncoderPage);
    auto *tab = qobject_cast<EncoderCommonTabWidget *>(window.tab(EncoderPage));
    QSpinBox *pulse = tab->inputTab()->zebPanel()->findChild<QSpinBox *>(
        QStringLiteral("encoder1PulseSpinBox"));
    // The sign flips after every pass, so the value moves between two neighbours. Stepping one way
    // only would end at the box's maximum, where a step changes nothing and the cycle would no
    // longer be measured.
    int step = 1;
    QBENCHMARK
    {
        pulse->stepBy(step);
        step = -step;
    }
}

VAROLAN_TEST(BenchEncoderCommonTab)
#include "bench_encodercommontab.moc"
