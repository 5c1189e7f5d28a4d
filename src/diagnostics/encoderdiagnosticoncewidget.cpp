/*
 * Builds a titled box with a row of four columns, each a caption above a value, whose texts the
 * owner sets and reads by index. The constructor creates every child widget, and the setters
 * afterwards change only text or visibility. The three member arrays run in parallel: one index
 * gives the column widget, its caption and its value label.
 */
#include "diagnostics/encoderdiagnosticoncewidget.h"

#include "diagnostics/diagnosticvaluelabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Bounds check shared by the item setters and getters: 0 to 3 pass, while -1 and 4 are turned away
// before they can index the arrays.
bool encoderItemIndexValid(int index)
{
    return index >= 0 && index < EncoderDiagnosticOnceWidget::ItemCount;
}
} // namespace

EncoderDiagnosticOnceWidget::EncoderDiagnosticOnceWidget(QWidget *parent)
    : QWidget(parent), m_group(new QGroupBox(QStringLiteral("Item"), this))
{
    setObjectName(QStringLiteral("EncoderDiagnosticOnceWidget"));
    resize(182, 69);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_group->setObjectName(QStringLiteral("ItemGroupBox"));
    // As high as its items need: a velocity stands on the second of two lines, which a cap
    // of 75 pixels cut off.
    m_group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    outer->addWidget(m_group);
    auto *row = new QHBoxLayout(m_group);
    row->setSpacing(6);
    row->setContentsMargins(9, 0, 9, 6);
    QFont titleFont = font();
    titleFont.setPointSize(9);
    titleFont.setBold(true);
    for (int i = 0; i < ItemCount; ++i) {
        // Names and default captions count from 1 and the indexes from 0, so index 0 is found as
        // "Item1ValueLabel".
        const QString number = QString::number(i + 1);
        // Caption and value are children of this column widget, so hiding it takes both away and
        // the row layout gives its space to the other columns.
        m_items[i] = new QWidget(m_group);
        m_items[i]->setObjectName(QStringLiteral("Item%1Widget").arg(number));
        m_items[i]->setMinimumHeight(40);
        auto *column = new QVBoxLayout(m_items[i]);
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);
        m_titles[i] = new QLabel(QStringLiteral("Item") + number, m_items[i]);
        m_titles[i]->setObjectName(QStringLiteral("Item%1TitleLabel").arg(number));
        m_titles[i]->setFont(titleFont);
        m_titles[i]->setStyleSheet(QStringLiteral("background-color: rgb(220, 220, 220);"));
        m_titles[i]->setFrameShape(QFrame::NoFrame);
        m_titles[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_values[i] = new DiagnosticValueLabel(m_items[i]);
        m_values[i]->setObjectName(QStringLiteral("Item%1ValueLabel").arg(number));
        m_values[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Room for two lines whatever is shown, so that the panel keeps its height.
        m_values[i]->setMinimumHeight(2 * m_values[i]->fontMetrics().lineSpacing());
        column->addWidget(m_titles[i]);
        // The stretch of 1 gives spare height to the value, not to the caption.
        column->addWidget(m_values[i], 1);
        row->addWidget(m_items[i]);
    }
}

void EncoderDiagnosticOnceWidget::setGroupTitle(const QString &title)
{
    m_group->setTitle(title);
}

void EncoderDiagnosticOnceWidget::setItemTitle(int index, const QString &title)
{
    if (encoderItemIndexValid(index))
        m_titles[index]->setText(title);
}

void EncoderDiagnosticOnceWidget::setItemValue(int index, const QString &value)
{
    if (encoderItemIndexValid(index))
        m_values[index]->setText(value);
}

// A hidden item keeps its texts and still accepts new ones.
void EncoderDiagnosticOnceWidget::setItemVisible(int index, bool visible)
{
    if (encoderItemIndexValid(index))
        m_items[index]->setVisible(visible);
}

QString EncoderDiagnosticOnceWidget::groupTitle() const
{
    return m_group->title();
}

QString EncoderDiagnosticOnceWidget::itemTitle(int index) const
{
    // The null string for a bad index compares equal to an empty caption.
    return encoderItemIndexValid(index) ? m_titles[index]->text() : QString();
}

QString EncoderDiagnosticOnceWidget::itemValue(int index) const
{
    return encoderItemIndexValid(index) ? m_values[index]->text() : QString();
}
