#ifndef DIAGNOSTICTABLEARGS_H
#define DIAGNOSTICTABLEARGS_H

#include <QList>
#include <QMetaType>
#include <QString>

// One row of a diagnostic lamp or value table: its name, its value text ("1" or "0" for a
// lamp) and, for lamps, the recent samples the graph column draws. A plain value: the panels
// copy whole row vectors into their table models on every scan.
class DiagnosticTableArgs
{
public:
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }
    QString dataTypeText() const { return m_dataTypeText; }
    void setDataTypeText(const QString &text) { m_dataTypeText = text; }
    bool isInput() const { return m_input; }
    QList<qint64> history() const { return m_history; }
    void setHistory(const QList<qint64> &history) { m_history = history; }
    // Appends the sample; with a maximum other than -1 drops the oldest sample once the list
    // is longer than that.
    void appendHistory(qint64 sample, int maximumCount);

    bool operator==(const DiagnosticTableArgs &other) const;
    bool operator!=(const DiagnosticTableArgs &other) const { return !(*this == other); }

private:
    QString m_name;
    bool m_input = false;
    QString m_value;
    QList<qint64> m_history;
    QString m_dataTypeText;
};

Q_DECLARE_METATYPE(DiagnosticTableArgs)

#endif // DIAGNOSTICTABLEARGS_H
