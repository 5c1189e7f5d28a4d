#ifndef GENERALCOMMONTABWIDGET_H
#define GENERALCOMMONTABWIDGET_H

#include "compositesettingtabwidget.h"

class ProductInformationWidget;
class EthernetInformationWidget;
class UDPSettingWidget;

// The General page: product information, Ethernet information and UDP output, each shown as a
// tab when the catalogue asks for it.
class GeneralCommonTabWidget : public CompositeSettingTabWidget
{
    Q_OBJECT
public:
    explicit GeneralCommonTabWidget(QWidget *parent = nullptr);

protected:
    QList<PageRow> pageRows() const override;

private:
    ProductInformationWidget *m_productInformation = nullptr;
    EthernetInformationWidget *m_ethernetInformation = nullptr;
    UDPSettingWidget *m_udp = nullptr;
};

#endif // GENERALCOMMONTABWIDGET_H
