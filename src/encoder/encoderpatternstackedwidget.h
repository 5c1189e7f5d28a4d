#ifndef ENCODERPATTERNSTACKEDWIDGET_H
#define ENCODERPATTERNSTACKEDWIDGET_H

#include "settings/encoderpatternsetting.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QStringList>

class AbstractEncoderSpeedTableChecker;
class EncoderFromToInputWidget;
class EncoderPattern2EncoderTableWidget;
class EncoderPattern4EncoderTableWidget;
class EncoderSpeedTable;
class EncoderAngularSpeedTable;
class QCheckBox;
class QGroupBox;
class QLabel;
class SelectAreaComboBox;

// The editor of one pattern on the encoder input page: a page per kind (not used; static input;
// encoder input with two encoders; encoder input with four). It shows the pattern it is given
// and writes every user edit straight into that shared object; the holder picks the page and
// passes in the limits that depend on other settings. A configuration uses one kind at most for
// the pattern shown, so the editors of the others are built when first shown or asked for: until
// then the stack keeps what they would have been told, and the pattern keeps what it holds.
class EncoderPatternStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum Page { NotUsedPage = 0, StaticPage, TwoEncoderPage, FourEncoderPage };
    // The velocity windows of the static page.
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

    explicit EncoderPatternStackedWidget(QWidget *parent = nullptr);

    QSharedPointer<EncoderPatternSetting> pattern() const { return m_pattern; }
    // The editors' parts: the static and four-encoder editors are built on this first ask when
    // not yet shown; the two-encoder editor is built with the stack.
    EncoderFromToInputWidget *velocityInput(int key);
    EncoderSpeedTable *speedTable() const;
    EncoderAngularSpeedTable *angularSpeedTable();
    SelectAreaComboBox *selectArea();
    EncoderPattern2EncoderTableWidget *twoEncoderPage() const;
    EncoderPattern4EncoderTableWidget *fourEncoderPage();
    // Whether the editor of that page is built yet (the two-encoder one always is).
    bool isPageBuilt(Page page) const;
    int areaCount() const { return m_areaCount; }
    bool isIndependentCheckVisible() const { return m_independentCheckVisible; }

    // What the holder reports for the patterns of another kind.
    static int notUsedStaticSpeed() { return 32767; }
    static QList<int> notUsedAreaList();

    void setCalculatorBaseLine(int baseLine);
    void applyIndependentCheckDefinition(const QJsonObject &definition);

signals:
    void staticAreaChanged(int value);
    void languageChanged(QString language);
    void encoderSpeedChanged();
    void encoderAreaChanged();

public slots:
    void setPattern(QSharedPointer<EncoderPatternSetting> pattern);
    void setMinSpeedSpinValue(int row, int column, int value);
    void setActiveArea(int activeArea) { m_areaCount = activeArea; }
    void updateEncoderLimitAbsoluteSpeed(int encoder12, int encoder34);
    void updateMinSpeed(int value);
    void updateMaxSpeed(int value);
    void initMinSpeed(int value);
    void initMaxSpeed(int value);
    void selectAreaCountChanged(int count);
    void updateDivisorMaximum();
    void setDivisorMaximum(int maximum);
    void copyToClipboard();
    void copyToClipboard4Input();
    void pasteFromClipBoard();
    void pasteFromClipBoard4Input();
    void setAreaComments(QStringList comments);
    void setMinMaxSpeedEditEnabled(bool isEnable);
    void useEncoderInput34Checked(bool enabled);
    void calculatorClicked();
    // 0: encoders 1/2 on the right side, 1: encoders 3/4.
    void setEncoderRightSideText(int select);
    void setCalculatorSelectArea(int velocity, int angleVelocity, int selectArea);
    void calculaterWindowClosed();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void toggledVelocityMonitoringCheckBox(bool isChecked);
    void toggledIndependMonitoringCheckBox(bool isChecked);
    void toggledAngularVelocityMonitoringCheckBox(bool isChecked);

private:
    void setupUi();
    void retranslateUi();
    void buildPage(int page);
    void placeInPage(Page page, QWidget *editor);
    void buildStaticPage();
    void buildTwoEncoderPage();
    void buildFourEncoderPage();
    QWidget *createStaticPage();
    void connectStaticPage();
    void loadStaticPage();
    void applyVelocityInputRanges();
    void chainGridBands();
    void applyDivisorMaximum(QWidget *page) const;
    bool gridSelectsAreaFrom(int count) const;
    void reload();
    void updateStaticChecks();
    void updateCheckBoxVisibility();
    void updateVelocityInputs();
    void updateVelocityInputTitles();

    QSharedPointer<EncoderPatternSetting> m_pattern;
    // Until the grid's editor is built, what chains its velocity bands into the limits.
    AbstractEncoderSpeedTableChecker *m_gridBands;
    int m_encoder12Limit = 2000;
    int m_encoder34Limit = 2000;
    // What the holder told the stack that the editors not yet built are told when built.
    bool m_limitsGiven = false;
    bool m_areaCommentsGiven = false;
    bool m_baseLineGiven = false;
    int m_baseLine = 0;
    int m_rightSideText = -1;
    int m_areaCount = 176;
    int m_divisorMaximum = 176;
    bool m_minMaxSpeedEditEnabled = false;
    bool m_independentCheckVisible = false;
    bool m_encoder34Used = false;
    QStringList m_areaComments;

    QPointer<QLabel> m_notUsedLabel;
    QPointer<QGroupBox> m_staticGroup;
    QPointer<QLabel> m_selectAreaLabel;
    QPointer<SelectAreaComboBox> m_selectArea;
    QPointer<QLabel> m_deadBandLabel;
    QPointer<QCheckBox> m_velocityMonitoring;
    QPointer<QCheckBox> m_independMonitoring;
    QPointer<QCheckBox> m_angularVelocityMonitoring;
    QPointer<QLabel> m_velocityWarn;
    QPointer<QLabel> m_independentWarn;
    QMap<int, QPointer<EncoderFromToInputWidget>> m_velocityInputs;
    QPointer<EncoderPattern2EncoderTableWidget> m_twoEncoderPage;
    QPointer<EncoderPattern4EncoderTableWidget> m_fourEncoderPage;
};

#endif // ENCODERPATTERNSTACKEDWIDGET_H
