#ifndef SIMINFORMATION_H
#define SIMINFORMATION_H

#include <array>
#include <QByteArray>
#include <QList>

// One sensor-information reply body of the VNQ line, built field by field in the order the
// sensor sends them (91 hexadecimal characters): operation mode, area, error, last error, four
// flags, output word, input word, input stability word, four encoder directions, pattern, four
// pulse counts, four velocities, speed, angular speed, eight contamination states, time stamp.
struct SimInformation
{
    int operationMode = 1;
    int area = 0;
    int error = 0;
    int lastError = 0;
    std::array<int, 4> flags {};
    int outputWord = 0; // OSSD1 bit 5 .. RES_REQ2 bit 0
    int inputWord = 0; // RESET1 bit 11, RESET2 bit 10, IN_A bit 9 .. IN_E(Inv) bit 0
    int stabilityWord = 0;
    std::array<int, 4> directions { { 1, 1, 1, 1 } };
    int pattern = 0;
    std::array<int, 4> pulseCounts {};
    std::array<int, 4> velocities {}; // signed, sent as 16-bit two's complement
    int speed = 0;
    int angularSpeed = 0;
    std::array<int, 8> contamination {};
    quint32 timestamp = 0;

    QByteArray text() const;

    // A loop of replies for trying the diagnostic page by hand: terminals switching in turn,
    // encoders turning, then losing their data, and the channels dirtying one by one.
    static QList<QByteArray> demoScript();
};

#endif // SIMINFORMATION_H
