#ifndef REPORTVARIABLETABLE2INPUTENCODERMODEL_H
#define REPORTVARIABLETABLE2INPUTENCODERMODEL_H

#include "reportvariabletalbebaseencoder.h"

// The speed bands of an encoder-input pattern with two encoder inputs, each with its area.
class ReportVariableTable2InputEncoderModel : public ReportVariableTalbeBaseEncoder
{
    Q_OBJECT
public:
    explicit ReportVariableTable2InputEncoderModel(QObject *parent = nullptr);

protected:
    void update() override;
};

#endif // REPORTVARIABLETABLE2INPUTENCODERMODEL_H
