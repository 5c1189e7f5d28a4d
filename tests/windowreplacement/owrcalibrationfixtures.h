#ifndef OWRCALIBRATIONFIXTURES_H
#define OWRCALIBRATIONFIXTURES_H

#include "simcontamination.h"

#include "windowreplacement/owr_abstractsubstratecheckmachine.h"

#include <QByteArray>
#include <QList>
#include <QVector>

#include <cmath>

// Calibration fixtures of the simulated sensor: per substrate a product, its versions, the
// channels' response curves and the table saved before the run, with what the curves imply.
namespace OwrCalibrationFixtures {
using Substrate = OWR_AbstractSubstrateCheckMachine;
using Curve = SimContamination::Curve;

inline QVector<int> savedTable(int low, int high)
{
    return QVector<int>(8, low) + QVector<int>(8, high);
}

inline QByteArray tableRecord(const QVector<int> &table)
{
    QByteArray text;
    for (const int value : table)
        text += QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
    return text.leftJustified(4096, '0');
}

// One calibration fixture: a product, its versions, the channels' response curves and the
// table saved before the run.
struct Calibration
{
    const char *name;
    int productType;
    QByteArray firmware;
    QByteArray fpga;
    QByteArray contamiVersion;
    QList<Curve> curves;
    QVector<int> saved;
    int substrate;
    // The search as the curve implies it: start, step, target and whether below reaches.
    int start;
    int step;
    int target;
    bool reachedBelow;
    QList<int> lowOffset;
    QList<int> highOffset;
    bool capped;
};

// Eight curves, channel c shifted by shift * c along the DA axis.
inline QList<Curve> shiftedCurves(const Curve &curve, int shift)
{
    QList<Curve> curves;
    for (int c = 0; c < 8; ++c) {
        Curve moved;
        for (const auto &point : curve)
            moved.append({ point.first + shift * c, point.second });
        curves.append(moved);
    }
    return curves;
}

inline QList<int> eight(int value)
{
    return QList<int>() << value << value << value << value << value << value << value << value;
}

// The last DA value, on the finest pitch from the start, at which the channel has not yet
// crossed the target.
inline int impliedLowValue(const Curve &curve, const Calibration &c)
{
    int da = c.start;
    for (;;) {
        const int next = da + c.step;
        const int reading = SimContamination::reading(curve, da);
        const bool reached = c.reachedBelow ? reading < c.target : reading > c.target;
        if (reached)
            return da == c.start ? da : da - c.step;
        da = next;
    }
}

inline QVector<int> impliedTable(const Calibration &c)
{
    QVector<int> low;
    QVector<int> high;
    for (int ch = 0; ch < 8; ++ch) {
        const int found = impliedLowValue(c.curves.at(ch), c);
        const double ratio = double(c.saved.at(ch + 8) - c.highOffset.at(ch))
            / double(c.saved.at(ch) - c.lowOffset.at(ch));
        low.append(found + c.lowOffset.at(ch));
        int value = int(std::trunc(found * ratio)) + c.highOffset.at(ch);
        if (c.capped && value > 3800)
            value = 3800;
        high.append(value);
    }
    return low + high;
}

inline QList<Calibration> calibrations()
{
    const QList<int> edges { 400, 240, 240, 240, 240, 240, 240, 400 };
    const Curve falling4 { { 0, 0 }, { 2000, 5 }, { 3000, 200 }, { 4095, 400 } };
    return {
        { "VN No1 by sweep", 0, "02.04.03", "01.00", "",
          shiftedCurves({ { 0, 1200 }, { 3500, 0 } }, -20), savedTable(1000, 2100), Substrate::No1,
          700, 10, 470, true, eight(-200), eight(0), false },
        { "VN No2 by sweep", 0, "02.04.03", "01.00", "",
          shiftedCurves({ { 0, 900 },
                          { 1000, 600 },
                          { 2100, 150 },
                          { 2600, 150 },
                          { 3000, 450 },
                          { 4095, 500 } },
                        0),
          savedTable(1000, 2500), Substrate::No2, 2100, -10, 470, false, eight(-500), eight(240),
          false },
        { "VN No3", 0, "02.04.03", "211A0001", "",
          shiftedCurves({ { 0, 500 }, { 2500, 100 }, { 4095, 100 } }, 0), savedTable(1000, 2400),
          Substrate::No3, 2500, -10, 235, false, eight(-500), edges, false },
        { "VN No3 of the RTV firmware", 0, "02.04.00", "211B", "",
          shiftedCurves({ { 0, 600 }, { 2500, 100 }, { 3000, 0 }, { 4095, 0 } }, 0),
          savedTable(1000, 2900), Substrate::No3__VN240FPGA211A_RTV, 2500, -10, 235, false,
          eight(-500), edges, false },
        { "VNQ No4", 1, "", "", "0101", shiftedCurves(falling4, 7), savedTable(1000, 2000),
          Substrate::No4, 3000, -10, 10, true, eight(0), eight(0), true },
        { "RTVQ No5", 3, "", "", "0202", shiftedCurves(falling4, 7), savedTable(1000, 2000),
          Substrate::No5, 3000, -10, 10, true, eight(0), eight(0), true },
    };
}

} // namespace OwrCalibrationFixtures

#endif // OWRCALIBRATIONFIXTURES_H
