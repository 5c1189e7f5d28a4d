#ifndef FILETRANSMITWIDGET_H
#define FILETRANSMITWIDGET_H

#include "protocol/sdcardsettings.h"

#include <QByteArrayList>
#include <QJsonObject>
#include <QPointer>
#include <QScopedPointer>
#include <QWidget>

class AreaTableModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class SafetySensor;
class SerialNumberWidget;
class TransmitContext;
namespace SafetyData {
class SafetySensorSettings;
}

// Without a connected sensor the configuration is written as an SD-card or EtherCAT (FoE)
// settings file for a list of devices: a serial number and password per row, typed, pasted or
// taken from a loaded settings file. The sensor object builds and writes the image.
class FileTransmitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FileTransmitWidget(QWidget *parent = nullptr);
    ~FileTransmitWidget() override;

    void setSensor(SafetySensor *sensor);
    // Shows the context's sensor and file description, now and at every change.
    void follow(const TransmitContext *context);
    // The configuration of the next save; the catalogue's file choice comes with the area
    // model's profile.
    void setTransmitData(SafetyData::SafetySensorSettings *settings, AreaTableModel *areaModel);
    // Overrides the catalogue's "FileTransmitModel" object.
    void setFileTransmitModel(const QJsonObject &model);
    void clearInputs();
    bool isInputComplete() const;
    // One record per row: serial number (plus type: blank-padded to 16) and password.
    QByteArrayList deviceRecords() const;

    int deviceCount() const;
    SerialNumberWidget *serialField(int row) const;
    QLineEdit *passwordField(int row) const;

public Q_SLOTS:
    void setSDCardSerialNumber(SDCardSettings settings);
    void setIPAddressVisible(bool visible);
    void setSerialPlusType(bool isPlusType);
    void setOutputFoeType(bool isFoeType);

Q_SIGNALS:
    void sdCardSaveSucceeded();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void changeDeviceTableItem(int rowCount);
    void updateSaveButtonEnable(QString text);
    void saveOutputFileInfo();
    void pasteFromClipBoard();
    void copyToClipboard();

private:
    void retranslate();
    void applyInputTypes();
    void insertDeviceRow(int row);
    void refreshSaveButton();
    QString filterSerial(const QString &text) const;
    void saveSdCardFile(const QJsonObject &model);
    void saveFoeFile();
    void writeImage(const QString &path, const QString &failureText);

    QPointer<SafetySensor> m_sensor;
    QScopedPointer<SafetyData::SafetySensorSettings> m_ownSettings;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    QPointer<AreaTableModel> m_areaModel;
    QJsonObject m_fileTransmitModel;
    bool m_fileTransmitModelSet = false;
    bool m_plusType = false;
    bool m_foeType = false;

    QPointer<QGroupBox> m_groupBox;
    QPointer<QLabel> m_countLabel;
    QPointer<QLabel> m_devicesLabel;
    QPointer<QLabel> m_noteLabel;
    QPointer<QSpinBox> m_deviceCount;
    QPointer<QToolButton> m_copyButton;
    QPointer<QToolButton> m_pasteButton;
    QPointer<QTableWidget> m_deviceTable;
    QPointer<QLabel> m_note;
    QPointer<QLabel> m_ipLabel;
    QPointer<QCheckBox> m_excludeIp;
    QPointer<QPushButton> m_saveButton;
};

#endif // FILETRANSMITWIDGET_H
