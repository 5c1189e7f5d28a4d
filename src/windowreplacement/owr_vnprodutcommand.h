#ifndef OWR_VNPRODUTCOMMAND_H
#define OWR_VNPRODUTCOMMAND_H

#include "owr_abstractprodutcommand.h"

// The first VN model: contamination settings in reserved values, table 10, no backup table.
class OWR_VNProdutCommand : public OWR_AbstractProdutCommand
{
    Q_OBJECT
public:
    explicit OWR_VNProdutCommand(QObject *parent = nullptr);
    bool isMSSettingSupported() const override { return true; }
    static OWR_ProductTable table();
};

#endif // OWR_VNPRODUTCOMMAND_H
