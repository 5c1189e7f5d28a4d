#ifndef PAGEFIELD_H
#define PAGEFIELD_H

#include <functional>
#include <type_traits>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class WidgetManager;
namespace SafetyData {
class SafetySensorSettings;
}

// One field of a setting page: where its value lives in a configuration, the editor that shows
// it, the range the editor accepts, the default a hidden row holds, and the catalogue item that
// shows or hides it. A page declares its fields once in a PageFieldTable; loading, collecting,
// the changed state, reset and the checks walk that table.
struct PageField
{
    using Settings = SafetyData::SafetySensorSettings;

    // The configuration side: the field's value and how a value is stored.
    struct Source
    {
        std::function<QVariant(const Settings &)> read;
        std::function<void(Settings &, const QVariant &)> write; // null: the field is shown only
    };
    // The editor side: what the editor shows and how a value is put into it.
    struct Editor
    {
        using Limit = std::function<void(const QVariant &minimum, const QVariant &maximum)>;
        Editor() = default;
        Editor(std::function<QVariant()> shownValue,
               std::function<void(const QVariant &)> showValue, Limit limitRange = nullptr)
            : shown(std::move(shownValue)), show(std::move(showValue)), limit(std::move(limitRange))
        { }

        std::function<QVariant()> shown;
        std::function<void(const QVariant &)> show;
        // Bounds the editor to a range; null: the editor takes no range.
        Limit limit;
    };
    // The values the field accepts; an invalid bound leaves that side open.
    struct Range
    {
        QVariant minimum;
        QVariant maximum;
        bool isSet() const { return minimum.isValid() || maximum.isValid(); }
    };

    PageField() = default;
    PageField(const QString &fieldName, QWidget *editorWidget, Source fieldSource,
              Editor fieldEditor)
        : name(fieldName),
          widget(editorWidget),
          source(std::move(fieldSource)),
          editor(std::move(fieldEditor))
    { }

    QString name; // the editor's object name
    QPointer<QWidget> widget; // the editor; null for a control the catalogue builds later
    Source source;
    Editor editor;
    Range range;
    // What a row that its catalogue item hides holds and saves; invalid: it keeps its value.
    QVariant defaultValue;
    // The boolean of the page's definition that shows the row; empty: the row is always shown.
    QString catalogueItem;
    bool shownWithoutItem = false; // the row's state when the definition lacks the item
    QPointer<QWidget> row; // shown and hidden with the catalogue item
    // A check of what the editor shows; an empty text passes.
    std::function<QString(const QVariant &)> check;

    // Whether a value lies within the range (numbers compared as numbers).
    bool inRange(const QVariant &value) const;
};

namespace PageFields {

// A value of the setting type a setter takes, from a variant.
template<class T> T fromVariant(const QVariant &value)
{
    using Plain = std::decay_t<T>;
    if constexpr (std::is_enum_v<Plain>)
        return static_cast<Plain>(value.toInt());
    else if constexpr (std::is_same_v<Plain, bool>)
        return value.toBool();
    else if constexpr (std::is_integral_v<Plain>)
        return static_cast<Plain>(value.toLongLong());
    else
        return value.value<Plain>();
}

template<class R> QVariant toVariant(const R &value)
{
    if constexpr (std::is_enum_v<R>)
        return QVariant(int(value));
    else
        return QVariant::fromValue(value);
}

// A property of one setting group of the configuration: group accessor, getter, setter.
template<class G, class R, class A>
PageField::Source setting(G *(PageField::Settings::*group)() const, R (G::*get)() const,
                          void (G::*set)(A))
{
    return { [group, get](const PageField::Settings &s) {
                return toVariant<std::decay_t<R>>(((s.*group)()->*get)());
            },
             [group, set](PageField::Settings &s, const QVariant &v) {
                 ((s.*group)()->*set)(fromVariant<A>(v));
             } };
}

// A property shown but never written back.
template<class G, class R>
PageField::Source shownSetting(G *(PageField::Settings::*group)() const, R (G::*get)() const)
{
    return { [group, get](const PageField::Settings &s) {
                return toVariant<std::decay_t<R>>(((s.*group)()->*get)());
            },
             nullptr };
}

// Editors.
PageField::Editor lineEdit(QLineEdit *edit);
// A text that must not stay empty: an empty edit collects as emptyText.
PageField::Editor lineEditOr(QLineEdit *edit, const QString &emptyText);
PageField::Editor label(QLabel *label);
// Takes the field's range as the box's minimum and maximum.
PageField::Editor spinBox(QSpinBox *box);
PageField::Editor checkBox(QAbstractButton *box);
PageField::Editor comboIndex(QComboBox *box);
// A catalogue-built control that may not exist yet: the manager is read through the pointer
// each time; without a manager it shows nothing and collects absent.
PageField::Editor manager(const QPointer<WidgetManager> *control, const QVariant &absent);

} // namespace PageFields

#endif // PAGEFIELD_H
