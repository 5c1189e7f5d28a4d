#ifndef PINASSIGN_VN_H
#define PINASSIGN_VN_H

#include "abstractpinaassignmodel.h"

#include <QHash>
#include <QMap>
#include <QVector>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

// The wire table of the hard-wired cable: a colour swatch and the signal of each of the 18
// wires. Within one rebuild the first rule that writes a wire wins, so the order of the rules
// is their priority.
class PinAssign_VN : public AbstractPinAassignModel
{
    Q_OBJECT
public:
    PinAssign_VN(QTableWidget *table, QObject *parent);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;
    virtual void createTable();
    virtual void updateEncoderRows(SafetyData::SafetySensorSettings *settings);
    virtual void updateInputRows(SafetyData::SafetySensorSettings *settings);

    QString signalText(const QString &key) const;
    QString colorPath(const QString &colour) const;
    static QLabel *createColorLabel(const QString &picturePath);

protected:
    void initHeader();
    void setRowText(int row, const QString &text);
    void setSignal(int row, const char *key) { setRowText(row, signalText(QLatin1String(key))); }
    bool isAssigned(int row) const { return m_assigned.value(row); }
    // Writes the pair's input wire and its inverted wire (pair 0 = A … 4 = E), or "NC" to both.
    void setPair(int pair, bool used, const QString &invertedText);
    void setPairsNotConnected(std::initializer_list<int> rows);

    void updateEdmRows(SafetyData::SafetySensorSettings *settings);
    void updateMasterSlaveRows(SafetyData::SafetySensorSettings *settings);
    void updateOutputRows(SafetyData::SafetySensorSettings *settings);
    void updateMutingRows(SafetyData::SafetySensorSettings *settings);
    void updateInterlockRows(SafetyData::SafetySensorSettings *settings);
    void updateAuxiliaryOutputRows(SafetyData::SafetySensorSettings *settings);

private:
    static QString invertedText(int pair);

    QTableWidget *m_table;
    QHash<QString, QString> m_colorPaths;
    QHash<QString, QString> m_signalTexts;
    QMap<int, QTableWidgetItem *> m_rowItems;
    QVector<bool> m_assigned;
};

#endif // PINASSIGN_VN_H
