/*
 * Builds the boxes and tables the encoder sheets share and decides at each refill whether the
 * sheet shows. groupBox() makes the frame once, setWidgetModel() records whether this sheet is the
 * one selected, and updateValues() applies that choice and leaves an enabled input to the
 * subclass's fill(). The model has to be read before a refill, because until then the sheet counts
 * as not selected and hides its box.
 */
#include "encoderreportwidget.h"

#include "catalogue/jsonvalues.h"
#include "reportvariabletableview.h"
#include "reportvariabletalbebaseencoder.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"

#include <QGroupBox>
#include <QScopedPointer>
#include <QVBoxLayout>

EncoderReportWidget::EncoderReportWidget(QWidget *parent) : AbstractReportSettingWidget(parent)
{ }

EncoderReportWidget::~EncoderReportWidget()
{
    // Subclasses delete their pattern records in their own destructors.
    delete m_patternBox.data();
    // Tables go before the boxes that hold them. A QPointer whose widget is already gone is null,
    // and deleting null does nothing.
    delete m_secondTable.data();
    delete m_secondBox.data();
    delete m_firstTable.data();
    delete m_firstBox.data();
    delete m_generalTable.data();
    delete m_groupBox.data();
}

QGroupBox *EncoderReportWidget::groupBox(QWidget *parent)
{
    if (m_groupBox)
        return m_groupBox;
    m_groupBox = createGroupBox(parent, QStringLiteral("encoderinput"),
                                EncoderInputSetting::encoderInputSettingsLabel());
    m_generalTable = addTable(m_groupBox);
    m_firstBox = addInnerBox(m_groupBox, firstBoxTitle(), true);
    m_firstTable = addTable(m_firstBox);
    m_secondBox = addInnerBox(m_groupBox, secondBoxTitle(), true);
    m_secondTable = addTable(m_secondBox);
    m_patternBox = addInnerBox(m_groupBox, EncoderInputSetting::patternSettingsLabel(), true);
    return m_groupBox;
}

void EncoderReportWidget::setWidgetModel(const QJsonObject &model)
{
    m_selected
        = jsonStringValue(model, QStringLiteral("useReportEncoderClass"), QString()) == sheetName();
    readFlags(model);
}

void EncoderReportWidget::updateValues()
{
    if (!sensorSettings() || !m_groupBox || !m_generalTable || !m_firstBox || !m_secondBox
        || !m_patternBox)
        return;
    m_groupBox->setVisible(m_selected);
    if (!m_selected)
        return;
    m_groupBox->setTitle(EncoderInputSetting::encoderInputSettingsLabel());
    const EncoderInputSetting &input = *sensorSettings()->encoderInputSetting();
    // A disabled input shows its status row alone. The inner boxes are hidden here, so fill() has
    // to show them again.
    if (!input.enabled()) {
        m_generalTable->setReportVariableArgs({ makeRow(statusText(), enabledText(false)) });
        m_firstBox->hide();
        m_secondBox->hide();
        m_patternBox->hide();
        return;
    }
    fill(input);
}

int EncoderReportWidget::shownPatternCount(const EncoderInputSetting &input)
{
    // With a pattern count of 5 and 3 patterns in the list this gives 3; a negative count gives 0.
    return qBound(0, input.patternCount(), input.patterns().size());
}

QGroupBox *EncoderReportWidget::addInnerBox(QGroupBox *parent, const QString &title, bool bold)
{
    auto *box = new QGroupBox(parent);
    box->setStyleSheet(groupBoxStyleSheet());
    if (bold) {
        QFont font;
        font.setWeight(75);
        box->setFont(font);
    }
    box->setTitle(title);
    // The next line needs a layout on the parent, so each box gets its own before it can become a
    // parent.
    new QVBoxLayout(box);
    parent->layout()->addWidget(box);
    return box;
}

ReportVariableTableView *EncoderReportWidget::addInnerTable(QGroupBox *box)
{
    return addTable(box);
}

void EncoderReportWidget::showEncoderTable(ReportVariableTableView *table,
                                           ReportVariableTalbeBaseEncoder *model,
                                           const EncoderInputSetting &input,
                                           const EncoderPatternSetting &pattern)
{
    // Takes ownership of the model, so callers pass a fresh object and must not use it afterwards.
    const QScopedPointer<ReportVariableTalbeBaseEncoder> built(model);
    built->setEncoderSettings(&input, &pattern);
    table->showRowsOf(*built);
}
