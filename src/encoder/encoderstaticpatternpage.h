#ifndef ENCODERSTATICPATTERNPAGE_H
#define ENCODERSTATICPATTERNPAGE_H

#include "encoderpatterncontext.h"

#include <QGroupBox>
#include <QMap>
#include <QPointer>

class EncoderFromToInputWidget;
class QCheckBox;
class QLabel;
class SelectAreaComboBox;

// The static input editor of the encoder input page: the area of a pattern that switches by the
// inputs alone, with the velocity windows it monitors. It shows the context's pattern within the
// context's limits and writes each user edit into that pattern; showing writes nothing.
class EncoderStaticPatternPage : public QGroupBox
{
    Q_OBJECT

public:
    // The velocity windows, as EncoderPatternStackedWidget numbers them.
    enum VelocityInput {
        Independ1_or_Static12_2Input = 0,
        Independ2_2Input,
        Static1234_4Input,
        Independ1_4Input,
        Independ2_4Input,
        Independ3_4Input,
        Independ4_4Input,
        Static_Angular_4Input,
        VelocityInputCount
    };

    EncoderStaticPatternPage(const EncoderPatternContext *context, QWidget *parent = nullptr);

    EncoderFromToInputWidget *velocityInput(int key) const;
    SelectAreaComboBox *selectArea() const;

signals:
    void staticAreaChanged(int area);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void connectEdits();
    void showContext(EncoderPatternContext::Aspects aspects);
    void showPattern();
    void applyVelocityInputRanges();
    void monitoringToggled();
    void updateVelocityInputs();
    void updateVelocityInputTitles();
    EncoderPatternSetting *pattern() const { return m_context->pattern().data(); }

    QPointer<const EncoderPatternContext> m_context;
    QPointer<QLabel> m_selectAreaLabel;
    QPointer<SelectAreaComboBox> m_selectArea;
    QPointer<QLabel> m_deadBandLabel;
    QPointer<QCheckBox> m_velocityMonitoring;
    QPointer<QCheckBox> m_independMonitoring;
    QPointer<QCheckBox> m_angularVelocityMonitoring;
    QPointer<QLabel> m_velocityWarn;
    QPointer<QLabel> m_independentWarn;
    QMap<int, QPointer<EncoderFromToInputWidget>> m_velocityInputs;
};

#endif // ENCODERSTATICPATTERNPAGE_H
