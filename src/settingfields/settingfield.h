#ifndef SETTINGFIELD_H
#define SETTINGFIELD_H

#include <QColor>
#include <QJsonObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class ParameterProvider;
class QLabel;
class QToolButton;
class WidgetManager;

// One row of a setting page, built from a JSON setting description: title, the editor of its
// widget manager, an optional explanation, and Reset (back to the sensor's value) and Default
// buttons. The row takes the dirty colour while its value differs from the sensor's.
class SettingField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor dirtyColor READ dirtyColor WRITE setDirtyColor NOTIFY dirtyColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)

public:
    SettingField(QWidget *parent, const QJsonObject &description, ParameterProvider *provider);

    // False when the description's widget type is none the factory knows: the row then shows
    // its title only and ignores values.
    bool hasManager() const;
    WidgetManager *manager() const;
    QVariant localValue() const;
    QColor dirtyColor() const { return m_dirtyColor; }
    QColor backgroundColor() const;

public slots:
    void setDirtyColor(QColor dirtyColor);
    void setBackgroundColor(QColor color);
    void reset();
    void clean();
    void setRemoteValue(QVariant localValue);
    void setLocalValue(QVariant localValue);
    void setLanguage(QString language);
    void highlight(QColor color, int duration);
    void hideResetButton();
    void showResetButton();
    void setResetButtonVisible(bool state);
    void setDefaultButtonVisible(bool state);
    void reInitialize();

signals:
    void languageChanged(QString language);
    void dirtyColorChanged(QColor dirtyColor);
    void localValueChanged(QVariant localValue);
    void remoteValueChanged(QVariant localValue);
    void backgroundColorChanged(QColor backgroundColor);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *makeToolButton(const char *objectName, const QString &icon);
    void retranslateButtons();
    void updateDirtyState();

    QPointer<WidgetManager> m_manager;
    QColor m_dirtyColor = Qt::yellow;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_explanationLabel;
    QPointer<QToolButton> m_resetButton;
    QPointer<QToolButton> m_defaultButton;
};

#endif // SETTINGFIELD_H
