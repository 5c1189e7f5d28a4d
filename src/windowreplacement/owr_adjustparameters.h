#ifndef OWR_ADJUSTPARAMETERS_H
#define OWR_ADJUSTPARAMETERS_H

#include "link/sharpgeneraldata.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

// What one window replacement run knows of the connected sensor and what a step leaves for a
// later one. One object for the whole program.
class OWR_AdjustParameters : public QObject
{
    Q_OBJECT
public:
    // The window replacement's own product numbering, apart from the model code of the rest of
    // the program; it keys the product commands and the substrate checks.
    enum ProductType { VN = 0, VNQ = 1, RTV = 2, RTVQ = 3, NotSupported = 5 };
    Q_ENUM(ProductType)

    static OWR_AdjustParameters *instance();

    void initialize();
    // The values of a device-information answer; names not given keep their values.
    void setInformation(const QVector<SharpGeneralData> &infos);
    // Whole-name comparison, case-insensitive; NotSupported for any other name.
    static int productTypeOf(const QString &productName);

    int productType() const { return m_productType; }
    QString serialNumber() const { return m_serialNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString fpgaVersion() const { return m_fpgaVersion; }
    int deviceState() const { return m_deviceState; }
    QString cpuContamiVersion() const { return m_cpuContamiVersion; }
    QString fpgaContamiVersion() const { return m_fpgaContamiVersion; }
    bool contamiIncompleteFlag() const { return m_contamiIncompleteFlag; }
    int tableEntryCount() const { return m_tableEntryCount; }
    bool isMSSettingSupported() const { return m_msSettingSupported; }
    bool hasRecoveryTable() const { return m_recoveryPending; }
    QVector<int> recoveryTable() const { return m_recoveryTable; }
    int recoveryRebootType() const { return m_recoveryRebootType; }
    // The contamination thresholds as the preparation found them; -1 until read. A return
    // before any substrate is known puts these back.
    int readLowThreshold() const { return m_readLowThreshold; }
    int readHighThreshold() const { return m_readHighThreshold; }
    void setReadLowThreshold(int value) { m_readLowThreshold = value; }
    void setReadHighThreshold(int value) { m_readHighThreshold = value; }

    // Fewer than four bytes change nothing.
    void setContamiVersion(const QByteArray &data);
    void setContamiIncompleteFlag(bool flag) { m_contamiIncompleteFlag = flag; }
    void setTableEntryCount(int count) { m_tableEntryCount = count; }
    void setMSSettingSupported(bool supported) { m_msSettingSupported = supported; }
    void setRecoveryTable(const QVector<int> &table, int rebootType);
    void clearRecoveryTable();

private:
    explicit OWR_AdjustParameters(QObject *parent = nullptr);

    int m_productType = NotSupported;
    QString m_serialNumber;
    QString m_firmwareVersion;
    QString m_fpgaVersion;
    bool m_contamiIncompleteFlag = false;
    int m_tableEntryCount = 0;
    bool m_msSettingSupported = false;
    int m_deviceState = 0;
    bool m_recoveryPending = false;
    QVector<int> m_recoveryTable;
    int m_recoveryRebootType = 0;
    QString m_cpuContamiVersion;
    QString m_fpgaContamiVersion;
    int m_readLowThreshold = -1;
    int m_readHighThreshold = -1;
};

#endif // OWR_ADJUSTPARAMETERS_H
