/*
 * Declares the reference monitoring setting: four observable values with getters, setters and
 * signals, plus static texts. The response time is an enum-typed code with more valid values than
 * enumerators, so code that switches on it must handle the unnamed ones as well.
 */
#ifndef REFERENCEMONITORSETTING_H
#define REFERENCEMONITORSETTING_H

#include <QObject>
#include <QString>

// Reference (boundary) monitoring.
class ReferenceMonitorSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY toleranceChanged)
    Q_PROPERTY(ResponseTimeType responseTime READ responseTime WRITE setResponseTime NOTIFY
                   responseTimeChanged)
    Q_PROPERTY(bool responseTimeVisible READ responseTimeVisible WRITE setResponseTimeVisible NOTIFY
                   responseTimeVisibleChanged)

public:
    // Shared by init() and the constructor's default argument, so both start from the same
    // tolerance.
    enum ReferenceMonitor_Default_Value { INITIAL_REF_MONI_TOLERANCE = 100 };
    // The field also carries the codes 2 to 67: code x 30 + 20 ms.
    enum ResponseTimeType : int { OneSecond = 0, ActiveResponseTime = 1 };
    // Gives the meta-object system the enumerator names; codes 2 to 67 have none. The fixed
    // underlying type int lets the enum hold them all the same.
    Q_ENUM(ResponseTimeType)

    explicit ReferenceMonitorSetting(QObject *parent = nullptr, bool enabled = false,
                                     int tolerance = INITIAL_REF_MONI_TOLERANCE,
                                     ResponseTimeType responseTime = OneSecond,
                                     bool responseTimeVisible = false);

    bool enabled() const { return m_enabled; }
    int tolerance() const { return m_tolerance; }
    // May return a value without an enumerator, such as 2 for 80 ms. It converts implicitly to the
    // int that responseTimeText() takes.
    ResponseTimeType responseTime() const { return m_responseTime; }
    bool responseTimeVisible() const { return m_responseTimeVisible; }

    // Code 1 is worded per model.
    static QString responseTimeText(int code, int model);
    // Contains a line break, so the place that shows it needs room for more than one line.
    static QString applicationNoteText();

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();
    static QString toleranceLabel();
    static QString responseTimeLabel();

    // Copies the values only: parent, name and connections stay; emits nothing.
    ReferenceMonitorSetting &operator=(const ReferenceMonitorSetting &other);

signals:
    void enabledChanged(bool enabled);
    void toleranceChanged(int tolerance);
    void responseTimeChanged(ResponseTimeType responseTime);
    void responseTimeVisibleChanged(bool responseTimeVisible);

public slots:
    // Emits no signals, unlike the setters below.
    void init();
    void setEnabled(bool enabled);
    void setTolerance(int tolerance);
    // An int code such as 2 needs a static_cast to ResponseTimeType first.
    void setResponseTime(ResponseTimeType responseTime);
    void setResponseTimeVisible(bool responseTimeVisible);

private:
    bool m_enabled;
    int m_tolerance;
    ResponseTimeType m_responseTime;
    bool m_responseTimeVisible;
};

#endif // REFERENCEMONITORSETTING_H
