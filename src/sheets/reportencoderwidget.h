#ifndef REPORTENCODERWIDGET_H
#define REPORTENCODERWIDGET_H

#include "encoderreportwidget.h"

#include <QList>

// The encoder input sheet of the models with the sensor's own encoder inputs: tolerances and
// pulses of encoders 1/2 and 3/4, and per pattern its type, comment and speed table.
class ReportEncoderWidget : public EncoderReportWidget
{
    Q_OBJECT
public:
    explicit ReportEncoderWidget(QWidget *parent = nullptr);
    ~ReportEncoderWidget() override;

    QList<QGroupBox *> patternBoxes() const;
    ReportVariableTableView *patternTable(int index) const;
    ReportVariableTableView *speedTable(int index) const;

protected:
    QString sheetName() const override;
    QString firstBoxTitle() const override;
    QString secondBoxTitle() const override;
    void readFlags(const QJsonObject &model) override;
    void fill(const EncoderInputSetting &input) override;
    void hidePatterns(int count) override;
    void deletePatternRecords() override;

private:
    bool isSlave() const;
    void addPatternBox();
    void fillPattern(int index, const EncoderInputSetting &input);

    QList<QPointer<QGroupBox>> m_patternBoxes;
    QList<QPointer<ReportVariableTableView>> m_patternTables;
    QList<QPointer<ReportVariableTableView>> m_speedTables;
    bool m_isEncoder34UseVisible = false;
    bool m_isUseHWInput = false;
    bool m_isIndependentVisible = false;
    bool m_isPatternCommentVisible = false;
};

#endif // REPORTENCODERWIDGET_H
