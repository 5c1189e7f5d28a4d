#ifndef INTERLOCKSETTING_H
#define INTERLOCKSETTING_H

#include <QObject>
#include <QString>

// Start/restart interlock of one protection.
class InterlockSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(SRMode startRestartMode READ startRestartMode WRITE setStartRestartMode NOTIFY
                   startRestartModeChanged)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool communicationError READ communicationError WRITE setCommunicationError NOTIFY
                   communicationErrorChanged)
    Q_PROPERTY(int commErrRestartMode READ commErrRestartMode WRITE setCommErrRestartMode NOTIFY
                   commErrRestartModeChanged)

public:
    // Start behaviour / restart behaviour.
    enum SRMode : int {
        StartManualRestartAuto = 0,
        StartManualRestartManual = 1,
        StartAutoRestartAuto = 2
    };
    Q_ENUM(SRMode)

    explicit InterlockSetting(QObject *parent = nullptr, bool enabled = false,
                              SRMode startRestartMode = StartManualRestartAuto, int delay = 0,
                              bool visible = false, bool communicationError = false,
                              int commErrRestartMode = 0);
    InterlockSetting(const InterlockSetting &other);

    bool enabled() const { return m_enabled; }
    SRMode startRestartMode() const { return m_startRestartMode; }
    int delay() const { return m_delay; }
    bool visible() const { return m_visible; }
    bool communicationError() const { return m_communicationError; }
    int commErrRestartMode() const { return m_commErrRestartMode; }

    // The manual start and manual restart flags of the fieldbus models' records: the mode a
    // pair gives (both 1 manual start and restart; an automatic start with no manual restart
    // automatic start and restart; any other pair, an automatic start with a manual restart
    // among them, manual start with automatic restart), and the pair a mode is written with.
    static SRMode modeOfFlags(int manualStart, int manualRestart);
    static int manualStartFlag(SRMode mode) { return mode == StartAutoRestartAuto ? 0 : 1; }
    static int manualRestartFlag(SRMode mode) { return mode == StartManualRestartManual ? 1 : 0; }
    // The flags a sensor's record held for the mode where they are flags other than those it
    // is written with: written back so while the mode is the one they give, so that an
    // unchanged write gives the record back as read. -1 for none.
    int heldManualStart() const { return m_heldManualStart; }
    int heldManualRestart() const { return m_heldManualRestart; }
    void setHeldFlags(int manualStart, int manualRestart)
    {
        m_heldManualStart = manualStart;
        m_heldManualRestart = manualRestart;
    }

    static QString inputSourceText(bool hardwareInput);
    static QString startRestartModeText(int mode);
    static QString delayText(int code);

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();
    static QString startRestartLabel();
    static QString delayLabel();
    static QString independentCommErrorLabel();
    static QString resetSignalLabel();

    // Copies the values only: parent, name and connections stay; emits nothing.
    InterlockSetting &operator=(const InterlockSetting &other);

signals:
    void enabledChanged(bool enabled);
    void startRestartModeChanged(SRMode startRestartMode);
    void delayChanged(int delay);
    void visibleChanged(bool visible);
    void communicationErrorChanged(bool communicationError);
    void commErrRestartModeChanged(int commErrRestartMode);

public slots:
    void init();
    void setEnabled(bool enabled);
    void setStartRestartMode(SRMode startRestartMode);
    void setDelay(int delay);
    void setVisible(bool visible);
    void setCommunicationError(bool communicationError);
    void setCommErrRestartMode(int commErrRestartMode);

private:
    bool m_enabled;
    SRMode m_startRestartMode;
    int m_delay;
    bool m_visible;
    bool m_communicationError;
    int m_commErrRestartMode;
    int m_heldManualStart = -1;
    int m_heldManualRestart = -1;
};

Q_DECLARE_METATYPE(InterlockSetting)

#endif // INTERLOCKSETTING_H
