#ifndef SHARPPROTOCOL_H
#define SHARPPROTOCOL_H

#include "abstractprotocol.h"
#include "sharpgeneraldata.h"
#include "sharpgtdata.h"

#include <QVector>

class SharpProtocolCommand;

// The "#" text protocol: device information, named configuration values, one measurement
// block, and the switch into and out of the mode in which values may be written.
class SharpProtocol : public AbstractProtocol
{
    Q_OBJECT
public:
    explicit SharpProtocol(QObject *parent = nullptr);

    void setConnection(KConnection *connection) override;
    virtual void setProtocolCommand(SharpProtocolCommand *command);

    // Request payloads. A name or value holding a line feed, '=', ':' or another control
    // character is refused: the payload is empty.
    static QByteArray makeINCommand() { return QByteArrayLiteral("IN"); }
    static QByteArray makeCRCommand(const QString &name);
    static QByteArray makeCWCommand(const QString &name, const QString &value);
    static QByteArray makeCLCommand() { return QByteArrayLiteral("CL"); }
    static QByteArray makeGTCommand() { return QByteArrayLiteral("GT0"); }
    static QByteArray makePDCommand() { return QByteArrayLiteral("PD"); }
    static QByteArray makePECommand() { return QByteArrayLiteral("PE"); }

    // Queue a read or write of one value; false (with an error signal) when refused.
    bool readValue(const QString &name);
    bool writeValue(const QString &name, const QString &value);

Q_SIGNALS:
    void onSharpINCommandDone(QVector<SharpGeneralData> sharpINDatas);
    void onSharpCRCommandDone(SharpGeneralData sharpCRData);
    void onSharpCLReadCommandDone(QVector<SharpGeneralData> sharpCLDatas);
    void onSharpGTReadCommandDone(SharpGTData sharpGTData);
    void onSharpPDReadCommandDone();
    void onSharpPEReadCommandDone();
    void onSharpCWReadCommandDone();

private Q_SLOTS:
    void sharpCWReadCommand();
    void sharpCRReadCommand(const SharpGeneralData &sharpCRData);

private:
    static bool isValidText(const QString &text);
    bool queueChecked(const QByteArray &payload, const QString &what);
};

#endif // SHARPPROTOCOL_H
