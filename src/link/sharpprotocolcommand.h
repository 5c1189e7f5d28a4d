#ifndef SHARPPROTOCOLCOMMAND_H
#define SHARPPROTOCOLCOMMAND_H

#include "abstractprotocolcommand.h"
#include "sharpgeneraldata.h"
#include "sharpgtdata.h"

#include <QVector>

// Judge of the "#" replies. A reply's data is the whole frame text, command letters and CRC
// digits included. A reply lacking the parts a parser reads is a length error.
class SharpProtocolCommand : public AbstractProtocolCommand
{
    Q_OBJECT
public:
    explicit SharpProtocolCommand(QObject *parent = nullptr);

    bool judgeReply(const ReceivedEventArgs &reply) override;

    virtual bool parseINReply(const ReceivedEventArgs &reply);
    virtual bool parseCRReply(const ReceivedEventArgs &reply);
    virtual bool parseGTReply(const ReceivedEventArgs &reply);
    virtual bool parsePDReply(const ReceivedEventArgs &reply);
    virtual bool parsePEReply(const ReceivedEventArgs &reply);
    virtual bool parseCLReply(const ReceivedEventArgs &reply);
    virtual bool parseCWReply(const ReceivedEventArgs &reply);

Q_SIGNALS:
    void SharpINReadCommandReady(QVector<SharpGeneralData> sharpINDatas);
    void SharpCRReadCommandReady(SharpGeneralData sharpCRData);
    void SharpCLReadCommandReady(QVector<SharpGeneralData> sharpCLDatas);
    void SharpGTReadCommandReady(SharpGTData sharpGTData);
    void SharpPDReadCommandDone();
    void SharpPEReadCommandDone();
    void SharpCWReadCommandDone();

private:
    enum ListKind { InformationList, ValueList };

    bool lengthFault(const ReceivedEventArgs &reply);
    // Whether the status after the command letters is accepted; a fault is emitted if not.
    bool checkStatus(const ReceivedEventArgs &reply, const QList<QByteArray> &accepted);
    bool parseStatusOnly(const ReceivedEventArgs &reply, const QList<QByteArray> &accepted);
    bool parseList(const ReceivedEventArgs &reply, ListKind kind,
                   QVector<SharpGeneralData> &records);
};

#endif // SHARPPROTOCOLCOMMAND_H
