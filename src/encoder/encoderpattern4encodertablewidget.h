#ifndef ENCODERPATTERN4ENCODERTABLEWIDGET_H
#define ENCODERPATTERN4ENCODERTABLEWIDGET_H

#include "abstractencoderpatternsettingwidget.h"
#include "angularvelocitycalculator.h"
#include "encoderpatterncontext.h"

#include <QPointer>

class EncoderAngularSpeedTable;
class QGraphicsScene;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

// Editor of an encoder-input pattern with four encoders: an area per cell of a grid of velocity
// bands (rows) by angular velocity bands (columns), with copy and paste and a link to the angular
// velocity calculator window. Every change is written into the pattern.
class EncoderPattern4EncoderTableWidget : public AbstractEncoderPatternSettingWidget
{
    Q_OBJECT

public:
    explicit EncoderPattern4EncoderTableWidget(QWidget *parent = nullptr);
    ~EncoderPattern4EncoderTableWidget() override;

    EncoderAngularSpeedTable *angularSpeedTable() const;
    AngularVelocityCalculator *calculator();

    void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern) override;
    void setAreaCount(const int &count) override;
    void setBaseLine(const int &baseLine) override;
    void setEncoderInputMode(const int &mode) override;
    void setRightSideEncoder(const int &rightSide) override;
    void setSpeedRange(const int &limit12, const int &limit34) override;
    void updateTexts() override;
    void setAreaComments(const QStringList &comments) override;

    void changeSpeedDivisor(int count);
    void changeAngularSpeedDivisor(int count);

    // Shows what the encoder input page's context holds, now and at each change. Showing
    // writes nothing into the pattern and tells the holder nothing: only edits do.
    void follow(const EncoderPatternContext *context);

public slots:
    void windowCloseEvent() override;
    void calculatorClicked();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void copyToClipboard();
    void pasteFromClipBoard();
    void setCalculatorSelectArea(int velocity, int angleVelocity, int selectArea);
    void writeVelocityBands();
    void writeAngularBands();
    void writeAreas();
    void markCalculatorPoint();

private:
    void setupUi();
    void retranslateUi();
    void applyVelocityLimits();
    // The grid follows a changed count at once, and the owner learns of it.
    void writeGridAfterCountChange();
    void createCalculator();
    void showContext(EncoderPatternContext::Aspects aspects);

    QPointer<QGroupBox> m_groupBox;
    QPointer<QLabel> m_speedDivisorLabel;
    QPointer<QSpinBox> m_speedDivisorSpinBox;
    QPointer<QLabel> m_angularSpeedDivisorLabel;
    QPointer<QSpinBox> m_angularSpeedDivisorSpinBox;
    QPointer<QToolButton> m_calculatorButton;
    QPointer<QToolButton> m_copyButton;
    QPointer<QToolButton> m_pasteButton;
    QPointer<QLabel> m_warningLabel;
    QPointer<QGraphicsView> m_angularVelocityUnit;
    QPointer<QGraphicsView> m_velocityUnit;
    QPointer<EncoderAngularSpeedTable> m_table;
    QPointer<AngularVelocityCalculator> m_calculator;
    QPointer<const EncoderPatternContext> m_context;
    AngularVelocityCalculator::RightEncoder m_calculatorSide
        = AngularVelocityCalculator::RightEncoder12;
    AngularVelocityCalculator::RightEncoder m_calculatorNamedSide
        = AngularVelocityCalculator::RightEncoder12;
    QPointer<QLabel> m_velocityUnitLabel;
    QPointer<QLabel> m_angularVelocityUnitLabel;
    QPointer<QGraphicsScene> m_velocityScene;
    QPointer<QGraphicsScene> m_angularVelocityScene;
};

#endif // ENCODERPATTERN4ENCODERTABLEWIDGET_H
