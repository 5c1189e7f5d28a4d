/*
 * Fills the VNQ product table with value names, table numbers and request codes, and hands it to
 * the base class.
 */
#include "owr_vnqprodutcommand.h"

// Sets no lowThreshold, but a backupTable; the constructor calls this before the base class
// exists, so it has to stay static.
OWR_ProductTable OWR_VNQProdutCommand::table()
{
    OWR_ProductTable table;
    table.incompleteFlag = QStringLiteral("contami_calibration_incomplete");
    table.highThreshold = QStringLiteral("contami_error_value");
    table.channelSelect = QStringLiteral("contami_channel_select");
    table.daSelect = QStringLiteral("contami_da_select");
    table.averageCount = QStringLiteral("contami_average_count");
    table.contamiTable = "14";
    table.backupTable = "15";
    table.lockoutRequest = "AR00";
    table.masterSlaveRequest = "SR07";
    return table;
}

OWR_VNQProdutCommand::OWR_VNQProdutCommand(QObject *parent)
    : OWR_AbstractProdutCommand(table(), parent)
{ }
