/*
 * Fills the product table of this model with value names, a table number and request codes, and
 * hands it to the base class.
 */
#include "owr_vnprodutcommand.h"

OWR_ProductTable OWR_VNProdutCommand::table()
{
    OWR_ProductTable table;
    table.incompleteFlag = QStringLiteral("s_reserved_02");
    table.lowThreshold = QStringLiteral("reserved_1");
    table.highThreshold = QStringLiteral("reserved_2");
    table.averageCount = QStringLiteral("reserved_3");
    table.channelSelect = QStringLiteral("reserved_4");
    table.daSelect = QStringLiteral("reserved_5");
    table.contamiTable = "10";
    table.lockoutRequest = "AR00";
    table.masterSlaveRequest = "SR07";
    return table;
}

// table() is static, so it can be called before the base class is constructed.
OWR_VNProdutCommand::OWR_VNProdutCommand(QObject *parent)
    : OWR_AbstractProdutCommand(table(), parent)
{ }
