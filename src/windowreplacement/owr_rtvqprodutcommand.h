#ifndef OWR_RTVQPRODUTCOMMAND_H
#define OWR_RTVQPRODUTCOMMAND_H

#include "owr_abstractprodutcommand.h"

// RTVQ: DA values written per channel or to all channels at once; no channel selection, no
// average count, no master/slave setting; the lockout state comes with "PD00".
class OWR_RTVQProdutCommand : public OWR_AbstractProdutCommand
{
    Q_OBJECT
public:
    explicit OWR_RTVQProdutCommand(QObject *parent = nullptr);
    static OWR_ProductTable table();
    QString valueTitle(const QString &name) const override;

public Q_SLOTS:
    // Both clear every channel's DA value: the argument has no meaning on this model.
    void setContamiCh(int value) override;
    void setContamiAverageCount(int value) override;
    void setContamiChDa(int ch, int value) override;

private:
    void clearAllDa(const QString &operation);
};

#endif // OWR_RTVQPRODUTCOMMAND_H
