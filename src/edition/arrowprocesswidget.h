#ifndef ARROWPROCESSWIDGET_H
#define ARROWPROCESSWIDGET_H

#include <QPointer>
#include <QWidget>

class KSensor;
class QButtonGroup;
class QJsonObject;

namespace Ui {
class ArrowProcessWidget;
}

// The row of step buttons across the configuration page: read, general, function, area,
// detailed, confirm and transmit. It keeps no configuration of its own; it enables, checks,
// hides and marks its steps and tells the page of every change through one signal per step.
class ArrowProcessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ArrowProcessWidget(QWidget *parent = nullptr);
    ~ArrowProcessWidget() override;

    void setSensor(KSensor *sensor);

    void setReadFromSensorEnabled(bool enabled);
    void setAreaEnabled(bool enabled);
    void setDetailedEnabled(bool enabled);
    void setConfirmEnabled(bool enabled);
    void setTransmitEnabled(bool enabled);

    // With blockSignals the step's own rule does not run and it emits nothing; the step
    // that the exclusive group unchecks still reports.
    void setGeneralChecked(bool checked, bool blockSignals);
    void setFunctionChecked(bool checked, bool blockSignals);
    void setAreaChecked(bool checked, bool blockSignals);
    void setConfirmChecked(bool checked, bool blockSignals);

    bool isGeneralChecked() const;
    bool isFunctionChecked() const;
    bool isAreaChecked() const;
    bool isConfirmChecked() const;
    bool isTransmitChecked() const;

    void setSensorTexts();
    void setFileTexts();
    void updateAreaText();
    void resetSteps();
    void applyArrowProcessModel(const QJsonObject &model);
    void setUseFunctionSettingWindow(const bool &use);

public Q_SLOTS:
    void switchToConfirm(bool toggled);
    void setFunctionDirty(bool dirty);
    void setGeneralVisible(bool isVisible);
    void setFunctionVisible(bool isVisible);
    void setDetailedVisible(bool isVisible);

Q_SIGNALS:
    void readFromSensorClicked();
    void generalToggled(bool toggled);
    void functionToggled(bool toggled);
    void editionToggled(bool toggled);
    void detailedToggled(bool toggled);
    void confirmToggled(bool toggled);
    void transmitToggled(bool toggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    void generalRule(bool toggled);
    void functionRule(bool toggled);
    void areaRule(bool toggled);
    void detailedRule(bool toggled);
    void transmitRule(bool toggled);
    bool sensorConnected() const;
    void applyLinkTexts();

    Ui::ArrowProcessWidget *ui;
    QButtonGroup *m_buttonGroup = nullptr;
    QPointer<KSensor> m_sensor;
    bool m_isFoeTextFlag = false;
    bool m_isUseFunctionSettingWindow = false;
    bool m_isConfirmDisabled = false;
};

#endif // ARROWPROCESSWIDGET_H
