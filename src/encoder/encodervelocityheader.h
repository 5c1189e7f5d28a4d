#ifndef ENCODERVELOCITYHEADER_H
#define ENCODERVELOCITYHEADER_H

#include "settings/encoderspeedargs.h"

#include <QHeaderView>
#include <QList>
#include <QVector>

class AbstractEncoderSpeedTableChecker;
class EncoderHeadersTable;
class IEncoderSpeedRow;

// A header whose sections are speed bands: each section carries a small band editor, and a band
// checker keeps the bands chained, clamped, editable only where the chain allows, and marked
// where they touch the dead band.
class EncoderVelocityHeader : public QHeaderView
{
    Q_OBJECT

public:
    // descending 0: bands run upwards; otherwise downwards.
    EncoderVelocityHeader(Qt::Orientation orientation, int descending, QWidget *parent = nullptr);
    ~EncoderVelocityHeader() override;

    int bandCount() const { return m_count; }
    EncoderHeadersTable *table(int section) const { return m_tables.value(section); }
    QVector<EncoderSpeedArgs> speedArgs() const;
    int rowOfSpeed(int speed) const;
    // The middle of a section's band, rounded toward zero; 0 for a section without a band.
    int midSpeed(int section) const;

    void setCount(int count);
    void setSpeedArgs(QVector<EncoderSpeedArgs> args);
    // Stored for the next correction; nothing is clamped now.
    void setSpeedLimits(const int &min, const int &max);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    // Stored; the marks follow at the next change.
    void setDeadBand(bool enabled, int low, int high);

public slots:
    void layoutTables();

signals:
    // The bands changed; the name hides the header view's own slot of that name, which the
    // header view still calls on itself.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void dataChanged();
#ifdef __clang__
#pragma clang diagnostic pop
#endif

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void correct();
    void sectionResizedAt(int logicalIndex);
    void sectionMovedAt(int logicalIndex, int oldVisualIndex, int newVisualIndex);

private:
    QList<IEncoderSpeedRow *> rows() const;
    EncoderHeadersTable *createTable(int from, int to);
    void placeFrom(int visualIndex);
    void place(int section);
    void fixThickness();

    int m_descending;
    QList<EncoderHeadersTable *> m_tables;
    AbstractEncoderSpeedTableChecker *m_checker = nullptr;
    int m_count = 0;
    bool m_deadBandEnabled = false;
    int m_deadBandLow = 0;
    int m_deadBandHigh = 0;
};

#endif // ENCODERVELOCITYHEADER_H
