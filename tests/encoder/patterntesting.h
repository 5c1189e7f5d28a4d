#ifndef PATTERNTESTING_H
#define PATTERNTESTING_H

#include "encoder/abstractencoderpatternsettingwidget.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"

#include <QSharedPointer>
#include <QSignalSpy>

// Small builders for the pattern editor tests.
namespace PatternTesting {

inline QSharedPointer<EncoderPatternSetting> pattern(UseType type)
{
    auto result = QSharedPointer<EncoderPatternSetting>::create();
    result->setType(type);
    return result;
}

// A configuration with the given pulse counts (limit = 100000 / the larger count of a pair).
inline void configure(EncoderInputSetting &input, int pulse12, int pulse34, bool encoder34Used,
                      bool hardwareInputUsed, int mode = 0)
{
    input.setEncoderPulse(QList<int> { pulse12, pulse12, pulse34, pulse34 });
    input.setEncoder34Use(encoder34Used);
    input.setHardwareInputUsed(hardwareInputUsed);
    input.setAreaSwitchType(EncoderInputSetting::EncoderAreaSwitchingType(mode));
}

// The three signals every pattern editor may send its host.
struct EditorSpies
{
    explicit EditorSpies(AbstractEncoderPatternSettingWidget *editor)
        : staticArea(editor, &AbstractEncoderPatternSettingWidget::staticAreaChanged),
          encoderArea(editor, &AbstractEncoderPatternSettingWidget::encoderAreaChanged),
          monitoring(editor, &AbstractEncoderPatternSettingWidget::staticMonitoringChanged)
    { }
    int count() const { return staticArea.count() + encoderArea.count() + monitoring.count(); }

    QSignalSpy staticArea;
    QSignalSpy encoderArea;
    QSignalSpy monitoring;
};

} // namespace PatternTesting

#endif // PATTERNTESTING_H
