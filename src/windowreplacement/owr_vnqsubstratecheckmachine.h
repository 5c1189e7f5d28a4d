#ifndef OWR_VNQSUBSTRATECHECKMACHINE_H
#define OWR_VNQSUBSTRATECHECKMACHINE_H

#include "owr_abstractsubstratecheckmachine.h"

// VNQ: the contamination version "01"/"01" is substrate No4; any other version fails.
class OWR_VNQSubstrateCheckMachine : public OWR_AbstractSubstrateCheckMachine
{
    Q_OBJECT
public:
    explicit OWR_VNQSubstrateCheckMachine(QObject *parent = nullptr)
        : OWR_VNQSubstrateCheckMachine(parent, QStringLiteral("01"), No4)
    { }

    // The substrate the two halves of the contamination version give; NoSelect for others.
    SubstrateNumber substrateOfContamiVersion(const QString &cpu, const QString &fpga) const;

protected:
    OWR_VNQSubstrateCheckMachine(QObject *parent, const QString &version, SubstrateNumber number);
    void createStates() override;

private Q_SLOTS:
    void entryStartState();
    void entryCheckCVVersionState();
    void entryEndState();
    void entryErrorState();

private:
    QString m_version;
    SubstrateNumber m_versionSubstrate;
};

#endif // OWR_VNQSUBSTRATECHECKMACHINE_H
