#include "areaobject.h"

QString AreaObject::content() const { return QString(); }
void AreaObject::setContent(const QString &, const QStringList &) { }
