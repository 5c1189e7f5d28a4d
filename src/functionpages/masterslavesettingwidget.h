#ifndef MASTERSLAVESETTINGWIDGET_H
#define MASTERSLAVESETTINGWIDGET_H

#include <QJsonObject>
#include <QWidget>

class PluginsManager;
class QCheckBox;
class QGroupBox;
class QLabel;
class WidgetManager;

// How the sensor takes part in a master/slave group: its role, the master's slave count, a
// slave's own OSSD outputs and OSSD transmission, and the compatibility mode. Every change of
// role, OSSD use or compatibility mode is passed on to the catalogue the page was given, which
// picks its response-time tables by them.
class MasterSlaveSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MasterSlaveSettingWidget(QWidget *parent = nullptr);

    // The catalogue told of every change; none by default.
    void setCatalogue(PluginsManager *catalogue) { m_catalogue = catalogue; }

    int currentDevice() const;
    void setCurrentDevice(int value);
    int slaveCount() const;
    void setSlaveCount(int value);
    bool isUseOssdOutputs() const;
    void setUseOssdOutputs(bool value);
    bool isSendSlaveOssdChecked() const;
    void setSendSlaveOssdChecked(bool value);
    bool isVNCompatibleModeChecked() const;
    void setVNCompatibleModeChecked(bool value);
    void setVNCompatibleModeEnabled(bool value);
    // Takes the catalogue's "master_slave" object.
    void applySettingsModel(const QJsonObject &json);

    // The fixed, untranslated text of the warning row.
    static QString warningPlaceholderText();

signals:
    void languageChanged(QString language);
    void actualCurrentDeviceChanged(int value);
    void actualSlaveCountChanged(int value);
    void actualUseOssdOutputChanged(bool value);
    void actualTransmitSlaveOSSDChanged(bool value);
    void actualVNCompatibleModeChanged(bool value);

public slots:
    void setLanguage(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum Editor { CurrentDevice, SlaveCount, UseOssdOutputs, EditorCount };

    void retranslate();
    WidgetManager *buildEditor(Editor editor, const QJsonObject &definition);
    void applyCurrentDeviceDefinition(const QJsonObject &definition);
    void applySlaveCountDefinition(const QJsonObject &definition);
    void onCurrentDeviceChanged(const QVariant &value);
    void useOssdOutputsChanged(const QVariant &value);
    void updateSendSlaveOssdEnabled();

    QGroupBox *m_group = nullptr;
    QWidget *m_rows[EditorCount] = {};
    QLabel *m_currentDeviceLabel = nullptr;
    QLabel *m_slaveCountLabel = nullptr;
    QWidget *m_sendSlaveOssdWidget = nullptr;
    QCheckBox *m_sendSlaveOssd = nullptr;
    QWidget *m_warningWidget = nullptr;
    QLabel *m_warningLabel = nullptr;
    QWidget *m_compatibleModeWidget = nullptr;
    QCheckBox *m_compatibleMode = nullptr;
    QLabel *m_transmitWarning = nullptr;
    WidgetManager *m_editors[EditorCount] = {};
    QJsonObject m_definition;
    PluginsManager *m_catalogue = nullptr;
};

#endif // MASTERSLAVESETTINGWIDGET_H
