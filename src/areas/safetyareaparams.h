#ifndef SAFETYAREAPARAMS_H
#define SAFETYAREAPARAMS_H

#include <QObject>
#include <QString>

// The few values of an area that belong to no zone: its comment and scan skip count (the
// delays are kept for callers that read them; the area itself uses its own).
class SafetyAreaParams : public QObject
{
    Q_OBJECT
public:
    explicit SafetyAreaParams(QObject *parent = nullptr);

    QString comment() const { return m_comment; }
    int onDelay() const { return m_onDelay; }
    int offDelay() const { return m_offDelay; }
    int scanSkipCount() const { return m_scanSkipCount; }

public Q_SLOTS:
    void setComment(const QString &comment);
    void setOnDelay(int onDelay);
    void setOffDelay(int offDelay);
    void setScanSkipCount(int count);

Q_SIGNALS:
    void paramsChanged();

private:
    QString m_comment;
    int m_onDelay = 0;
    int m_offDelay = 0;
    int m_scanSkipCount = 0;
};

#endif // SAFETYAREAPARAMS_H
