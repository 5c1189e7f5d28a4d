/*
 * Builds two like groups, one per encoder pair, each with a tolerance spin box whose limits come
 * from the shared field bounds. The constructor creates the controls in a loop and leaves the
 * translated texts to retranslateUi(), which also runs on each language change. Values pass
 * through plain getters and setters; nothing here reads or writes the settings.
 */
#include "encodercommonfsoesettingwidget.h"

#include "settings/fieldbounds.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

EncoderCommonFSoESettingWidget::EncoderCommonFSoESettingWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EncoderCommonFSoESettingWidget"));
    auto *layout = new QVBoxLayout(this);
    const char *const prefixes[2] = { "fsoe12", "fsoe34" };
    // The second range caption keeps the form's own name.
    const char *const unitNames[2] = { "fsoe12ToleranceUnit", "fsoer34ToleranceUnit" };
    // Index 0 is the pair 1/2 and index 1 the pair 3/4; the titles and the accessors below rely on
    // this order.
    for (int p = 0; p < 2; ++p) {
        const QString prefix = QLatin1String(prefixes[p]);
        m_groups[p] = new QGroupBox(this);
        m_groups[p]->setObjectName(prefix + QStringLiteral("SettingGroupBox"));
        QFont normal = m_groups[p]->font();
        normal.setWeight(50);
        m_groups[p]->setFont(normal);
        auto *group = new QVBoxLayout(m_groups[p]);
        auto *row = new QHBoxLayout;
        m_labels[p] = new QLabel(m_groups[p]);
        m_labels[p]->setObjectName(prefix + QStringLiteral("ToleranceLabel"));
        row->addWidget(m_labels[p]);
        m_tolerances[p] = new QSpinBox(m_groups[p]);
        m_tolerances[p]->setObjectName(prefix + QStringLiteral("ToleranceSpinBox"));
        const FieldBounds::Bounds tolerance = FieldBounds::of(FieldBounds::EncoderTolerance);
        m_tolerances[p]->setRange(tolerance.minimum, tolerance.maximum);
        row->addWidget(m_tolerances[p]);
        // The caption uses the same bounds as the spin box, so the two can't drift apart: bounds
        // of 0 and 30 would read "0 - 30 [%]".
        auto *unit = new QLabel(
            QStringLiteral("%1 - %2 [%]").arg(tolerance.minimum).arg(tolerance.maximum),
            m_groups[p]);
        unit->setObjectName(QLatin1String(unitNames[p]));
        unit->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        row->addWidget(unit);
        row->addStretch(1);
        group->addLayout(row);
        group->addStretch(1);
        layout->addWidget(m_groups[p]);
    }
    // Runs after the loop because it touches the controls of both groups.
    retranslateUi();
}

void EncoderCommonFSoESettingWidget::retranslateUi()
{
    m_groups[0]->setTitle(tr("Encoder 1/2 setting"));
    m_groups[1]->setTitle(tr("Encoder 3/4 setting"));
    for (QLabel *label : m_labels)
        label->setText(tr("Tolerance"));
}

void EncoderCommonFSoESettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

int EncoderCommonFSoESettingWidget::tolerance12() const
{
    return m_tolerances[0]->value();
}

int EncoderCommonFSoESettingWidget::tolerance34() const
{
    return m_tolerances[1]->value();
}

void EncoderCommonFSoESettingWidget::setTolerance12(const int &tolerance)
{
    // QSpinBox clamps to its range, so a value outside the bounds reads back as the nearest limit.
    m_tolerances[0]->setValue(tolerance);
}

void EncoderCommonFSoESettingWidget::setTolerance34(const int &tolerance)
{
    m_tolerances[1]->setValue(tolerance);
}

void EncoderCommonFSoESettingWidget::setEncoder34Visible(bool visible)
{
    // Hiding the group keeps its value: tolerance34() still returns it.
    m_groups[1]->setVisible(visible);
}
