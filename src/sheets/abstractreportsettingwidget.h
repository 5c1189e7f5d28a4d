#ifndef ABSTRACTREPORTSETTINGWIDGET_H
#define ABSTRACTREPORTSETTINGWIDGET_H

#include "reportvariabletableargs.h"

#include <QColor>
#include <QWidget>

class QGroupBox;
class QJsonObject;
class ReportVariableTableView;
namespace SafetyData {
class SafetySensorSettings;
}

// One read-only sheet of a configuration: a titled group box of label | value rows. The sheet
// itself shows nothing; its page lays out the box that groupBox builds. Sheets keep the box and
// its tables by guarded pointers, so a refill after they are gone does nothing.
class AbstractReportSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AbstractReportSettingWidget(QWidget *parent = nullptr);

    // Stores the configuration (not owned) and refills, unless it is null.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }
    int protectionCount() const { return m_protectionCount; }
    // The model code (0 VN, 1 RTV, 2 VNQ, 3 RTVQ) of the configuration's pair; rows that
    // differ by model read it; -1 until the page hands one over.
    void setModelCode(int model) { m_modelCode = model; }
    int modelCode() const { return m_modelCode; }

    virtual QGroupBox *groupBox(QWidget *parent) = 0;
    // Reads the sheet's visibility flags; the page refills afterwards.
    virtual void setWidgetModel(const QJsonObject &model) = 0;
    virtual void setProtectionCount(const int &count);
    virtual void updateValues() = 0;

    static QString statusText();
    static QString enabledText(bool enabled);
    static QString protectionText(int index);
    static QString onDelayLabel();
    static QString offDelayLabel();
    static QString groupBoxStyleSheet();
    static QString tableStyleSheet();

    // Label cell on the label colour and value cell on the value colour, each text after one
    // blank, aligned left and vertically centred.
    ReportVariableTableRow makeRow(const QString &label, const QString &value) const;

protected:
    // A bold box named by its section key, with a vertical layout.
    static QGroupBox *createGroupBox(QWidget *parent, const QString &key, const QString &title);
    // A borderless table styled for the sheets, added to the box's layout.
    static ReportVariableTableView *addTable(QGroupBox *box);

    QColor m_labelColor;
    QColor m_valueColor;

private:
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    int m_protectionCount = 0;
    int m_modelCode = -1;
};

// "%1 [mm]" of the value.
QString millimetreText(int value);

#endif // ABSTRACTREPORTSETTINGWIDGET_H
