/*
 * Lets the user pick on and off delays for two EDM outputs, each in its own group box. Single
 * protection shows the first group without a tick box; dual protection shows both with one, and
 * unticking the last ticked group ticks the other. m_dualProtection and m_edmChecked hold the
 * requested mode and state and decide how later calls treat the groups. Ticks pass through one
 * handler that keeps the titles and the pair consistent before announcing them, while mode changes
 * block the boxes' signals to bypass it.
 */
#include "edmsettingwidget.h"

#include "settings/fieldbounds.h"
#include "settings/fieldchoicetexts.h"
#include "functionpageform.h"

#include <iterator>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QWidget *edmPageDelayRow(const char *name, const char *labelName, const char *boxName,
                         QLabel **label, QComboBox **box, QWidget *parent)
{
    // Label and box go back through the out pointers; the row is their parent and deletes them
    // with itself.
    QWidget *row = FunctionPageForm::row(QLatin1String(name), parent);
    QLayout *layout = row->layout();
    *label = new QLabel(row);
    (*label)->setObjectName(QLatin1String(labelName));
    *box = new QComboBox(row);
    (*box)->setObjectName(QLatin1String(boxName));
    layout->addWidget(*label);
    layout->addWidget(*box);
    return row;
}

} // namespace

EDMSettingWidget::EDMSettingWidget(QWidget *parent) : QWidget(parent)
{
    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    pageLayout->addLayout(column);
    pageLayout->addStretch();

    struct Names
    {
        const char *group, *onRow, *onLabel, *onBox, *offRow, *offLabel, *offBox;
    };
    const Names names[2] = {
        { "groupEDM1", "p1OnWidget", "edm1OnDelayTitle", "edm1OnDelay", "p1OffWidget",
          "edm1OffDelayTitle", "edm1OffDelay" },
        { "groupEDM2", "p2OnWidget", "edm2OnDelayTitle", "edm2OnDelay", "p2OffWidget",
          "edm2OffDelayTitle", "edm2OffDelay" },
    };
    for (int index = 0; index < 2; ++index) {
        Group &group = m_groups[index];
        group.box = FunctionPageForm::make<QGroupBox>(QLatin1String(names[index].group), this,
                                                      FunctionPageForm::Bold);
        group.box->setCheckable(true);
        group.box->setChecked(true);
        auto *grid = new QGridLayout(group.box);
        grid->addWidget(edmPageDelayRow(names[index].onRow, names[index].onLabel,
                                        names[index].onBox, &group.onLabel, &group.onDelay,
                                        group.box),
                        0, 0);
        grid->addWidget(edmPageDelayRow(names[index].offRow, names[index].offLabel,
                                        names[index].offBox, &group.offLabel, &group.offDelay,
                                        group.box),
                        1, 0);
        column->addWidget(group.box);
    }
    column->addStretch();
    // Fills the delay lists, so entries can be selected only after this call.
    retranslate();
    for (Group &group : m_groups) {
        group.onDelay->setCurrentIndex(2);
        group.offDelay->setCurrentIndex(0);
    }

    // From here on index changes are passed on. Clearing and refilling a list changes its index
    // too, so a later retranslate() needs the boxes blocked.
    connect(m_groups[0].onDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EDMSettingWidget::actualEdm1OnDelayChanged);
    connect(m_groups[0].offDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EDMSettingWidget::actualEdm1OffDelayChanged);
    connect(m_groups[1].onDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EDMSettingWidget::actualEdm2OnDelayChanged);
    connect(m_groups[1].offDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EDMSettingWidget::actualEdm2OffDelayChanged);
    // Ticks take the way through a handler, because one may have to change the other group before
    // it is announced.
    connect(m_groups[0].box, &QGroupBox::toggled, this, &EDMSettingWidget::edm1Checked);
    connect(m_groups[1].box, &QGroupBox::toggled, this, &EDMSettingWidget::edm2Checked);

    // A single output until dual protection is asked for, titled as the whole function.
    m_groups[0].box->setTitle(tr("EDM settings") + suffix(true));
    m_groups[0].box->setCheckable(false);
    m_groups[1].box->hide();
    for (Group &group : m_groups) {
        group.onDelay->setCurrentIndex(0);
        group.offDelay->setCurrentIndex(0);
    }
}

// Refilling the lists drops their selections, and the titles are written as enabled whatever the
// ticks say. A caller must therefore restore the selections and call updateTitles() afterwards.
void EDMSettingWidget::retranslate()
{
    m_groups[0].box->setTitle(tr("Protection 1 - EDM settings (Enabled)"));
    m_groups[1].box->setTitle(tr("Protection 2 - EDM settings (Enabled)"));
    for (Group &group : m_groups) {
        group.onLabel->setText(tr("On delay"));
        group.offLabel->setText(tr("Off delay"));
        group.onDelay->clear();
        // Entries are added in code order from 0, so an entry's index is its code: a count of 3
        // gives the codes 0, 1 and 2.
        for (int code = 0; code < FieldBounds::of(FieldBounds::EdmOnDelay).count(); ++code)
            group.onDelay->addItem(FieldChoiceTexts::textOf(FieldBounds::EdmOnDelay, code));
        group.offDelay->clear();
        for (int code = 0; code < FieldBounds::of(FieldBounds::EdmOffDelay).count(); ++code)
            group.offDelay->addItem(FieldChoiceTexts::textOf(FieldBounds::EdmOffDelay, code));
    }
}

QString EDMSettingWidget::baseTitle(int index) const
{
    return index == 0 ? tr("Protection 1 - EDM settings") : tr("Protection 2 - EDM settings");
}

QString EDMSettingWidget::suffix(bool enabled) const
{
    // The leading blank separates the suffix from the base title, so a translation must keep it.
    return enabled ? tr(" (Enabled)") : tr(" (Disabled)");
}

void EDMSettingWidget::setGroupTitle(int index, bool enabled)
{
    m_groups[index].box->setTitle(baseTitle(index) + suffix(enabled));
}

void EDMSettingWidget::showSingleOutput()
{
    // The only output cannot be switched off here, so it is titled as enabled and loses its tick
    // box.
    setGroupTitle(0, true);
    m_groups[1].box->hide();
    m_groups[0].box->setCheckable(false);
}

void EDMSettingWidget::requestDualProtection(bool toggled)
{
    // Stored before any box changes; setActualEdmChecked(), setEdmChecked() and updateTitles()
    // branch on it later.
    m_dualProtection = toggled;
    if (!toggled) {
        showSingleOutput();
        return;
    }
    m_groups[1].box->show();
    for (int index = 0; index < 2; ++index) {
        QGroupBox *box = m_groups[index].box;
        // setCheckable(true) ticks the box and setChecked() may untick it. Unblocked, unticking
        // the second box with m_edmChecked false would make groupChecked() tick the first again.
        const QSignalBlocker blocker(box);
        box->setCheckable(true);
        box->setChecked(m_edmChecked);
        setGroupTitle(index, m_edmChecked);
    }
}

void EDMSettingWidget::setActualEdmChecked(bool value)
{
    // Kept for the next switch to dual protection. Off changes no box here; on ticks both in dual
    // protection without announcing it, and the titles are left to updateTitles().
    m_edmChecked = value;
    if (!value || !m_dualProtection)
        return;
    for (Group &group : m_groups) {
        const QSignalBlocker blocker(group.box);
        group.box->setCheckable(true);
        group.box->setChecked(true);
    }
}

void EDMSettingWidget::edm1Checked(bool value)
{
    groupChecked(0, value);
}

void EDMSettingWidget::edm2Checked(bool value)
{
    groupChecked(1, value);
}

// Unticking the last ticked group ticks the other one.
void EDMSettingWidget::groupChecked(int index, bool value)
{
    const int partner = 1 - index;
    // With both ticks about to be off, the partner is handled first. Unticking index 0 while 1 is
    // off ticks 1 and, if m_edmChecked is set, sends actualEdm2Enabled(true) before
    // actualEdm1Enabled(false), so receivers do not see both off in between.
    if (!value && !m_groups[partner].box->isChecked()) {
        {
            // Unblocked, the partner's toggled signal would re-enter this method and announce the
            // tick even with m_edmChecked false.
            const QSignalBlocker blocker(m_groups[partner].box);
            m_groups[partner].box->setChecked(true);
        }
        // Set by hand, because the blocked signal does not update the title.
        setGroupTitle(partner, true);
        if (m_edmChecked) {
            if (partner == 0)
                emit actualEdm1Enabled(true);
            else
                emit actualEdm2Enabled(true);
        }
    }
    setGroupTitle(index, value);
    if (index == 0)
        emit actualEdm1Enabled(value);
    else
        emit actualEdm2Enabled(value);
}

void EDMSettingWidget::setEdmChecked(const int &index, bool on)
{
    if (m_dualProtection) {
        for (Group &group : m_groups) {
            // setCheckable(true) also ticks the box, so calling it on one that is already
            // checkable would bring back a tick the user removed.
            if (!group.box->isCheckable())
                group.box->setCheckable(true);
        }
        // Not blocked on purpose of the pair rule: a changed tick runs groupChecked(), which may
        // tick the other group and announces the result.
        if (index == 0 || index == 1)
            m_groups[index].box->setChecked(on);
        return;
    }
    // With a single output only switching on index 0 has an effect; other calls are ignored.
    if (index == 0 && on)
        showSingleOutput();
}

bool EDMSettingWidget::isEdm1GroupChecked() const
{
    // QGroupBox reports a box that is not checkable as unticked, so this gives false with a single
    // output.
    return m_groups[0].box->isChecked();
}

bool EDMSettingWidget::isEdm2GroupChecked() const
{
    return m_groups[1].box->isChecked();
}

int EDMSettingWidget::onDelayIndex(int index) const
{
    // An index other than 0 or 1 gives entry 2 instead of reading outside the two groups.
    return index == 0 || index == 1 ? m_groups[index].onDelay->currentIndex() : 2;
}

int EDMSettingWidget::offDelayIndex(int index) const
{
    // The fallback here is entry 0, unlike that of onDelayIndex().
    return index == 0 || index == 1 ? m_groups[index].offDelay->currentIndex() : 0;
}

void EDMSettingWidget::setOnDelay1(int value)
{
    // Takes an entry index. A value that differs from the current one is signalled just like a
    // choice by the user.
    m_groups[0].onDelay->setCurrentIndex(value);
}

void EDMSettingWidget::setOffDelay1(int value)
{
    m_groups[0].offDelay->setCurrentIndex(value);
}

void EDMSettingWidget::setOnDelay2(int value)
{
    m_groups[1].onDelay->setCurrentIndex(value);
}

void EDMSettingWidget::setOffDelay2(int value)
{
    m_groups[1].offDelay->setCurrentIndex(value);
}

void EDMSettingWidget::updateTitles()
{
    // A single output has no tick to read, so its title is set to enabled outright.
    if (!m_dualProtection) {
        setGroupTitle(0, true);
        return;
    }
    for (int index = 0; index < 2; ++index)
        setGroupTitle(index, m_groups[index].box->isChecked());
}

void EDMSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    int selections[4];
    QComboBox *boxes[4]
        = { m_groups[0].onDelay, m_groups[0].offDelay, m_groups[1].onDelay, m_groups[1].offDelay };
    for (int box = 0; box < 4; ++box) {
        // Saved before retranslate() clears the lists, and blocked because clearing and refilling
        // would announce delays nobody chose.
        selections[box] = boxes[box]->currentIndex();
        boxes[box]->blockSignals(true);
    }
    retranslate();
    // Each refilled box now stands on entry 0, so restoring a saved 0 is no change, while
    // restoring a 2 is signalled.
    for (int box = 0; box < 4; ++box)
        boxes[box]->blockSignals(false);
    // A restored selection other than the first is announced again with its unchanged code.
    for (int box = 0; box < 4; ++box)
        boxes[box]->setCurrentIndex(selections[box]);
    // Has to follow retranslate(), which titled both groups as enabled regardless of their ticks.
    updateTitles();
}
