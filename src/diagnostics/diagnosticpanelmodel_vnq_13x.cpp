#include "diagnostics/diagnosticpanelmodel_vnq_13x.h"

#include "diagnostics/diagnosticitemvalues.h"
#include "diagnostics/iotable.h"
#include "settings/safetyoperatingstatus.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace DiagnosticItemWords;

namespace {
const char *const vnqTypeWords[2] = { QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Input"),
                                      QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", "Output") };

#define VNQ_ENCODER_ITEM(name, row, expression)                                                    \
    {                                                                                              \
        QT_TRANSLATE_NOOP("DiagnosticPanelModel_VNQ_13X", name), nullptr, In, Number, true,        \
            { -1, row, -1, -1 }, VAROLAN_DIAGNOSTIC_NUMBER(expression)                             \
    }

// The Encoder tab's rows; the Hardware tab is the I/O table and lists no items.
const DiagnosticItem vnqItems[] = {
    VNQ_ENCODER_ITEM("EncoderPattern", 0, s.patternNumber()),
    VNQ_ENCODER_ITEM("EncoderFinalVelocity", 1, s.encoderSpeed()),
    VNQ_ENCODER_ITEM("EncoderFinalAngularVelocity", 2, s.encoderAngularSpeed()),
    VNQ_ENCODER_ITEM("Encoder1Direction", 3, s.encoder1DirectionHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder2Direction", 4, s.encoder2DirectionHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder3Direction", 5, s.encoder3DirectionHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder4Direction", 6, s.encoder4DirectionHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder1PulseCount", 7, s.encoder1PulseCountHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder2PulseCount", 8, s.encoder2PulseCountHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder3PulseCount", 9, s.encoder3PulseCountHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder4PulseCount", 10, s.encoder4PulseCountHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder1Velocity", 11, s.encoder1VelocityHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder2Velocity", 12, s.encoder2VelocityHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder3Velocity", 13, s.encoder3VelocityHardwareInput()),
    VNQ_ENCODER_ITEM("Encoder4Velocity", 14, s.encoder4VelocityHardwareInput()),
};
#undef VNQ_ENCODER_ITEM

constexpr int VnqTabs = 2;
} // namespace

DiagnosticPanelModel_VNQ_13X::DiagnosticPanelModel_VNQ_13X(QTabWidget *tabWidget, QObject *parent)
    : AbstractDiagnosticPanelModel(tabWidget, parent)
{
    setItemTable(vnqItems, int(sizeof(vnqItems) / sizeof(vnqItems[0])),
                 "DiagnosticPanelModel_VNQ_13X", vnqTypeWords, VnqTabs);
    buildTabs();
}

IOTable *DiagnosticPanelModel_VNQ_13X::ioTable() const
{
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

void DiagnosticPanelModel_VNQ_13X::languageChanged(const QString &language)
{
    Q_UNUSED(language)
    retranslateTabs();
}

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
    assignRowIndexes();
    buildTabs();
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
    m_ioTable = table;
    addViewTab(HardwareTab, page, table);
    if (encoderInputEnabled())
        addTab(EncoderTab, true, itemRowCount(EncoderTab));
    else
        dropTabsFrom(EncoderTab);
    refreshRowLabels();
}
