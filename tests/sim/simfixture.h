#ifndef SIMFIXTURE_H
#define SIMFIXTURE_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The identity and stored contents the simulated sensor starts with.
struct SimFixture
{
    struct Value
    {
        QByteArray name;
        QByteArray type;  // one character
        int width = 4;    // hexadecimal digits
        QByteArray value;
    };

    QString generation = QStringLiteral("t05");
    QByteArray product = "ZEB-05VN";
    QByteArray firmware = "02.04.05";
    QByteArray password = "12345678";
    QByteArray sensorType = "0";
    QByteArray serial = "SIM00000001";
    QByteArray versionExtra = "SIMULATED";
    QByteArray versionStatus = "00";
    bool answersAppVersion = true; // "VR42"; older firmware answers only "VR00"

    QMap<QByteArray, QByteArray> records; // setting record -> data
    QList<Value> values;                  // "#" values

    QByteArray gtFirstText = "GT";
    QByteArray gtSecondText = "0000";
    int gtPairs = 8;

    // A JSON file with any of the keys above (records as an object, values as an array of
    // {name, type, width, value}); absent keys keep their defaults.
    static bool load(const QString &path, SimFixture &fixture, QString *problem = nullptr);
    static SimFixture withDefaults();
};

#endif // SIMFIXTURE_H
