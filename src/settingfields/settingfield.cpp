/*
 * Joins a title, an editor, an optional explanation and two buttons into a row, and passes values
 * between its callers and the widget manager that holds them. A local or remote change in the
 * manager first recomputes the dirty state, which sets the row's background and the Reset button,
 * and is then forwarded to the row's listeners. The constructor stops early when the factory
 * returns no manager, so the methods that pass values on test the pointer first.
 */
#include "settingfield.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "platform/resourceicon.h"
#include "settings/jsondescriptionvalues.h"
#include "settingvalueequal.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QToolButton>

// The buttons' pictures live in a static library: registered when the first row asks.
static void initSettingFieldResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function has to stay at global
    // scope. The static local makes the registration run once, however many rows are built.
    static const bool registered = [] {
        Q_INIT_RESOURCE(settingfield);
        return true;
    }();
    Q_UNUSED(registered)
}

SettingField::SettingField(QWidget *parent, const QJsonObject &description,
                           ParameterProvider *provider)
    : QWidget(parent)
{
    initSettingFieldResources();
    // Both buttons are made and hidden before the manager is requested. A row that returns early
    // below then shows neither, while the methods that use the buttons still find valid pointers.
    m_resetButton = makeToolButton("reset_button", QStringLiteral(":/SettingFieldWidget/back"));
    m_defaultButton
        = makeToolButton("default_button", QStringLiteral(":/SettingFieldWidget/default"));
    m_resetButton->hide();
    m_defaultButton->hide();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(5);

    m_titleLabel = new QLabel(
        localizedJsonString(description, QStringLiteral("title"), QStringLiteral("en")), this);
    m_titleLabel->setObjectName(QStringLiteral("title_label"));
    // The text starts in English and changes with the first languageChanged(). The lambda keeps
    // its own copy of the description, since the row stores none.
    connect(this, &SettingField::languageChanged, m_titleLabel,
            [this, description](QString language) {
                m_titleLabel->setText(
                    localizedJsonString(description, QStringLiteral("title"), language));
            });
    row->addWidget(m_titleLabel, 0);

    // The type is lower-cased first, so the factory sees "CheckBox" and "checkbox" as the same
    // name.
    m_manager = createWidgetManager(
        description.value(QStringLiteral("widget_type")).toString().toLower(), this, provider);
    if (!m_manager)
        return;

    // Slots run in the order of connection. With updateDirtyState() connected first, listeners of
    // the forwarded signals find the colour and the Reset button already up to date.
    connect(m_manager, &WidgetManager::localValueChanged, this, &SettingField::updateDirtyState);
    connect(m_manager, &WidgetManager::remoteValueChanged, this, &SettingField::updateDirtyState);
    connect(m_manager, &WidgetManager::localValueChanged, this, &SettingField::localValueChanged);
    connect(m_manager, &WidgetManager::remoteValueChanged, this, &SettingField::remoteValueChanged);

    if (QWidget *editor = m_manager->widget()) {
        row->addWidget(editor, 1);
        m_titleLabel->setBuddy(editor);
        editor->installEventFilter(this);
    }

    if (description.contains(QStringLiteral("explanation"))) {
        m_explanationLabel = new QLabel(
            localizedJsonString(description, QStringLiteral("explanation"), QStringLiteral("en")),
            this);
        m_explanationLabel->setObjectName(QStringLiteral("explanation_label"));
        connect(this, &SettingField::languageChanged, m_explanationLabel,
                [this, description](QString language) {
                    m_explanationLabel->setText(
                        localizedJsonString(description, QStringLiteral("explanation"), language));
                });
        row->addWidget(m_explanationLabel, 0);
    }

    // Without the key the visibility is left alone; a value that is not a boolean hides the row.
    if (description.contains(QStringLiteral("visible")))
        setVisible(description.value(QStringLiteral("visible")).toBool(false));

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    row->addLayout(buttons, 0);
    buttons->addWidget(m_resetButton);
    buttons->addWidget(m_defaultButton);
    m_resetButton->show();
    m_defaultButton->show();
    retranslateButtons();
    connect(this, &SettingField::languageChanged, this, &SettingField::retranslateButtons);
    connect(m_resetButton, &QToolButton::clicked, m_manager, &WidgetManager::reset);
    connect(m_defaultButton, &QToolButton::clicked, m_manager, &WidgetManager::setDefault);
    // Default is offered only while it would change something: with a default of 5, a local value
    // of 5 disables the button and 7 enables it.
    connect(m_manager, &WidgetManager::localValueChanged, m_defaultButton, [this](QVariant value) {
        m_defaultButton->setEnabled(!sameSettingValue(value, m_manager->defaultValue()));
    });

    // The row's colour is its own background: its editor, buttons and texts keep the window
    // colour they have now (a combo box draws its frame from it, and had none while the row
    // was transparent).
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Setting the brush to its present value still has an effect: it marks the role as the
        // child's own, so a later palette change of the row no longer passes down to it.
        QPalette own = child->palette();
        own.setBrush(QPalette::Window, own.brush(QPalette::Window));
        child->setPalette(own);
    }
    // Comes last, so that a value change announced during this call already reaches the slots
    // connected above.
    m_manager->initializeFromDescription(description);
}

QToolButton *SettingField::makeToolButton(const char *objectName, const QString &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(resourceIcon(icon));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    return button;
}

void SettingField::retranslateButtons()
{
    m_resetButton->setToolTip(tr("Reset"));
    m_defaultButton->setToolTip(tr("Default"));
}

bool SettingField::hasManager() const
{
    return !m_manager.isNull();
}

WidgetManager *SettingField::manager() const
{
    return m_manager;
}

QVariant SettingField::localValue() const
{
    // Without a manager the result is the integer 0, not an invalid QVariant, so callers that must
    // tell the two apart need hasManager().
    return m_manager ? m_manager->localValue() : QVariant(0);
}

QColor SettingField::backgroundColor() const
{
    // The palette is the only store of the colour. The dirty state, the property and the highlight
    // animation therefore all work on the same value.
    return palette().color(QPalette::Window);
}

void SettingField::updateDirtyState()
{
    const bool dirty = m_manager && m_manager->isDirty();
    const QColor target = dirty ? m_dirtyColor : QColor(Qt::transparent);
    // A new row still reports the window colour it inherited, so the first pass of a row that is
    // not dirty sets it to transparent.
    if (backgroundColor() != target)
        setBackgroundColor(target);
    m_resetButton->setEnabled(dirty);
}

void SettingField::setDirtyColor(QColor dirtyColor)
{
    if (dirtyColor == m_dirtyColor)
        return;
    // Only stores and announces the colour; updateDirtyState() picks it up when a value next
    // changes.
    m_dirtyColor = dirtyColor;
    emit dirtyColorChanged(dirtyColor);
}

void SettingField::setBackgroundColor(QColor color)
{
    if (backgroundColor() == color)
        return;
    QPalette changed = palette();
    changed.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    // Fully transparent black, which is what Qt::transparent means, stands for no background:
    // filling is switched off and the parent shows through. Any other colour, even one with zero
    // alpha, leaves filling on.
    setAutoFillBackground(color != QColor(Qt::transparent));
    setPalette(changed);
    emit backgroundColorChanged(color);
}

void SettingField::reset()
{
    if (m_manager)
        m_manager->setLocalValue(m_manager->remoteValue());
}

void SettingField::clean()
{
    if (m_manager)
        m_manager->clean();
}

void SettingField::setRemoteValue(QVariant localValue)
{
    if (m_manager)
        m_manager->setRemoteValue(localValue);
}

void SettingField::setLocalValue(QVariant localValue)
{
    if (m_manager)
        m_manager->setLocalValue(localValue);
}

void SettingField::reInitialize()
{
    if (m_manager)
        m_manager->reInitialize();
}

void SettingField::setLanguage(QString language)
{
    emit languageChanged(language);
    if (m_manager)
        m_manager->setLanguage(language);
}

// Fades to the colour and back again, with `duration` milliseconds each way, so 300 takes 600 in
// all. The row returns to the colour it had at the call, and the group deletes itself with both
// animations when it stops.
void SettingField::highlight(QColor color, int duration)
{
    const QColor before = backgroundColor();
    auto *flash = new QSequentialAnimationGroup(this);
    auto *towards = new QPropertyAnimation(this, "backgroundColor", flash);
    towards->setStartValue(before);
    towards->setEndValue(color);
    towards->setDuration(duration);
    auto *back = new QPropertyAnimation(this, "backgroundColor", flash);
    back->setStartValue(color);
    back->setEndValue(before);
    back->setDuration(duration);
    flash->addAnimation(towards);
    flash->addAnimation(back);
    flash->start(QAbstractAnimation::DeleteWhenStopped);
}

void SettingField::hideResetButton()
{
    m_resetButton->hide();
}

void SettingField::showResetButton()
{
    m_resetButton->show();
}

void SettingField::setResetButtonVisible(bool state)
{
    m_resetButton->setVisible(state);
}

void SettingField::setDefaultButtonVisible(bool state)
{
    m_defaultButton->setVisible(state);
}

void SettingField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setLanguage(currentLanguageCode());
}

// The editors never take the mouse wheel: it goes on to the page, which scrolls.
bool SettingField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        // Both steps are needed: returning true keeps the event from the editor, and the ignored
        // state makes Qt offer the wheel event to the parent widget.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
