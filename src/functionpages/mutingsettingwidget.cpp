/*
 * Builds the muting page and routes values between its callers and one editor per muting function.
 * The constructor sets up only the scrolling frame; applyDefinition creates the editors from the
 * catalogue, and until it has run the setters have nothing to act on. Editors are found by
 * zero-based type through function(), whose null result makes a call for an unknown type harmless.
 * The protection count decides which editors are shown, and editors beyond it are hidden but held
 * checked, so the queries about checked state must respect the count. Editor signals come back
 * through connectFunctionWidget, which adds the type.
 */
#include "mutingsettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "mutingsettingoncewidget.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Passing the owner to the constructor installs the layout on it, so the owner also deletes it.
// The concrete type is returned because callers need box layout calls such as addSpacerItem and
// setStretch, which QLayout does not have.
template<typename Layout> Layout *mutingPageLayout(QWidget *owner)
{
    auto *layout = new Layout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QWidget *mutingPageWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

MutingSettingWidget::MutingSettingWidget(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MutingSettingWidget"));
    auto *outer = mutingPageLayout<QHBoxLayout>(this);
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    scrollArea->setMinimumSize(0, 0);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFrameShadow(QFrame::Sunken);
    scrollArea->setLineWidth(0);
    scrollArea->setWidgetResizable(true);
    outer->addWidget(scrollArea);

    QWidget *contents = mutingPageWidget(scrollArea, "scrollAreaWidgetContents");
    contents->setGeometry(0, 0, 621, 302);
    // With a resizable scroll area the contents follow the width of the view, but not below 610
    // pixels; a narrower view scrolls sideways instead of squeezing the editors.
    contents->setMinimumSize(610, 0);
    mutingPageLayout<QVBoxLayout>(contents);
    QWidget *widget = mutingPageWidget(contents, "mutingPageBody");
    contents->layout()->addWidget(widget);
    mutingPageLayout<QVBoxLayout>(widget);
    QWidget *widget2 = mutingPageWidget(widget, "mutingFunctionsRow");
    widget2->setMinimumSize(0, 100);
    widget->layout()->addWidget(widget2);
    auto *row = mutingPageLayout<QHBoxLayout>(widget2);
    QWidget *widget3 = mutingPageWidget(widget2, "mutingFunctionsColumn");
    row->addWidget(widget3, 2);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The column was added with stretch 2 and the spacer now gets 1, so of 600 pixels about 400 go
    // to the editors and 200 stay empty on the right.
    row->setStretch(1, 1);
    auto *column = mutingPageLayout<QVBoxLayout>(widget3);
    QWidget *functions = mutingPageWidget(widget3, "mutingWidgetContents");
    functions->setMinimumSize(0, 100);
    column->addWidget(functions, 0);
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The editors have stretch 0, so spare height goes to the spacer below and they stay packed at
    // the top.
    column->setStretch(1, 2);
    // Stays empty here; applyDefinition adds the editors to it.
    m_functionLayout = mutingPageLayout<QVBoxLayout>(functions);
    // Comes last, because QScrollArea expects the widget to have its layout by the time it is
    // handed over. The scroll area owns the contents from here on.
    scrollArea->setWidget(contents);
}

// A type with no entry yields a default QPointer, and an entry whose editor was deleted has become
// null, so one null test covers both cases.
MutingSettingOnceWidget *MutingSettingWidget::function(int type) const
{
    return m_functions.value(type);
}

// Can be called again: editors that exist are redefined in place and keep their connections, and
// only missing ones are created. Each editor gets the shared defaults as well as its own
// definition.
void MutingSettingWidget::applyDefinition(const QJsonObject &muting)
{
    const QJsonObject defaults
        = jsonObjectValue(muting, QStringLiteral("widget_default_settings"), QJsonObject());
    const int useCount = jsonIntValue(muting, QStringLiteral("use_count"), 0);
    const int signalInputs = jsonIntValue(muting, QStringLiteral("signal_input_use_count"), 0);
    for (int i = 0; i < useCount; ++i) {
        // The keys count from 1 and the types from 0, so type 0 reads "Muting1_setting". A missing
        // entry, or one that is not an object, falls back to the shared defaults.
        const QJsonValue own = muting.value(QStringLiteral("Muting%1_setting").arg(i + 1));
        const QJsonObject definition = own.isObject() ? own.toObject() : defaults;
        MutingSettingOnceWidget *widget = function(i);
        if (widget) {
            // The last argument is true for the first signalInputs functions: with a use_count of
            // 4 and a signal_input_use_count of 2, types 0 and 1 get true, 2 and 3 get false.
            widget->applyDefinition(i, defaults, definition, i < signalInputs);
            continue;
        }
        widget = new MutingSettingOnceWidget(this);
        // Connected only after its first definition: nothing it emits then reaches the page.
        widget->applyDefinition(i, defaults, definition, i < signalInputs);
        connectFunctionWidget(i, widget);
        // Adding the editor to the layout moves it from the page to the layout's own widget. As
        // types are created in rising order, the rows appear in type order.
        m_functionLayout->addWidget(widget);
        m_functions.insert(i, widget);
    }
    // New editors know nothing of the protection count yet. This also asks for all editors to be
    // checked again, so individual off states do not outlast a new definition.
    applyProtectionCount();
}

// With a count of 2 and four editors, types 0 and 1 are shown, 2 and 3 hidden, and all four set to
// checked. A count above the number of editors does no harm, as the missing ones are skipped.
void MutingSettingWidget::applyProtectionCount()
{
    // With a single protection its function is not offered for switching off.
    if (MutingSettingOnceWidget *first = function(0))
        first->setCheckable(m_protectionCount > 1);
    for (int i = 0; i < m_protectionCount; ++i) {
        if (MutingSettingOnceWidget *widget = function(i)) {
            widget->show();
            widget->setChecked(true);
        }
    }
    for (int i = m_protectionCount; i < m_functions.size(); ++i) {
        if (MutingSettingOnceWidget *widget = function(i)) {
            widget->hide();
            widget->setChecked(true);
        }
    }
}

// Each lambda copies the type, which the editor's own signals do not carry. Call it once per
// editor, since a second round of connections would deliver each signal twice. Only mutingEnabled
// takes a detour, through functionEnabled; the rest are passed straight on.
void MutingSettingWidget::connectFunctionWidget(int type, MutingSettingOnceWidget *widget)
{
    connect(widget, &MutingSettingOnceWidget::mutingEnabled, this,
            [this, type](bool checked) { functionEnabled(type, checked); });
    connect(widget, &MutingSettingOnceWidget::inputSequenceChanged, this,
            [this, type](int value) { emit inputSequenceChanged(type, value); });
    connect(widget, &MutingSettingOnceWidget::inputIntervalChanged, this,
            [this, type](int value) { emit inputIntervalChanged(type, value); });
    connect(widget, &MutingSettingOnceWidget::mutingPeriodChanged, this,
            [this, type](int value) { emit mutingPeriodChanged(type, value); });
    connect(widget, &MutingSettingOnceWidget::overridePeriodChanged, this,
            [this, type](int value) { emit overridePeriodChanged(type, value); });
    connect(widget, &MutingSettingOnceWidget::hardwareInputChanged, this,
            [this, type](bool checked) { emit hardwareInputChanged(type, checked); });
}

// Switching off the last enabled function switches function 1 on again (function 2 when 1 was
// the one switched off).
void MutingSettingWidget::functionEnabled(int type, bool checked)
{
    if (!checked && !isOtherMutingChecked(type)) {
        const int other = type == 0 ? 1 : 0;
        if (MutingSettingOnceWidget *widget = function(other)) {
            widget->setChecked(true);
            // The replacement is announced before the function that went off. With two protections
            // and only type 0 on, switching it off emits (1, true) and then (0, false), so a
            // listener does not see both off in between.
            emit mutingEnabled(other, true);
        }
    }
    emit mutingEnabled(type, checked);
}

bool MutingSettingWidget::isOtherMutingChecked(int type) const
{
    if (m_protectionCount <= 1)
        return false;
    // Stops at the protection count because hidden editors are held checked. With a count of 2 and
    // four editors, types 2 and 3 would otherwise pass for enabled functions.
    for (int i = 0; i < m_protectionCount; ++i) {
        const MutingSettingOnceWidget *widget = function(i);
        if (i != type && widget && widget->isChecked())
            return true;
    }
    return false;
}

bool MutingSettingWidget::isChecked(const ProtectionType &type) const
{
    const MutingSettingOnceWidget *widget = function(type);
    // The count test is needed for the same reason: with one protection, type 1 reports false
    // although its hidden editor is checked.
    return widget && type < m_protectionCount && widget->isChecked();
}

// Without an editor the result is 0, which a caller cannot tell from a real 0. The three getters
// after this one do the same.
int MutingSettingWidget::inputSequence(const ProtectionType &type) const
{
    const MutingSettingOnceWidget *widget = function(type);
    return widget ? widget->inputSequence() : 0;
}

int MutingSettingWidget::inputInterval(const ProtectionType &type) const
{
    const MutingSettingOnceWidget *widget = function(type);
    return widget ? widget->inputInterval() : 0;
}

int MutingSettingWidget::mutingPeriod(const ProtectionType &type) const
{
    const MutingSettingOnceWidget *widget = function(type);
    return widget ? widget->mutingPeriod() : 0;
}

int MutingSettingWidget::overridePeriod(const ProtectionType &type) const
{
    const MutingSettingOnceWidget *widget = function(type);
    return widget ? widget->overridePeriod() : 0;
}

bool MutingSettingWidget::isHWInputChecked(const ProtectionType &type) const
{
    const MutingSettingOnceWidget *widget = function(type);
    return widget && widget->isHWInputChecked();
}

// For type 0 this lasts only until applyProtectionCount runs again and sets it from the count.
void MutingSettingWidget::setCheckable(const ProtectionType &type, bool value)
{
    if (MutingSettingOnceWidget *widget = function(type))
        widget->setCheckable(value);
}

void MutingSettingWidget::setHWInputCheck(const ProtectionType &type, bool checked)
{
    if (MutingSettingOnceWidget *widget = function(type))
        widget->setHWInputCheck(checked);
}

// Leaves the editors beyond the protection count alone, so they keep the checked state
// applyProtectionCount gave them.
void MutingSettingWidget::setChecked(bool checked)
{
    for (int i = 0; i < m_protectionCount; ++i) {
        if (MutingSettingOnceWidget *widget = function(i))
            widget->setChecked(checked);
    }
}

void MutingSettingWidget::setChecked(const ProtectionType &type, bool checked)
{
    if (MutingSettingOnceWidget *widget = function(type))
        widget->setChecked(checked);
}

// A value for a type without an editor is dropped, not kept for later, so the definition has to be
// applied before settings are filled in. This holds for the other setters by type too.
void MutingSettingWidget::setInputSequence(const ProtectionType &type, int index)
{
    if (MutingSettingOnceWidget *widget = function(type))
        widget->setInputSequence(index);
}

void MutingSettingWidget::setInputInterval(const ProtectionType &type, int index)
{
    if (MutingSettingOnceWidget *widget = function(type))
        widget->setInputInterval(index);
}

void MutingSettingWidget::setMutingPeriod(const ProtectionType &type, int index)
{
    if (MutingSettingOnceWidget *widget = function(type))
        widget->setMutingPeriod(index);
}

void MutingSettingWidget::setOverridePeriod(const ProtectionType &type, int index)
{
    if (MutingSettingOnceWidget *widget = function(type))
        widget->setOverridePeriod(index);
}

void MutingSettingWidget::setProtectionCount(int count)
{
    // More than a shortcut: applying the same count again would check all shown editors and lose
    // the functions the user switched off.
    if (count == m_protectionCount)
        return;
    // Stored even when no editors exist yet; applyDefinition applies it once they do.
    m_protectionCount = count;
    applyProtectionCount();
}
