#ifndef CATALOGUESELECTORWIDGET_H
#define CATALOGUESELECTORWIDGET_H

#include <QJsonObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class WidgetManager;

// A chooser built from one catalogue list description ("widget_type", the list, its default)
// through a widget manager. Until its first valid description it has no manager: it then
// answers -1 and an empty text, and every change does nothing.
class CatalogueSelectorWidget : public QWidget
{
    Q_OBJECT
public:
    WidgetManager *manager() const;

protected:
    CatalogueSelectorWidget(const QString &listKey, const QString &defaultKey, QWidget *parent);

    // The manager is made by the first description holding the three keys and filled again
    // by every later one; a description lacking one of them changes nothing.
    void setDescription(const QJsonObject &description);
    int selectedValue() const;
    QString selectedText() const;
    void select(int value);
    // Called with each value the manager announces.
    virtual void announce(int value) = 0;

    void changeEvent(QEvent *event) override;

private:
    const QString m_listKey;
    const QString m_defaultKey;
    QPointer<WidgetManager> m_manager;
};

#endif // CATALOGUESELECTORWIDGET_H
