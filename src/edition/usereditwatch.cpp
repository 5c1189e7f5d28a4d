#include "edition/usereditwatch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace UserEditWatchRules {
// How often an action that opened a dialog or a menu looks whether it has been handled.
constexpr int NestedActionCheckMs = 50;

// The widgets whose value is a setting. Push and tool buttons that stay down are steps, pages
// and views, never a value; nor is where a scroll bar stands.
bool isEditor(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    if (qobject_cast<const QGroupBox *>(widget))
        return static_cast<const QGroupBox *>(widget)->isCheckable();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QCheckBox *>(widget)
        || qobject_cast<const QRadioButton *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget);
}

// A button that does something once (paste, fill, default, a page's button); one that stays
// down shows a step, a page or a view.
bool isCommandButton(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && !isEditor(widget) && !button->isCheckable();
}

// The signal with which the editor announces a new value.
QMetaMethod changeSignalOf(const QWidget *editor)
{
    if (qobject_cast<const QComboBox *>(editor))
        return QMetaMethod::fromSignal(qOverload<int>(&QComboBox::currentIndexChanged));
    const QMetaProperty property = editor->metaObject()->userProperty();
    return property.isValid() ? property.notifySignal() : QMetaMethod();
}

// The editor's value: the entry chosen for a combo box (two entries may read alike), else its
// user property.
QVariant valueOf(const QWidget *editor)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(editor))
        return combo->currentIndex();
    const QMetaProperty property = editor->metaObject()->userProperty();
    return property.isValid() ? property.read(editor) : QVariant();
}

// Whether the event is the user's input. A button's own timer ends the animated click that a
// shortcut or a mnemonic starts, or repeats a press the user holds.
bool isUserInput(const QEvent *event, const QObject *target)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    case QEvent::Timer:
        return qobject_cast<const QAbstractButton *>(target) != nullptr;
    default:
        return false;
    }
}

// A combo box's list is part of the combo box: its value is the entry chosen.
bool isInsideComboBox(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *above = widget; above && above != root; above = above->parentWidget()) {
        if (qobject_cast<const QComboBox *>(above))
            return true;
    }
    return false;
}
} // namespace UserEditWatchRules

UserEditWatch::UserEditWatch(QObject *parent) : QObject(parent)
{ }

UserEditWatch::~UserEditWatch()
{
    if (!m_roots.isEmpty())
        qApp->removeEventFilter(this);
}

void UserEditWatch::watch(QWidget *root)
{
    if (!root || m_roots.contains(root))
        return;
    m_roots.removeAll(nullptr);
    // Combo box lists and menus are windows of their own: the input is followed from the
    // application.
    if (m_roots.isEmpty())
        qApp->installEventFilter(this);
    m_roots.append(root);
}

QWidget *UserEditWatch::rootOf(QObject *target) const
{
    for (QObject *object = target; object; object = object->parent()) {
        if (object->isWidgetType() && m_roots.contains(static_cast<QWidget *>(object)))
            return static_cast<QWidget *>(object);
    }
    return nullptr;
}

bool UserEditWatch::eventFilter(QObject *watched, QEvent *event)
{
    using namespace UserEditWatchRules;
    // A window a command opens from the pages (a calculator, a picker) is the pages' own, even
    // without a parent: what the user does in it later counts as well.
    if (event->type() == QEvent::Show && m_command && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow() && !qobject_cast<QMenu *>(watched)
        && !rootOf(watched))
        watch(static_cast<QWidget *>(watched));
    if (!isUserInput(event, watched))
        return false;
    QWidget *root = rootOf(watched);
    if (!root)
        return false;
    // What the input reaches decides, the nearest first: an editor, a command, the tables
    // around either.
    QWidget *editor = nullptr;
    bool command = event->type() == QEvent::ContextMenu;
    bool decided = command;
    QVector<QAbstractItemModel *> models;
    for (QObject *object = watched; object; object = object->parent()) {
        if (auto *action = qobject_cast<QAction *>(object)) {
            if (!decided && action->isEnabled())
                command = !action->isCheckable();
            decided = true;
        }
        if (!object->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(object);
        if (!decided
            && (isEditor(widget) || isCommandButton(widget) || qobject_cast<QMenu *>(widget))) {
            decided = true;
            if (!widget->isEnabled())
                return false;
            if (isEditor(widget))
                editor = widget;
            else
                command = true;
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            models.append(view->model());
        if (widget == root)
            break;
    }
    // A drop that no editor takes changes whatever the widget it reaches holds.
    if (event->type() == QEvent::Drop && !editor)
        command = true;
    if (!command && !editor && models.isEmpty())
        return false;
    beginAction();
    if (command) {
        m_command = true;
        followAll(root);
    }
    if (editor) {
        m_pending.append({ editor, valueOf(editor) });
        followEditor(editor);
    }
    for (QAbstractItemModel *model : qAsConst(models)) {
        if (model && !m_models.contains(model))
            m_models.append(model);
        followModel(model);
    }
    return false;
}

void UserEditWatch::beginAction()
{
    const int level = QThread::currentThread()->loopLevel();
    // Compared as the editors and tables announce a change, and once the input has been
    // handled, whatever it led to.
    if (m_actionLevel < 0)
        QTimer::singleShot(0, this, &UserEditWatch::finishAction);
    m_actionLevel = m_actionLevel < 0 ? level : qMin(m_actionLevel, level);
}

void UserEditWatch::followEditor(QWidget *editor)
{
    const QMetaMethod changed = UserEditWatchRules::changeSignalOf(editor);
    if (changed.isValid())
        connect(editor, changed, this,
                metaObject()->method(metaObject()->indexOfSlot("announced()")),
                Qt::UniqueConnection);
}

void UserEditWatch::followModel(QAbstractItemModel *model)
{
    if (!model)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this, &UserEditWatch::announced,
            Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsInserted, this, &UserEditWatch::announced,
            Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &UserEditWatch::announced,
            Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsMoved, this, &UserEditWatch::announced,
            Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::columnsInserted, this, &UserEditWatch::announced,
            Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &UserEditWatch::announced,
            Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::modelReset, this, &UserEditWatch::announced,
            Qt::UniqueConnection);
}

void UserEditWatch::followAll(QWidget *root)
{
    using namespace UserEditWatchRules;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (isEditor(widget))
            followEditor(widget);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget);
                 view && !isInsideComboBox(view, root))
            followModel(view->model());
    }
}

void UserEditWatch::announced()
{
    if (m_actionLevel < 0)
        return;
    QObject *from = sender();
    if (m_command
        || std::any_of(
            m_models.cbegin(), m_models.cend(),
            [from](const QPointer<QAbstractItemModel> &model) { return model == from; })) {
        tell();
        return;
    }
    for (int pending = 0; pending < m_pending.size(); ++pending) {
        if (m_pending.at(pending).first == from && tellIfChanged(pending))
            return;
    }
}

void UserEditWatch::tell()
{
    emit userEdited();
}

bool UserEditWatch::tellIfChanged(int pending)
{
    auto &editor = m_pending[pending];
    if (!editor.first)
        return false;
    const QVariant now = UserEditWatchRules::valueOf(editor.first);
    if (now == editor.second)
        return false;
    // Told once for this value: the comparison after the input does not tell it again.
    editor.second = now;
    tell();
    return true;
}

void UserEditWatch::finishAction()
{
    // A dialog or a menu the action opened is still up: what the action does after it closes
    // is still the user's.
    if (QThread::currentThread()->loopLevel() > m_actionLevel) {
        QTimer::singleShot(UserEditWatchRules::NestedActionCheckMs, this,
                           &UserEditWatch::finishAction);
        return;
    }
    for (int pending = 0; pending < m_pending.size(); ++pending)
        tellIfChanged(pending);
    m_pending.clear();
    m_models.clear();
    m_command = false;
    m_actionLevel = -1;
}
