#ifndef ISAFETYPROJECTREPORT_H
#define ISAFETYPROJECTREPORT_H

#include <QObject>

// What every report builder is: an object the report file manager makes, feeds and deletes.
class ISafetyProjectReport : public QObject
{
    Q_OBJECT
public:
    explicit ISafetyProjectReport(QObject *parent = nullptr) : QObject(parent) { }
};

#endif // ISAFETYPROJECTREPORT_H
