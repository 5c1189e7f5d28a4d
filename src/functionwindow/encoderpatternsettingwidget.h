#ifndef ENCODERPATTERNSETTINGWIDGET_H
#define ENCODERPATTERNSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"
#include "settings/encoderpatternsetting.h"

#include <QMap>
#include <QPointer>
#include <QVector>

class AbstractEncoderPatternSettingWidget;
class EncoderPatternModel;
class EncoderPatternPanel;
class EncoderPatternTable;
class QLabel;
class QStackedWidget;

// The "Pattern selection" sub-tab of the encoder tab: the pattern list with its count, each
// pattern's type and comment, the input levels that select it, and the page that edits it. A
// load corrects the configuration's patterns to its active areas and to the velocity limits of
// its pulse counts, and writes the corrected patterns back.
class EncoderPatternSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT

public:
    enum PageIndex {
        NonePage = 0,
        Static2InputPage,
        Table2EncoderPage,
        Static4InputPage,
        Table4EncoderPage,
        Static4InputFSoEPage,
        PageCount
    };

    explicit EncoderPatternSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &encoderInput) override;
    void setFirmwareProfile(const FirmwareProfile &profile) override;

    void setSpeedLimits(const int &limit12, const int &limit34);
    void setAreaComments(const QStringList &comments);
    static QString useTypeText(int type);

    AbstractEncoderPatternSettingWidget *page(int index) const { return m_pages.value(index); }
    EncoderPatternModel *patternModel() const;
    EncoderPatternTable *patternList() const;
    int selectedRow() const;
    int patternCount() const;
    int currentPageIndex() const;
    QVector<EncoderPatternSetting> collectPatterns() const;
    // The page that edits a pattern of the given type now.
    int pageForType(int type) const;

public slots:
    void updatePatternTable();
    void setMinMaxSpeedEditEnabled(bool isEnable);

signals:
    void useTypeChanged();
    void languageChanged(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void addPatternPage(int index, AbstractEncoderPatternSettingWidget *page);
    void notifyForPage(bool monitoring);
    void showSelectedPattern(const QSharedPointer<EncoderPatternSetting> &pattern);
    void onUseTypeIndexChanged(int type);
    void afterUseTypeChanged();
    void showPageForType(int type);
    void updateInputColumns();
    void update4EncoderWarning();
    void applyInputEPatternCount();
    void showPatterns(const QVector<EncoderPatternSetting> &patterns, int row);
    QVector<EncoderPatternSetting> correctedPatterns(QVector<EncoderPatternSetting> patterns,
                                                     int activeAreas) const;

    QMap<int, AbstractEncoderPatternSettingWidget *> m_pages;
    int m_limit12 = 2000;
    int m_limit34 = 2000;
    bool m_inputEShown = false;
    bool m_inputs34Offered = false;
    bool m_minMaxSpeedEditEnabled = false;
    bool m_encoder34Used = false;
    bool m_inputEEnabled = false;
    bool m_fourEncoderVelocityUsable = false;
    bool m_notifying = false;
    // The RTVQ shows static patterns on its FSoE page.
    bool m_staticOnFsoePage = false;

    QPointer<EncoderPatternPanel> m_panel;
    QPointer<QLabel> m_warningText;
    QPointer<QStackedWidget> m_stack;
};

#endif // ENCODERPATTERNSETTINGWIDGET_H
