/*
 * Maps the contamination operations to the value names of a model with one DA value per channel.
 * Operations without a counterpart here end in clearAllDa(), which writes 0 to all channels at
 * once, while setContamiChDa() writes a single channel.
 */
#include "owr_rtvqprodutcommand.h"

namespace {
const int OwrRtvqChannels = 8;
const char OwrAllDaValue[] = "contami_da_value_all";
const char OwrChannelDaValue[] = "contami_da_value_ch%1";
} // namespace

// Static, so that the constructor can pass the result to the base class before this object is
// built.
OWR_ProductTable OWR_RTVQProdutCommand::table()
{
    OWR_ProductTable table;
    table.incompleteFlag = QStringLiteral("contami_calibration_incomplete");
    table.highThreshold = QStringLiteral("contami_error_value");
    table.daSelect = QString::fromLatin1(OwrAllDaValue);
    table.contamiTable = "14";
    table.backupTable = "15";
    table.lockoutRequest = "PD00";
    return table;
}

OWR_RTVQProdutCommand::OWR_RTVQProdutCommand(QObject *parent)
    : OWR_AbstractProdutCommand(table(), parent)
{ }

QString OWR_RTVQProdutCommand::valueTitle(const QString &name) const
{
    if (name == QLatin1String(OwrAllDaValue))
        return tr("the DA values of all channels");
    for (int ch = 0; ch < OwrRtvqChannels; ++ch) {
        // Names count channels from 1 and the code from 0: "contami_da_value_ch3" matches at ch 2
        // and is titled channel 3. Other names fall through to the base class.
        if (name == QString::fromLatin1(OwrChannelDaValue).arg(ch + 1))
            return tr("the DA value of channel %1").arg(ch + 1);
    }
    return OWR_AbstractProdutCommand::valueTitle(name);
}

// The operation name serves the log alone; the write is the same for both callers.
void OWR_RTVQProdutCommand::clearAllDa(const QString &operation)
{
    log(QStringLiteral("OWR_RTVQProdutCommand::") + operation);
    log(QStringLiteral("not use parameter / force write value [%1][0]").arg(OwrAllDaValue));
    writeConfigurationValue(QString::fromLatin1(OwrAllDaValue), 0);
}

void OWR_RTVQProdutCommand::setContamiCh(int value)
{
    Q_UNUSED(value)
    clearAllDa(QStringLiteral("setContamiCh"));
}

void OWR_RTVQProdutCommand::setContamiAverageCount(int value)
{
    Q_UNUSED(value)
    clearAllDa(QStringLiteral("setContamiAverageCount"));
}

void OWR_RTVQProdutCommand::setContamiChDa(int ch, int value)
{
    // Valid channels are 0 to 7, written as ch1 to ch8; any other number is dropped without a
    // write.
    if (ch < 0 || ch >= OwrRtvqChannels)
        return;
    writeConfigurationValue(QString::fromLatin1(OwrChannelDaValue).arg(ch + 1), value);
}
