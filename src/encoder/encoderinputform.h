#ifndef ENCODERINPUTFORM_H
#define ENCODERINPUTFORM_H

#include <QCoreApplication>

class EncoderPatternPanel;
class EncoderPatternStackedWidget;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QWidget;

// The form of the encoder input page: the settings of encoders 1/2 and 3/4 above the pattern
// group, in a scroll area. The widgets belong to the page; the form only names them. Its texts
// are the page's.
class EncoderInputForm
{
    Q_DECLARE_TR_FUNCTIONS(EncoderInputSettingWidget)

public:
    // The pulse and velocity rows of one encoder pair.
    struct PairRows
    {
        QLabel *pulseLabels[2];
        QSpinBox *pulses[2];
        QLabel *pulseRange;
        QLabel *minVelocityText;
        QLabel *minVelocity;
        QLabel *maxVelocityText;
        QLabel *maxVelocity;
    };
    // The selector of one of encoders 3 and 4, which the catalogue's control fills.
    struct CombinationRow
    {
        QWidget *row;
        QLabel *label;
        QWidget *host;
    };

    void setupUi(QWidget *page);
    void retranslateUi();
    // Encoders 1 to 4.
    QSpinBox *pulseBox(int encoder) const;

    QGroupBox *encoderGroup;
    QLabel *distanceWarning;
    QLabel *pulseWarning;
    QGroupBox *encoder12Group;
    QHBoxLayout *toleranceRow;
    QLabel *toleranceLabel12;
    QSpinBox *tolerance12;
    QLabel *toleranceRange12;
    QFrame *inputESeparator;
    QLabel *hardwareInputLabel;
    QCheckBox *hardwareInput;
    QWidget *rightSide12Row;
    QCheckBox *rightSide12;
    QWidget *patternCountChoiceRow;
    QLabel *patternCountChoiceLabel;
    QComboBox *patternCountChoice;
    QWidget *encoder34Row;
    QGroupBox *encoder34Group;
    QWidget *encoder34Settings;
    QLabel *toleranceLabel34;
    QSpinBox *tolerance34;
    QLabel *toleranceRange34;
    QCheckBox *rightSide34;
    QLabel *baseLineLabel;
    QSpinBox *baseLine;
    QLabel *baseLineRange;
    PairRows pairs[2];
    CombinationRow combinations[2]; // encoders 3 and 4
    EncoderPatternStackedWidget *patternStack;
    EncoderPatternPanel *patternPanel;

private:
    void buildEncoder12(QBoxLayout *into);
    void buildToleranceRow12(QWidget *parent, QBoxLayout *into);
    void buildEncoder34(QBoxLayout *into);
    void buildCombinationRow(CombinationRow &combination, const char *name, const char *placeholder,
                             QBoxLayout *into);
    void buildBaseLineRow(QBoxLayout *into);
    void buildPairRows(int pair, QWidget *parent, QBoxLayout *into);
};

#endif // ENCODERINPUTFORM_H
