#ifndef OWR_VNQPRODUTCOMMAND_H
#define OWR_VNQPRODUTCOMMAND_H

#include "owr_abstractprodutcommand.h"

// VNQ: named contamination values, table 14 with its backup 15, no low threshold.
class OWR_VNQProdutCommand : public OWR_AbstractProdutCommand
{
    Q_OBJECT
public:
    explicit OWR_VNQProdutCommand(QObject *parent = nullptr);
    bool isMSSettingSupported() const override { return true; }
    static OWR_ProductTable table();
};

#endif // OWR_VNQPRODUTCOMMAND_H
