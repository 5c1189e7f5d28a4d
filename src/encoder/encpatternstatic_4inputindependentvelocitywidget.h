#ifndef ENCPATTERNSTATIC_4INPUTINDEPENDENTVELOCITYWIDGET_H
#define ENCPATTERNSTATIC_4INPUTINDEPENDENTVELOCITYWIDGET_H

#include "abstractencoderpatternsettingwidget.h"

#include <QList>
#include <QPointer>

class EncoderFromToInputWidget;
class QGroupBox;

// One velocity window per encoder of a static FSoE pattern, once for the sensor's own encoder
// inputs ("ZEB") and once for encoder values received over FSoE; each side is switched on by its
// group box.
class EncPatternStatic_4InputIndependentVelocityWidget : public AbstractEncoderPatternSettingWidget
{
    Q_OBJECT

public:
    enum Side { Zeb = 0, Fsoe = 1 };

    explicit EncPatternStatic_4InputIndependentVelocityWidget(QWidget *parent = nullptr);

    // encoder 1 to 4.
    EncoderFromToInputWidget *row(Side side, int encoder) const;
    QGroupBox *groupBox(Side side) const;
    bool isZebIndependentChecked() const;
    bool isFsoeIndependentChecked() const;

    void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern) override;
    void setSpeedRange(const int &limit12, const int &limit34) override;
    void setZebInputVisible(const int &visible) override;
    void setFSoEInputVisible(const int &visible) override;
    void setEncoder34Used(const bool &used) override;
    void updateTexts() override;
    virtual void loadZebIndependent();
    virtual void loadFsoeIndependent();

signals:
    void changeZebIndependentGroupBoxCheckBox();
    void changeFSoEIndependentGroupBoxCheckBox();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void zebIndependentGroupBoxChanged(bool checked);
    void fsoeIndependentGroupBoxChanged(bool checked);

private:
    void setupUi();
    void retranslateUi();
    void loadSide(Side side);

    QPointer<QGroupBox> m_zebGroupBox;
    QPointer<QGroupBox> m_fsoeGroupBox;
    // The four ZEB rows, then the four FSoE rows.
    QList<QPointer<EncoderFromToInputWidget>> m_rows;
};

#endif // ENCPATTERNSTATIC_4INPUTINDEPENDENTVELOCITYWIDGET_H
