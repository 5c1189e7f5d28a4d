/*
 * Declares a form of three from/to rows, addressed by the Row index, on top of the shared
 * pattern-setting base. Each row has its own trio of slots, for the tick, the from value and the
 * to value, while rowFields() tells which pattern members stand behind the row. Being virtual,
 * rowFields() lets a derived widget point the same rows at other members.
 */
#ifndef ENCPATTERNSTATIC_4INPUTVELOCITYWIDGET_H
#define ENCPATTERNSTATIC_4INPUTVELOCITYWIDGET_H

#include "abstractencoderpatternsettingwidget.h"
#include "catalogue/patternmembers.h"

#include <QList>
#include <QPointer>

class EncoderFromToInputWidget;
class QGroupBox;

// The vehicle velocity windows of a static FSoE pattern, one per source: the sensor's hardware
// encoder inputs, encoder values received over FSoE (both "Calculated by ZEB"), and the velocity
// the controller supplies. Each window is switched on by its row's tick.
class EncPatternStatic_4InputVelocityWidget : public AbstractEncoderPatternSettingWidget
{
    Q_OBJECT

public:
    // The values start at 0 and run without gaps, so RowCount equals the number of rows; a new row
    // goes before it.
    enum Row { ZebEncoderRow = 0, FsoeEncoderRow, FsoeMainDeviceRow, RowCount };

    explicit EncPatternStatic_4InputVelocityWidget(QWidget *parent = nullptr);

    EncoderFromToInputWidget *row(int row) const;
    bool isZebVelocityChecked() const;
    bool isFsoeVelocityChecked() const;

    void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern) override;
    void setSpeedRange(const int &limit12, const int &limit34) override;
    void setZebInputVisible(const int &visible) override;
    void setFSoEInputVisible(const int &visible) override;
    void setEncoder34Used(const bool &used) override;
    void updateTexts() override;

    virtual void setVelocityCaptions(const QString &from, const QString &to);
    virtual void updateVelocityCaptions();
    virtual void updateZebVelocityRange();

signals:
    // These signals carry no state, so a receiver has to read the new tick for itself.
    void changeZebEncoderVelocityCheck();
    void changeFsoeEncoderVelocityCheck();
    void changefsoeMainDeviceVelocityCheck();

public slots:
    void zebEncoderVelocityCheckChanged(bool checked);
    void zebEncoderFromVelocityChanged(int velocity);
    void zebEncoderToVelocityChanged(int velocity);
    void fsoeEncoderVelocityCheckChanged(bool checked);
    void fsoeEncoderFromVelocityChanged(int velocity);
    void fsoeEncoderToVelocityChanged(int velocity);
    void fsoeMainDeviceVelocityCheckChanged(bool checked);
    void fsoeMainDeviceFromVelocityChanged(int velocity);
    void fsoeMainDeviceToVelocityChanged(int velocity);

protected:
    // rowFields() hands this out by reference, so an override must return storage that outlives
    // the call, such as a static.
    struct RowFields
    {
        PatternMember check;
        PatternMember from;
        PatternMember to;
    };
    // The pattern fields each row edits.
    virtual const RowFields &rowFields(int row) const;
    void setRowsDeadBand(bool enabled, int low, int high);
    void setRowsSpeedRange(int min, int max);
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void writeCheck(int row, bool checked);

    QPointer<QGroupBox> m_zebVelocityGroupBox;
    QPointer<QGroupBox> m_fsoeVelocityGroupBox;
    // Guarded pointers: an entry turns null when its widget is destroyed, while the list keeps its
    // length.
    QList<QPointer<EncoderFromToInputWidget>> m_rows;
};

#endif // ENCPATTERNSTATIC_4INPUTVELOCITYWIDGET_H
