#ifndef REPORTVARIABLETABLE4INPUTENCODERMODEL_H
#define REPORTVARIABLETABLE4INPUTENCODERMODEL_H

#include "reportvariabletalbebaseencoder.h"

// The area grid of a four-input pattern: velocity bands down, angular velocity bands across.
class ReportVariableTable4InputEncoderModel : public ReportVariableTalbeBaseEncoder
{
    Q_OBJECT
public:
    explicit ReportVariableTable4InputEncoderModel(QObject *parent = nullptr);
    static QColor fromColor();
    static QColor toColor();

protected:
    void update() override;
};

#endif // REPORTVARIABLETABLE4INPUTENCODERMODEL_H
