#ifndef ENCODERREPORTWIDGET_H
#define ENCODERREPORTWIDGET_H

#include "abstractreportsettingwidget.h"
#include "reportvariabletableview.h"

#include <QGroupBox>

#include <QPointer>

class EncoderInputSetting;
class EncoderPatternSetting;
class ReportVariableTalbeBaseEncoder;

// What the two encoder sheets share: the "encoderinput" box with its general table, two fixed
// sub-boxes of one table each and the "Pattern settings" box, and the choice by the function
// model's "useReportEncoderClass" of which sheet shows.
class EncoderReportWidget : public AbstractReportSettingWidget
{
    Q_OBJECT
public:
    explicit EncoderReportWidget(QWidget *parent = nullptr);
    ~EncoderReportWidget() override;

    QGroupBox *groupBox(QWidget *parent) override;
    void setWidgetModel(const QJsonObject &model) override;
    void updateValues() override;

    QGroupBox *firstBox() const { return m_firstBox; }
    QGroupBox *secondBox() const { return m_secondBox; }
    QGroupBox *patternBox() const { return m_patternBox; }
    ReportVariableTableView *generalTable() const { return m_generalTable; }

protected:
    // The class name the function model names to show this sheet.
    virtual QString sheetName() const = 0;
    virtual QString firstBoxTitle() const = 0;
    virtual QString secondBoxTitle() const = 0;
    virtual void readFlags(const QJsonObject &model) { Q_UNUSED(model) }
    // Fills the tables of an enabled encoder input.
    virtual void fill(const EncoderInputSetting &input) = 0;
    // Hides the pattern records from `count` on.
    virtual void hidePatterns(int count) = 0;
    virtual void deletePatternRecords() = 0;
    // The patterns to show: the pattern count, but no more than the list holds.
    static int shownPatternCount(const EncoderInputSetting &input);
    // A box inside `parent` with a vertical layout, added to the parent's layout.
    static QGroupBox *addInnerBox(QGroupBox *parent, const QString &title, bool bold);
    static ReportVariableTableView *addInnerTable(QGroupBox *box);
    // Builds the table model from the setting and a pattern and shows its rows in the table;
    // the model goes once they are copied.
    static void showEncoderTable(ReportVariableTableView *table,
                                 ReportVariableTalbeBaseEncoder *model,
                                 const EncoderInputSetting &input,
                                 const EncoderPatternSetting &pattern);

    QPointer<ReportVariableTableView> m_generalTable;
    QPointer<QGroupBox> m_firstBox;
    QPointer<ReportVariableTableView> m_firstTable;
    QPointer<QGroupBox> m_secondBox;
    QPointer<ReportVariableTableView> m_secondTable;
    QPointer<QGroupBox> m_patternBox;

private:
    QPointer<QGroupBox> m_groupBox;
    bool m_selected = false;
};

#endif // ENCODERREPORTWIDGET_H
