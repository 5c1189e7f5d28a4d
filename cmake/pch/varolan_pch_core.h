// Precompiled headers: the Qt headers nearly every source includes. Only the build uses this
// file; sources still include what they need.
#pragma once
#ifdef __cplusplus
#include <QByteArray>
#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <functional>
#include <memory>
#endif
