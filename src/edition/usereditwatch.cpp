#include "edition/usereditwatch.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QRadioButton>
#include <QTimer>

namespace UserEditWatchRules {
// The widgets whose value is a setting. Push and tool buttons that stay down are steps, pages
// and views, never a value.
bool isEditor(const QWidget *widget)
{
    if (qobject_cast<const QGroupBox *>(widget))
        return static_cast<const QGroupBox *>(widget)->isCheckable();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QCheckBox *>(widget)
        || qobject_cast<const QRadioButton *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget);
}

// The editor's value: the entry chosen for a combo box (two entries may read alike), else its
// user property.
// The signal with which the editor announces a new value.
QMetaMethod changeSignalOf(const QWidget *editor)
{
    if (qobject_cast<const QComboBox *>(editor))
        return QMetaMethod::fromSignal(qOverload<int>(&QComboBox::currentIndexChanged));
    const QMetaProperty property = editor->metaObject()->userProperty();
    return property.isValid() ? property.notifySignal() : QMetaMethod();
}

QVariant valueOf(const QWidget *editor)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(editor))
        return combo->currentIndex();
    const QMetaProperty property = editor->metaObject()->userProperty();
    return property.isValid() ? property.read(editor) : QVariant();
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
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
    // A combo box's list is a window of its own: the input is followed from the application.
    if (m_roots.isEmpty())
        qApp->installEventFilter(this);
    m_roots.append(root);
}

QWidget *UserEditWatch::editorOf(QObject *target) const
{
    QWidget *editor = nullptr;
    for (QObject *object = target; object; object = object->parent()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!editor && widget && UserEditWatchRules::isEditor(widget))
            editor = widget;
        if (widget && m_roots.contains(widget))
            return editor;
    }
    return nullptr;
}

bool UserEditWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (!UserEditWatchRules::isUserInput(event->type()) || !watched->isWidgetType())
        return false;
    QWidget *editor = editorOf(watched);
    if (!editor || !editor->isEnabled())
        return false;
    // Compared as the editor announces a change, and once the input has been handled,
    // whatever it led to.
    if (m_pending.isEmpty())
        QTimer::singleShot(0, this, &UserEditWatch::comparePending);
    m_pending.append({ editor, UserEditWatchRules::valueOf(editor) });
    const QMetaMethod changed = UserEditWatchRules::changeSignalOf(editor);
    if (changed.isValid())
        connect(editor, changed, this,
                metaObject()->method(metaObject()->indexOfSlot("editorChanged()")),
                Qt::UniqueConnection);
    return false;
}

void UserEditWatch::editorChanged()
{
    for (int pending = 0; pending < m_pending.size(); ++pending) {
        if (m_pending.at(pending).first == sender() && tellIfChanged(pending))
            return;
    }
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
    emit userEdited();
    return true;
}

void UserEditWatch::comparePending()
{
    for (int pending = 0; pending < m_pending.size(); ++pending)
        tellIfChanged(pending);
    m_pending.clear();
}
