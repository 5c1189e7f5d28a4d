/*
 * Fills a tab widget with an I/O table and, when the encoder input is enabled, a second tab of
 * item values. The constructor hands the static item table to the base class and then builds the
 * tabs; rebuild() builds them again for new settings and passes those to the I/O table. From
 * updateStatus() each status goes two ways: to the I/O table and, through the base class, to the
 * items. m_ioTable follows the table built last.
 */
#include "diagnostics/diagnosticpanelmodel_vnq_13x.h"

#include "diagnostics/diagnosticitemvalues.h"
#include "diagnostics/iotable.h"
#include "settings/safetyoperatingstatus.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// QT_TRANSLATE_NOOP only marks a word for the translation files and leaves it as written, so the
// later lookup has to use this same context.
const char *const vnqTypeWords[2] = { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Input"),
                                      QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Output") };

// The Encoder tab's rows, every one a number of type "Input" listed only with the encoder
// input; the Hardware tab is the I/O table and lists no items.
// clang-format off
const DiagnosticItem vnqItems[] = {
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "EncoderPattern"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 0, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.patternNumber()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "EncoderFinalVelocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 1, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderSpeed()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "EncoderFinalAngularVelocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 2, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoderAngularSpeed()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder1Direction"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 3, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder1DirectionHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder2Direction"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 4, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder2DirectionHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder3Direction"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 5, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder3DirectionHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder4Direction"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 6, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder4DirectionHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder1PulseCount"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 7, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder1PulseCountHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder2PulseCount"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 8, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder2PulseCountHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder3PulseCount"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 9, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder3PulseCountHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder4PulseCount"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 10, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder4PulseCountHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder1Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 11, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder1VelocityHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder2Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 12, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder2VelocityHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder3Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 13, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder3VelocityHardwareInput()) },
    { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Encoder4Velocity"),
      nullptr, DiagnosticInput, DiagnosticNumber, true, { -1, 14, -1, -1 },
      VAROLAN_DIAGNOSTIC_NUMBER(s.encoder4VelocityHardwareInput()) },
};
// clang-format on

constexpr int VnqTabs = 2;
} // namespace

// The items go in first, since buildTabs() asks for their row count and labels them. The virtual
// refreshRowLabels() called from there reaches this class's version, as a class derived from this
// one is not yet constructed.
DiagnosticPanelModel_VNQ_13X::DiagnosticPanelModel_VNQ_13X(QTabWidget *tabWidget, QObject *parent)
    : AbstractDiagnosticPanelModel(tabWidget, parent)
{
    // The count comes from the array itself, 15 entries now, whose row numbers in the second tab
    // run from 0 to 14 without a gap; an added entry takes the next number.
    setItemTable(vnqItems, int(sizeof(vnqItems) / sizeof(vnqItems[0])),
                 "DiagnosticPanelModel_VNQ_13X", vnqTypeWords, VnqTabs);
    buildTabs();
}

IOTable *DiagnosticPanelModel_VNQ_13X::ioTable() const
{
    // Becomes null once the table is destroyed, as the QPointer clears itself, so callers have to
    // check.
    return m_ioTable;
}

void DiagnosticPanelModel_VNQ_13X::clearValues()
{
    AbstractDiagnosticPanelModel::clearValues();
    if (m_ioTable)
        m_ioTable->clearRows();
}

void DiagnosticPanelModel_VNQ_13X::refreshRowLabels()
{
    labelItemRows();
}

void DiagnosticPanelModel_VNQ_13X::updateStatus(const SafetyData::SafetyOperatingStatus &status)
{
    if (m_ioTable)
        m_ioTable->setOperatingStatus(status);
    showItemStatus(status);
}

void DiagnosticPanelModel_VNQ_13X::applyLanguage(const QString &language)
{
    Q_UNUSED(language)
    retranslateTabs();
}

// Looked up with tr() at each call, so the answer follows the translator installed at that moment;
// an index other than the two tabs gives an empty string.
QString DiagnosticPanelModel_VNQ_13X::tabName(int index) const
{
    if (index == HardwareTab)
        return tr("Hardware");
    if (index == EncoderTab)
        return tr("Encoder");
    return QString();
}

void DiagnosticPanelModel_VNQ_13X::rebuild()
{
    // The rows are numbered before buildTabs() asks for their count and labels them.
    assignRowIndexes();
    buildTabs();
    // buildTabs() has just made a new IOTable without settings, so they are handed over last;
    // given earlier, they would go to the table being replaced.
    if (m_ioTable)
        m_ioTable->setSensorSettings(settings());
}

void DiagnosticPanelModel_VNQ_13X::buildTabs()
{
    tabWidget()->clear();
    auto *page = new QWidget(tabWidget());
    auto *table = new IOTable(page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table);
    // From here on, status updates and clearValues() reach the new table.
    m_ioTable = table;
    addViewTab(HardwareTab, page, table);
    // The choice is made anew on each build, so switching the encoder input changes the tabs only
    // through rebuild().
    if (encoderInputEnabled())
        addTab(EncoderTab, true, itemRowCount(EncoderTab));
    else
        dropTabsFrom(EncoderTab);
    // Labels go on last, when the tabs that hold the rows exist.
    refreshRowLabels();
}
