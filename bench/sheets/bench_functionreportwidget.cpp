#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/interlocksetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "sheets/functionreportwidget.h"

#include "testregistry.h"

#include <QtTest>

// The function sheet of the report page opened for the first time: every sheet built and
// filled for a configuration with the encoder input on, four patterns and three protection
// zones, then laid out and painted once.
class BenchFunctionReportWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openFilledPage();
};

void BenchFunctionReportWidget::openFilledPage()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    EncoderInputSetting *input = settings.encoderInputSetting();
    input->setEnabled(true);
    QVector<EncoderPatternSetting> patterns(4);
    for (int i = 0; i < patterns.size(); ++i)
        patterns[i].setType(i % 2 ? EncoderInput : StaticInput);
    input->setPatterns(patterns);
    input->setInputPattern(patterns.size());
    QBENCHMARK
    {
        FunctionReportWidget page;
        page.resize(900, 700);
        page.setVersionType(4, SensorTypeInformation::VN);
        page.setProtectionCount(3);
        page.setSensorSettings(&settings);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.repaint();
    }
}

VAROLAN_TEST(BenchFunctionReportWidget)
#include "bench_functionreportwidget.moc"
