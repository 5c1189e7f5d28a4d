#ifndef ENCODERPATTERNSTACKEDWIDGET_H
#define ENCODERPATTERNSTACKEDWIDGET_H

#include "settings/encoderpatternsetting.h"

#include <QJsonObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QStringList>

class AbstractEncoderSpeedTableChecker;
class EncoderAngularSpeedTable;
class EncoderFromToInputWidget;
class EncoderPattern2EncoderTableWidget;
class EncoderPattern4EncoderTableWidget;
class EncoderPatternContext;
class EncoderSpeedTable;
class EncoderStaticPatternPage;
class LatePage;
class QLabel;
class SelectAreaComboBox;

// The editor of one pattern on the encoder input page: a page per kind (not used; static input;
// encoder input with two encoders; encoder input with four). The holder picks the page and
// passes in the pattern and the facts that bound it; the stack keeps them in its context and
// does what they change in the pattern, and the editors show the context and write each user
// edit into the pattern. A configuration uses one kind at most for the pattern shown, so the
// static and four-encoder editors are made when first shown or asked for; made then, they read
// the context and show what editors made with the stack show.
class EncoderPatternStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum Page { NotUsedPage = 0, StaticPage, TwoEncoderPage, FourEncoderPage };

    explicit EncoderPatternStackedWidget(QWidget *parent = nullptr);

    QSharedPointer<EncoderPatternSetting> pattern() const;
    const EncoderPatternContext *context() const { return m_context; }
    // The editors' parts: the static and four-encoder editors are made on this first ask when
    // not yet shown; the two-encoder editor is made with the stack.
    EncoderFromToInputWidget *velocityInput(int key);
    SelectAreaComboBox *selectArea();
    EncoderSpeedTable *speedTable() const;
    EncoderAngularSpeedTable *angularSpeedTable();
    // Whether the editor of that page is made yet (the two-encoder one always is).
    bool isPageBuilt(Page page) const;

    // What the holder reports for the patterns of another kind.
    static QList<int> notUsedAreaList();

    void setCalculatorBaseLine(int baseLine);
    void applyIndependentCheckDefinition(const QJsonObject &definition);

signals:
    void staticAreaChanged(int value);
    void encoderSpeedChanged();
    void encoderAreaChanged();

public slots:
    void setPattern(QSharedPointer<EncoderPatternSetting> pattern);
    void updateEncoderLimitAbsoluteSpeed(int encoder12, int encoder34);
    void updateMinSpeed(int value);
    void updateMaxSpeed(int value);
    void initMinSpeed(int value);
    void initMaxSpeed(int value);
    void selectAreaCountChanged(int count);
    void setDivisorMaximum(int maximum);
    void pasteFromClipBoard();
    void setAreaComments(QStringList comments);
    void setMinMaxSpeedEditEnabled(bool isEnable);
    void useEncoderInput34Checked(bool enabled);
    void calculatorClicked();
    // 0: encoders 1/2 on the right side, 1: encoders 3/4.
    void setEncoderRightSideText(int select);
    void calculaterWindowClosed();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *makeStaticPage(QWidget *place);
    QWidget *makeFourEncoderPage(QWidget *place);
    LatePage *latePage(Page page) const;
    EncoderStaticPatternPage *staticPage();
    EncoderPattern4EncoderTableWidget *fourEncoderPage();
    void chainGridBands();
    void moveGridAreasFrom(EncoderPatternSetting &pattern, int count);
    void updateDivisorMaximum();
    void applyDivisorMaximum(QWidget *page) const;
    void reload();

    EncoderPatternContext *m_context;
    // What chains the grid's velocity bands into the limits, for the four-encoder editor.
    AbstractEncoderSpeedTableChecker *m_gridBands;
    int m_divisorMaximum = 176;
    bool m_minMaxSpeedEditEnabled = false;
    QPointer<QLabel> m_notUsedLabel;
    QPointer<EncoderPattern2EncoderTableWidget> m_twoEncoderPage;
};

#endif // ENCODERPATTERNSTACKEDWIDGET_H
