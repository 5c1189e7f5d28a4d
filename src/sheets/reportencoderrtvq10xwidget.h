#ifndef REPORTENCODERRTVQ10XWIDGET_H
#define REPORTENCODERRTVQ10XWIDGET_H

#include "encoderreportwidget.h"

#include <QList>

// The encoder input sheet of the RTVQ, whose velocities also come over FSoE: the sensor's own
// encoder settings (hardware inputs only), the FSoE tolerances, and per pattern the FSoE
// monitoring tables of a static input or the speed table of an encoder input.
class ReportEncoderRTVQ10XWidget : public EncoderReportWidget
{
    Q_OBJECT
public:
    explicit ReportEncoderRTVQ10XWidget(QWidget *parent = nullptr);
    ~ReportEncoderRTVQ10XWidget() override;

    // One pattern's boxes and tables.
    struct PatternRecord
    {
        QPointer<QGroupBox> box;
        QPointer<ReportVariableTableView> rows;
        QPointer<QGroupBox> velocityBox;
        QPointer<ReportVariableTableView> velocityTable;
        QPointer<QGroupBox> independentBox;
        QPointer<ReportVariableTableView> independentTable;
        QPointer<QGroupBox> angularBox;
        QPointer<ReportVariableTableView> angularTable;
        QPointer<ReportVariableTableView> encoderTable;
    };
    const QList<PatternRecord> &patternRecords() const { return m_patterns; }

protected:
    QString sheetName() const override;
    QString firstBoxTitle() const override;
    QString secondBoxTitle() const override;
    void fill(const EncoderInputSetting &input) override;
    void hidePatterns(int count) override;
    void deletePatternRecords() override;

private:
    void addPatternRecord();
    void fillPattern(int index, const EncoderInputSetting &input);

    QList<PatternRecord> m_patterns;
};

#endif // REPORTENCODERRTVQ10XWIDGET_H
