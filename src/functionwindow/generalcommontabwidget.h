#ifndef GENERALCOMMONTABWIDGET_H
#define GENERALCOMMONTABWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QJsonObject>
#include <QList>

class QStackedWidget;
class QTabWidget;
class ProductInformationWidget;
class EthernetInformationWidget;
class UDPSettingWidget;

// The General page: product information, Ethernet information and UDP output, each shown as a
// tab when the catalogue asks for it.
class GeneralCommonTabWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit GeneralCommonTabWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

    QTabWidget *tabWidget() const { return m_generalTabWidget; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildTabs();

    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_generalPage = nullptr;
    QTabWidget *m_generalTabWidget = nullptr;
    QTabWidget *m_noneTabWidget = nullptr;
    ProductInformationWidget *m_productInformation = nullptr;
    EthernetInformationWidget *m_ethernetInformation = nullptr;
    UDPSettingWidget *m_udp = nullptr;
    QList<ISensorSettingWidget *> m_subTabs;
    QJsonObject m_createTab;
};

#endif // GENERALCOMMONTABWIDGET_H
