/*
 * Gives machines that end a flash write one common failure path: the log line, the two-line text
 * for the user, then errorSignal().
 */
#include "owr_abstractrebootmachine.h"

#include <QCoreApplication>

OWR_AbstractRebootMachine::OWR_AbstractRebootMachine(QObject *parent) : OWR_AbstractMachine(parent)
{ }

void OWR_AbstractRebootMachine::failCalibration(const QString &logLine)
{
    log(logLine);
    appendErrorMessage(
        QCoreApplication::translate("OWR_RebootMachine", "Calibration failed. Please try again.")
        + QLatin1Char('\n')
        + QCoreApplication::translate("OWR_RebootMachine",
                                      "If it fails repeatedly, contact the help desk."));
    emit errorSignal();
}

void OWR_AbstractRebootMachine::flashEndError()
{
    // A refusal reaching a stopped machine is ignored. The virtual metaObject() puts the concrete
    // machine's class name into the log.
    if (isRunning())
        failCalibration(QString::fromLatin1(metaObject()->className())
                        + QStringLiteral("::flashEndError"));
}
