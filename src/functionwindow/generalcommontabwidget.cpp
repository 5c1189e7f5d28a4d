#include "generalcommontabwidget.h"

#include "catalogue/jsonvalues.h"
#include "ethernetinformationwidget.h"
#include "productinformationwidget.h"
#include "udpsettingwidget.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

GeneralCommonTabWidget::GeneralCommonTabWidget(QWidget *parent) : ISensorSettingWidget(parent)
{
    setObjectName(QStringLiteral("GeneralCommonTabWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stackedWidget);
    m_generalPage = new QWidget(m_stackedWidget);
    m_generalPage->setObjectName(QStringLiteral("generalPage"));
    auto *generalLayout = new QVBoxLayout(m_generalPage);
    generalLayout->setContentsMargins(0, 0, 0, 0);
    m_generalTabWidget = new QTabWidget(m_generalPage);
    m_generalTabWidget->setObjectName(QStringLiteral("generalTabWidget"));
    generalLayout->addWidget(m_generalTabWidget);
    auto *nonePage = new QWidget(m_stackedWidget);
    nonePage->setObjectName(QStringLiteral("nonePage"));
    auto *noneLayout = new QVBoxLayout(nonePage);
    m_noneTabWidget = new QTabWidget(nonePage);
    m_noneTabWidget->setObjectName(QStringLiteral("noneTabWidget"));
    noneLayout->addWidget(m_noneTabWidget);
    m_stackedWidget->addWidget(m_generalPage);
    m_stackedWidget->addWidget(nonePage);

    m_productInformation = new ProductInformationWidget(this);
    m_ethernetInformation = new EthernetInformationWidget(this);
    m_udp = new UDPSettingWidget(this);
    m_subTabs = { m_productInformation, m_ethernetInformation, m_udp };
    for (ISensorSettingWidget *subTab : qAsConst(m_subTabs)) {
        connect(subTab, &ISensorSettingWidget::updatePinAssign, this,
                &ISensorSettingWidget::updatePinAssign);
        connect(subTab, &ISensorSettingWidget::changeDependenceSettings, this,
                &ISensorSettingWidget::changeDependenceSettings);
        connect(subTab, &ISensorSettingWidget::changeDependenceAreaSettings, this,
                &ISensorSettingWidget::changeDependenceAreaSettings);
        m_noneTabWidget->addTab(subTab, QString());
    }
}

void GeneralCommonTabWidget::load(SafetyData::SafetySensorSettings *settings)
{
    for (ISensorSettingWidget *subTab : qAsConst(m_subTabs))
        subTab->load(settings);
}

void GeneralCommonTabWidget::save(SafetyData::SafetySensorSettings *settings)
{
    for (ISensorSettingWidget *subTab : qAsConst(m_subTabs))
        subTab->save(settings);
}

void GeneralCommonTabWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    for (ISensorSettingWidget *subTab : qAsConst(m_subTabs))
        subTab->applyDefinition(settingEditionModel);
    const QJsonObject window = jsonObjectValue(
        settingEditionModel, QStringLiteral("functionSettingWindow"), QJsonObject());
    m_createTab = jsonObjectValue(window, QStringLiteral("createTab"), QJsonObject());
    buildTabs();
}

void GeneralCommonTabWidget::buildTabs()
{
    m_generalTabWidget->clear();
    m_noneTabWidget->clear();
    if (m_createTab.isEmpty())
        return;
    // The Ethernet key is spelt as the catalogue files spell it.
    const struct
    {
        const char *key;
        QString title;
        ISensorSettingWidget *widget;
    } tabs[] = {
        { "productInformation", tr("Product information"), m_productInformation },
        { "erhernetInformation", tr("Erhernet information"), m_ethernetInformation },
        { "udp", tr("UDP"), m_udp },
    };
    for (const auto &tab : tabs) {
        QTabWidget *target = jsonBoolValue(m_createTab, QLatin1String(tab.key), false)
            ? m_generalTabWidget
            : m_noneTabWidget;
        target->addTab(tab.widget, tab.title);
    }
    m_stackedWidget->setCurrentWidget(m_generalPage);
}

void GeneralCommonTabWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        buildTabs();
    ISensorSettingWidget::changeEvent(event);
}
