#ifndef OWR_RTVPRODUTCOMMAND_H
#define OWR_RTVPRODUTCOMMAND_H

#include "owr_vnprodutcommand.h"

// RTV keeps the VN layout but has no master/slave setting.
class OWR_RTVProdutCommand : public OWR_VNProdutCommand
{
    Q_OBJECT
public:
    explicit OWR_RTVProdutCommand(QObject *parent = nullptr) : OWR_VNProdutCommand(parent) { }
    bool isMSSettingSupported() const override { return false; }
};

#endif // OWR_RTVPRODUTCOMMAND_H
