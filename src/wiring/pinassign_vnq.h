#ifndef PINASSIGN_VNQ_H
#define PINASSIGN_VNQ_H

#include "pinassign_vn.h"

// The VNQ cable: the wires and rules of the VN, except that encoders 3 and 4 can take input
// pairs and the fixed input mode needs fewer area inputs.
class PinAssign_VNQ : public PinAssign_VN
{
    Q_OBJECT
public:
    PinAssign_VNQ(QTableWidget *table, QObject *parent);

    void updateEncoderRows(SafetyData::SafetySensorSettings *settings) override;
    void updateInputRows(SafetyData::SafetySensorSettings *settings) override;

private:
    static QString invertedText(int pair);
    void setEncoderTerminal(int terminal, const char *keyA, const char *keyB);
};

#endif // PINASSIGN_VNQ_H
