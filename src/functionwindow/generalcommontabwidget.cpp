/*
 * Builds the three sub-tabs of the General page and registers them with the composite base class.
 * The constructor creates the widgets, and pageRows pairs each one with its catalogue key and its
 * title.
 */
#include "generalcommontabwidget.h"

#include "ethernetinformationwidget.h"
#include "productinformationwidget.h"
#include "udpsettingwidget.h"

GeneralCommonTabWidget::GeneralCommonTabWidget(QWidget *parent)
    : CompositeSettingTabWidget(parent, "generalPage", "generalTabWidget")
{
    setObjectName(QStringLiteral("GeneralCommonTabWidget"));
    m_productInformation = new ProductInformationWidget(this);
    m_ethernetInformation = new EthernetInformationWidget(this);
    m_udp = new UDPSettingWidget(this);
    // The casts give the braced list a single element type, which three different pointer types
    // could not deduce.
    for (ISensorSettingWidget *subTab :
         { static_cast<ISensorSettingWidget *>(m_productInformation),
           static_cast<ISensorSettingWidget *>(m_ethernetInformation),
           static_cast<ISensorSettingWidget *>(m_udp) })
        addSubTab(subTab, false);
}

// tr runs on each call, so the titles follow the language in force at that moment.
QList<CompositeSettingTabWidget::PageRow> GeneralCommonTabWidget::pageRows() const
{
    // The Ethernet key is spelt as the catalogue files spell it.
    return {
        { "productInformation", tr("Product information"), m_productInformation },
        { "erhernetInformation", tr("Erhernet information"), m_ethernetInformation },
        { "udp", tr("UDP"), m_udp },
    };
}
