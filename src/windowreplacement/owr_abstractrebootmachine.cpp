#include "owr_abstractrebootmachine.h"

OWR_AbstractRebootMachine::OWR_AbstractRebootMachine(QObject *parent) : OWR_AbstractMachine(parent)
{ }

void OWR_AbstractRebootMachine::failCalibration(const QString &logLine)
{
    log(logLine);
    appendErrorMessage(tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                       + tr("If it fails repeatedly, contact the help desk."));
    emit errorSignal();
}

void OWR_AbstractRebootMachine::flashEndError()
{
    if (isRunning())
        failCalibration(QString::fromLatin1(metaObject()->className())
                        + QStringLiteral("::flashEndError"));
}
