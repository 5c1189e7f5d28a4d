#ifndef SHARPGENERALDATA_H
#define SHARPGENERALDATA_H

#include <QMetaType>
#include <QString>
#include <QVector>

// One named value of the "#" protocol. A listed value's width is the number of hexadecimal
// digits it is written with.
class SharpGeneralData
{
public:
    SharpGeneralData() = default;
    SharpGeneralData(const QString &name, const QString &value, const QString &type,
                     const QString &width);
    virtual ~SharpGeneralData() = default;
    SharpGeneralData(const SharpGeneralData &) = default;
    SharpGeneralData &operator=(const SharpGeneralData &) = default;

    bool operator==(const SharpGeneralData &other) const;

    QString name;
    QString value;
    QString type;
    QString width;
};

Q_DECLARE_METATYPE(SharpGeneralData)
Q_DECLARE_METATYPE(QVector<SharpGeneralData>)

#endif // SHARPGENERALDATA_H
