#ifndef LANGUAGELEFTOVERS_H
#define LANGUAGELEFTOVERS_H

#include "tscatalogue.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBox>
#include <QWidget>

// Finds the English texts a widget tree still shows although the interface speaks another
// language: every text the language's catalogue translates into something else, where the
// user sees it (labels, buttons, group and window titles, tabs, tool box pages, combo box
// items, the headers and first rows of item views, placeholders).
class LanguageLeftovers
{
public:
    bool load(const QString &tsPath, QString *error)
    {
        TsCatalogue catalogue;
        if (!catalogue.load(tsPath, error))
            return false;
        QSet<QString> translations;
        for (const TsCatalogue::Message &message : catalogue.messages()) {
            for (const QString &translation : message.translations)
                translations.insert(translation);
        }
        for (const TsCatalogue::Message &message : catalogue.messages()) {
            const QString source = message.source.trimmed();
            if (message.unfinished || message.translations.value(0).isEmpty()
                || message.translations.contains(message.source) || translations.contains(source))
                continue;
            // Short texts are units and letters, the same in most languages.
            if (source.size() > 2)
                m_english.insert(source);
        }
        return true;
    }

    // A text that is data where it is shown (a stored value), though the catalogue also
    // translates it as an interface text.
    void allow(const QString &text) { m_english.remove(text); }

    // "object name: text" for every English text shown in root or its visible children.
    QStringList in(const QWidget *root) const
    {
        QStringList found;
        QList<const QWidget *> widgets { root };
        for (const QWidget *child : root->findChildren<QWidget *>())
            widgets.append(child);
        for (const QWidget *widget : qAsConst(widgets)) {
            if (widget != root && !widget->isVisibleTo(root))
                continue;
            for (const QString &text : shownTexts(widget)) {
                if (m_english.contains(text))
                    found << whereIs(widget) + QStringLiteral(": ") + text;
            }
        }
        found.removeDuplicates();
        return found;
    }

private:
    static QString whereIs(const QWidget *widget)
    {
        QStringList names;
        for (const QObject *o = widget; o; o = o->parent()) {
            if (!o->objectName().isEmpty())
                names.prepend(o->objectName());
            if (names.size() == 3)
                break;
        }
        return names.isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                               : names.join(QLatin1Char('/'));
    }

    static QString plain(QString text)
    {
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        return text.remove(QLatin1Char('&')).trimmed();
    }

    static QStringList modelTexts(const QAbstractItemView *view)
    {
        QStringList texts;
        const QAbstractItemModel *model = view->model();
        if (!model)
            return texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->headerData(row, Qt::Vertical).toString();
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->index(row, column).data().toString();
        }
        return texts;
    }

    static QStringList shownTexts(const QWidget *widget)
    {
        QStringList texts;
        if (widget->isWindow() || qobject_cast<const QDockWidget *>(widget))
            texts << widget->windowTitle();
        if (auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *box = qobject_cast<const QGroupBox *>(widget))
            texts << box->title();
        else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            texts << edit->placeholderText();
        else if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (auto *toolBox = qobject_cast<const QToolBox *>(widget)) {
            for (int i = 0; i < toolBox->count(); ++i)
                texts << toolBox->itemText(i);
        } else if (auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            texts << modelTexts(view);
        }
        QStringList shown;
        for (const QString &text : qAsConst(texts)) {
            const QString cleaned = plain(text);
            if (!cleaned.isEmpty())
                shown << cleaned;
        }
        return shown;
    }

    QSet<QString> m_english;
};

#endif // LANGUAGELEFTOVERS_H
