/*
 * Turns the widgets below a root into a list of text lines, so that two pages can be checked with
 * one list comparison. Each line starts with the widget's class, object name and state; every cast
 * that matches then appends its own part, so the checks are separate ifs rather than a chain.
 * Geometry and fonts do not enter the text.
 */
#ifndef WIDGETFACE_H
#define WIDGETFACE_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

// What a page shows, as text: each widget under root in the order they were made, whether it
// shows (as far as root goes) and is enabled, and what it holds. Two pages that show the same
// have the same face; a failed comparison prints where they differ.
inline QStringList widgetFace(const QWidget *root)
{
    QStringList face;
    const auto widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // A visible, enabled QLabel named title with the text Hi ends up as "QLabel title ve Hi".
        // isVisibleTo(root) does not ask whether root itself is shown, so a page can be read
        // without showing it.
        QString line
            = QStringLiteral("%1 %2 %3%4")
                  .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                  .arg(widget->isVisibleTo(root) ? 'v' : '-')
                  .arg(widget->isEnabled() ? 'e' : '-');
        if (auto *label = qobject_cast<const QLabel *>(widget))
            line += QLatin1Char(' ') + label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            line += QStringLiteral(" %1 %2").arg(button->text()).arg(button->isChecked());
        if (auto *group = qobject_cast<const QGroupBox *>(widget))
            line += QStringLiteral(" %1 %2").arg(group->title()).arg(group->isChecked());
        if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            line += QLatin1Char(' ') + edit->text();
        if (auto *spin = qobject_cast<const QSpinBox *>(widget))
            line += QStringLiteral(" %1 [%2, %3]")
                        .arg(spin->value())
                        .arg(spin->minimum())
                        .arg(spin->maximum());
        if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            // With items A and B and the second one chosen this adds " 1 (A|B)"; an empty combo
            // box has index -1 and adds " -1 ()".
            line += QStringLiteral(" %1 (%2)").arg(combo->currentIndex()).arg(items.join('|'));
        }
        if (auto *tabs = qobject_cast<const QTabWidget *>(widget))
            line += QStringLiteral(" tab %1").arg(tabs->currentIndex());
        if (auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            const QAbstractItemModel *model = view->model();
            // A view without a model adds nothing. Only top-level rows are read, so child rows of
            // a tree leave no trace.
            for (int row = 0; model && row < model->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < model->columnCount(); ++column)
                    cells << model->index(row, column).data().toString();
                line += QStringLiteral(" [%1]").arg(cells.join('|'));
            }
        }
        face << line;
    }
    return face;
}

#endif // WIDGETFACE_H
