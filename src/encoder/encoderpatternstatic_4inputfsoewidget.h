#ifndef ENCODERPATTERNSTATIC_4INPUTFSOEWIDGET_H
#define ENCODERPATTERNSTATIC_4INPUTFSOEWIDGET_H

#include "abstractencoderpatternsettingwidget.h"

#include <QList>
#include <QMap>
#include <QPointer>

class EncPatternStatic_4InputAngularVelocityWidget;
class EncPatternStatic_4InputIndependentVelocityWidget;
class EncPatternStatic_4InputVelocityWidget;
class QLabel;
class SelectAreaComboBox;
class TabWidgetV2;

// Editor of a static-input pattern on the model that takes velocities both from its own encoder
// inputs and over FSoE: the static area, the monitoring pages as tabs, and a warning naming the
// side (ZEB or FSoE) on which no velocity monitoring at all is on, since a velocity disparity of
// the encoders would then go undetected.
class EncoderPatternStatic_4InputFSoEWidget : public AbstractEncoderPatternSettingWidget
{
    Q_OBJECT

public:
    enum PageKind { VelocityPage = 0, IndependentPage = 1, AngularPage = 2 };

    explicit EncoderPatternStatic_4InputFSoEWidget(QWidget *parent = nullptr);
    ~EncoderPatternStatic_4InputFSoEWidget() override;

    EncPatternStatic_4InputVelocityWidget *velocityPage() const;
    EncPatternStatic_4InputIndependentVelocityWidget *independentPage() const;
    EncPatternStatic_4InputAngularVelocityWidget *angularPage() const;
    TabWidgetV2 *tabWidget() const;
    QString warningText() const;

    void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern) override;
    void setAreaCount(const int &count) override;
    void setSpeedRange(const int &limit12, const int &limit34) override;
    void setZebInputVisible(const int &visible) override;
    void setFSoEInputVisible(const int &visible) override;
    void setEncoder34Used(const bool &used) override;
    void setHardwareInputUsed(const bool &used) override;
    void updateTexts() override;

    static QString tabTitle(int kind);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void selectAreaChenaged(int index);
    void updateDisparityWarning();

private:
    void setupUi();
    void retranslateUi();
    void updateTabTitles();
    template<typename Operation> void forEachPage(Operation operation);

    QPointer<QLabel> m_selectAreaLabel;
    QPointer<SelectAreaComboBox> m_selectAreaComboBox;
    QPointer<QLabel> m_warningLabel;
    QPointer<QLabel> m_deadBandLabel;
    QPointer<TabWidgetV2> m_tabWidget;
    QPointer<EncPatternStatic_4InputVelocityWidget> m_velocityPage;
    QPointer<EncPatternStatic_4InputIndependentVelocityWidget> m_independentPage;
    QPointer<EncPatternStatic_4InputAngularVelocityWidget> m_angularPage;
    QMap<int, QPointer<AbstractEncoderPatternSettingWidget>> m_pages;
    QList<int> m_tabOrder;
};

#endif // ENCODERPATTERNSTATIC_4INPUTFSOEWIDGET_H
