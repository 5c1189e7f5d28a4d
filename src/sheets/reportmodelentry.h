#ifndef REPORTMODELENTRY_H
#define REPORTMODELENTRY_H

#include <QJsonArray>
#include <QJsonObject>

// The entry of a version's "ReportModel" array whose "widget_name", trimmed and lower-cased,
// is `name` ("generalmodel", "functionmodel", "areamodel"); the last such entry wins. An
// empty object when none matches, so every sheet then takes its key defaults.
QJsonObject reportModelEntry(const QJsonArray &reportModel, const QString &name);

#endif // REPORTMODELENTRY_H
