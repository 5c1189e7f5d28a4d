/*
 * Declares the settings object for one encoder pattern, usable both as a QObject with properties
 * and signals and as a value that can be copied, compared and kept in a QVariant. Callers read
 * through getters that return copies and write through slots. Some slots announce a change and
 * others only store it, so check the slot before relying on a signal. The private fields() ties
 * the settings members together and carries copying, comparison and reset. Table lengths, grid
 * size and the divisor counts are held independently, and no slot here brings them into agreement.
 */
#ifndef ENCODERPATTERNSETTING_H
#define ENCODERPATTERNSETTING_H

#include "encoderspeedargs.h"
#include "usetype.h"

#include <tuple>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

// One encoder pattern: its use, the speed limits checked while it is active, its band tables and
// area grid, the limits monitored over FSoE, and a comment. Fields ending in 2Input (and the
// table speeds) serve the layout with encoders 1 and 2; those ending in 4Input the layout with
// all four encoders. Speeds in cm/s, angular speeds in deg/s; area 255 means no area.
class EncoderPatternSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UseType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int staticArea READ staticArea WRITE setStaticArea NOTIFY staticAreaChanged)
    Q_PROPERTY(bool checkSpeed READ checkSpeed WRITE setCheckSpeed NOTIFY checkSpeedChanged)
    Q_PROPERTY(
        bool checkIndepend READ checkIndepend WRITE setCheckIndepend NOTIFY checkIndependChanged)
    Q_PROPERTY(
        long independ1_or_Static12_FromSpeed_2Input READ independ1_or_Static12_FromSpeed_2Input
            WRITE setIndepend1_or_Static12_FromSpeed_2Input NOTIFY fromSpeed1Changed)
    Q_PROPERTY(long independ1_or_Static12_ToSpeed_2Input READ independ1_or_Static12_ToSpeed_2Input
                   WRITE setIndepend1_or_Static12_ToSpeed_2Input NOTIFY toSpeed1Changed)
    Q_PROPERTY(long independ2_FromSpeed_2Input READ independ2_FromSpeed_2Input WRITE
                   setIndepend2_FromSpeed_2Input NOTIFY fromSpeed2Changed)
    Q_PROPERTY(long independ2_ToSpeed_2Input READ independ2_ToSpeed_2Input WRITE
                   setIndepend2_ToSpeed_2Input NOTIFY toSpeed2Changed)
    Q_PROPERTY(
        int divisorCount_2input READ divisorCount WRITE setDivisorCount NOTIFY divisorCountChanged)
    Q_PROPERTY(QVector<EncoderSpeedArgs> speeds READ speeds WRITE setSpeeds NOTIFY speedsChanged)

public:
    using SpeedTable = QVector<EncoderSpeedArgs>;
    using AreaGrid = QVector<QVector<EncoderSpeedArgs>>;

    // The enum is unscoped so that its values convert silently to the int and long parameters
    // below and compare directly with area numbers.
    enum {
        DefaultLowSpeed = -2000,
        DefaultHighSpeed = 2000,
        DefaultLowAngularSpeed = -360,
        DefaultHighAngularSpeed = 360,
        NoArea = 255
    };

    // One band over the whole default range with area 0, so a new pattern has a usable band at
    // index 0.
    static SpeedTable defaultSpeeds() { return { EncoderSpeedArgs(-2000, 2000, 0) }; }
    // The 4-input linear bands run downwards.
    static SpeedTable defaultSpeeds4Input() { return { EncoderSpeedArgs(2000, -2000, 0) }; }
    // One band over the default angular range that selects no area, unlike the linear defaults
    // above, which use area 0.
    static SpeedTable defaultAngularSpeeds4Input()
    {
        return { EncoderSpeedArgs(-360, 360, NoArea) };
    }
    // A new pattern's grid has one cell without an area; init() puts one cell of area 0.
    static AreaGrid constructedAreaGrid() { return { { EncoderSpeedArgs(2000, -2000, NoArea) } }; }
    // Used by init() only; the constructor's default argument is constructedAreaGrid(). A pattern
    // after init() therefore differs from a newly built one, and operator== reports them as
    // unequal.
    static AreaGrid initialAreaGrid() { return { { EncoderSpeedArgs(-2000, 2000, 0) } }; }

    // With a default for each parameter this is also the default constructor, which
    // Q_DECLARE_METATYPE needs. Arguments go by position, and bool, int and long convert into one
    // another, so a swapped or skipped argument can still compile. Note that patternComment comes
    // after the grid. A new parameter is easiest to add at the end, where existing calls keep
    // their meaning. Being explicit, it does not let a bare QObject pointer turn into a pattern.
    explicit EncoderPatternSetting(
        QObject *parent = nullptr, UseType type = NotUsed, int staticArea = 0,
        bool checkSpeed = true, bool checkIndepend = false, bool checkAngularSpeed = false,
        long independ1_or_Static12_FromSpeed_2Input = DefaultLowSpeed,
        long independ1_or_Static12_ToSpeed_2Input = DefaultHighSpeed,
        long independ2_FromSpeed_2Input = DefaultLowSpeed,
        long independ2_ToSpeed_2Input = DefaultHighSpeed,
        long static1234_FromSpeed_4Input = DefaultLowSpeed,
        long static1234_ToSpeed_4Input = DefaultHighSpeed,
        long independ1_FromSpeed_4Input = DefaultLowSpeed,
        long independ1_ToSpeed_4Input = DefaultHighSpeed,
        long independ2_FromSpeed_4Input = DefaultLowSpeed,
        long independ2_ToSpeed_4Input = DefaultHighSpeed,
        long independ3_FromSpeed_4Input = DefaultLowSpeed,
        long independ3_ToSpeed_4Input = DefaultHighSpeed,
        long independ4_FromSpeed_4Input = DefaultLowSpeed,
        long independ4_ToSpeed_4Input = DefaultHighSpeed,
        int staticAngularFromSpeed_4Input = DefaultLowAngularSpeed,
        int staticAngularToSpeed_4Input = DefaultHighAngularSpeed, int divisorCount = 1,
        int rowDivisorCount = 1, int columnDivisorCount = 1,
        const SpeedTable &speeds = defaultSpeeds(),
        const SpeedTable &speeds4Input = defaultSpeeds4Input(),
        const SpeedTable &angularSpeeds4Input = defaultAngularSpeeds4Input(),
        const AreaGrid &selectAreas4Input = constructedAreaGrid(),
        const QString &patternComment = QString(), bool fsoeVelocityMonitoringEncoderCheck = false,
        bool fsoeVelocityMonitoringMainDeviceCheck = false,
        long fsoeVelocityMonitoring_Encoder_From = DefaultLowSpeed,
        long fsoeVelocityMonitoring_Encoder_To = DefaultHighSpeed,
        long fsoeVelocityMonitoring_MainDevice_From = DefaultLowSpeed,
        long fsoeVelocityMonitoring_MainDevice_To = DefaultHighSpeed,
        bool fsoeIndependMonitoringCheck = false, long fsoeIndepend_Encoder1_From = DefaultLowSpeed,
        long fsoeIndepend_Encoder1_To = DefaultHighSpeed,
        long fsoeIndepend_Encoder2_From = DefaultLowSpeed,
        long fsoeIndepend_Encoder2_To = DefaultHighSpeed,
        long fsoeIndepend_Encoder3_From = DefaultLowSpeed,
        long fsoeIndepend_Encoder3_To = DefaultHighSpeed,
        long fsoeIndepend_Encoder4_From = DefaultLowSpeed,
        long fsoeIndepend_Encoder4_To = DefaultHighSpeed,
        bool fsoeAngularVelocityMonitoringEncoderCheck = false,
        bool fsoeAngularVelocityMonitoringMainDeviceCheck = false,
        long fsoeAngularVelocityMonitoring_Encoder_From = DefaultLowAngularSpeed,
        long fsoeAngularVelocityMonitoring_Encoder_To = DefaultHighAngularSpeed,
        long fsoeAngularVelocityMonitoring_MainDevice_From = DefaultLowAngularSpeed,
        long fsoeAngularVelocityMonitoring_MainDevice_To = DefaultHighAngularSpeed);
    // QObject cannot be copied, so the copy operations are written by hand and transfer the
    // settings only.
    EncoderPatternSetting(const EncoderPatternSetting &other);
    EncoderPatternSetting &operator=(const EncoderPatternSetting &other);
    // Relies on operator== of EncoderSpeedArgs for the tables and the grid. Tables of different
    // length are unequal, even if the shorter one matches the start of the longer.
    bool operator==(const EncoderPatternSetting &other) const;
    bool operator!=(const EncoderPatternSetting &other) const { return !(*this == other); }

    UseType type() const { return m_type; }
    QString patternComment() const { return m_patternComment; }
    int staticArea() const { return m_staticArea; }
    bool checkSpeed() const { return m_checkSpeed; }
    bool checkIndepend() const { return m_checkIndepend; }
    // This flag has no Q_PROPERTY and no change signal, unlike checkSpeed and checkIndepend, so it
    // is reachable through this getter and its slot but not by property name.
    bool checkAngularSpeed() const { return m_checkAngularSpeed; }

    long independ1_or_Static12_FromSpeed_2Input() const
    {
        return m_independ1_or_Static12_FromSpeed_2Input;
    }
    long independ1_or_Static12_ToSpeed_2Input() const
    {
        return m_independ1_or_Static12_ToSpeed_2Input;
    }
    long independ2_FromSpeed_2Input() const { return m_independ2_FromSpeed_2Input; }
    long independ2_ToSpeed_2Input() const { return m_independ2_ToSpeed_2Input; }
    // From here to the FSoE values the limits have no Q_PROPERTY. Code that walks the
    // meta-object's properties does not meet them and has to call these getters.
    long static1234_FromSpeed_4Input() const { return m_static1234_FromSpeed_4Input; }
    long static1234_ToSpeed_4Input() const { return m_static1234_ToSpeed_4Input; }
    long independ1_FromSpeed_4Input() const { return m_independ1_FromSpeed_4Input; }
    long independ1_ToSpeed_4Input() const { return m_independ1_ToSpeed_4Input; }
    long independ2_FromSpeed_4Input() const { return m_independ2_FromSpeed_4Input; }
    long independ2_ToSpeed_4Input() const { return m_independ2_ToSpeed_4Input; }
    long independ3_FromSpeed_4Input() const { return m_independ3_FromSpeed_4Input; }
    long independ3_ToSpeed_4Input() const { return m_independ3_ToSpeed_4Input; }
    long independ4_FromSpeed_4Input() const { return m_independ4_FromSpeed_4Input; }
    long independ4_ToSpeed_4Input() const { return m_independ4_ToSpeed_4Input; }
    int staticAngularFromSpeed_4Input() const { return m_staticAngularFromSpeed_4Input; }
    int staticAngularToSpeed_4Input() const { return m_staticAngularToSpeed_4Input; }

    // The FSoE getters start with fsoe, while their slots are spelled setFSoE, which matters when
    // searching for both sides of a value.
    bool fsoeVelocityMonitoringEncoderCheck() const { return m_fsoeVelocityMonitoringEncoderCheck; }
    bool fsoeVelocityMonitoringMainDeviceCheck() const
    {
        return m_fsoeVelocityMonitoringMainDeviceCheck;
    }
    long fsoeVelocityMonitoring_Encoder_From() const
    {
        return m_fsoeVelocityMonitoring_Encoder_From;
    }
    long fsoeVelocityMonitoring_Encoder_To() const { return m_fsoeVelocityMonitoring_Encoder_To; }
    long fsoeVelocityMonitoring_MainDevice_From() const
    {
        return m_fsoeVelocityMonitoring_MainDevice_From;
    }
    long fsoeVelocityMonitoring_MainDevice_To() const
    {
        return m_fsoeVelocityMonitoring_MainDevice_To;
    }
    bool fsoeIndependMonitoringCheck() const { return m_fsoeIndependMonitoringCheck; }
    long fsoeIndepend_Encoder1_From() const { return m_fsoeIndepend_Encoder1_From; }
    long fsoeIndepend_Encoder1_To() const { return m_fsoeIndepend_Encoder1_To; }
    long fsoeIndepend_Encoder2_From() const { return m_fsoeIndepend_Encoder2_From; }
    long fsoeIndepend_Encoder2_To() const { return m_fsoeIndepend_Encoder2_To; }
    long fsoeIndepend_Encoder3_From() const { return m_fsoeIndepend_Encoder3_From; }
    long fsoeIndepend_Encoder3_To() const { return m_fsoeIndepend_Encoder3_To; }
    long fsoeIndepend_Encoder4_From() const { return m_fsoeIndepend_Encoder4_From; }
    long fsoeIndepend_Encoder4_To() const { return m_fsoeIndepend_Encoder4_To; }
    bool fsoeAngularVelocityMonitoringEncoderCheck() const
    {
        return m_fsoeAngularVelocityMonitoringEncoderCheck;
    }
    bool fsoeAngularVelocityMonitoringMainDeviceCheck() const
    {
        return m_fsoeAngularVelocityMonitoringMainDeviceCheck;
    }
    long fsoeAngularVelocityMonitoring_Encoder_From() const
    {
        return m_fsoeAngularVelocityMonitoring_Encoder_From;
    }
    long fsoeAngularVelocityMonitoring_Encoder_To() const
    {
        return m_fsoeAngularVelocityMonitoring_Encoder_To;
    }
    long fsoeAngularVelocityMonitoring_MainDevice_From() const
    {
        return m_fsoeAngularVelocityMonitoring_MainDevice_From;
    }
    long fsoeAngularVelocityMonitoring_MainDevice_To() const
    {
        return m_fsoeAngularVelocityMonitoring_MainDevice_To;
    }

    // Exposed to the property system as divisorCount_2input. The count is not derived from the
    // table, so speeds().size() may differ from it.
    int divisorCount() const { return m_divisorCount; }
    int rowDivisorCount() const { return m_rowDivisorCount; }
    int columnDivisorCount() const { return m_columnDivisorCount; }
    // Returned by value: changing the result does not change the pattern. Qt's implicit sharing
    // keeps the copy cheap until one side is modified. To edit a band, change the copy and hand it
    // to setSpeeds().
    SpeedTable speeds() const { return m_speeds; }
    SpeedTable speeds4Input() const { return m_speeds4Input; }
    SpeedTable angularSpeeds4Input() const { return m_angularSpeeds4Input; }

    QList<long> lowSpeeds() const;
    QList<long> highSpeeds() const;
    QList<int> selectAreas() const;
    // Keeps the cells with their speeds, so together with the QVector overload of
    // setSelectAreas4InputList() it moves a grid without loss.
    AreaGrid selectAreas4Input() const { return m_selectAreas4Input; }
    QList<QList<EncoderSpeedArgs>> selectAreas4InputList() const;
    // The distinct areas of the grid other than 255, in grid order.
    QList<int> usedAreas4Input() const;
    // The first area this pattern selects twice, or -1: in its band list (255 counts as an
    // area there), or, with four inputs, in one velocity row of its grid (255 skipped; the same
    // area may select in several rows). The one rule the page and the Confirm step hold.
    int areaSelectedTwice(bool fourInputs) const;

signals:
    void typeChanged(UseType type);
    void staticAreaChanged(int staticArea);
    void checkSpeedChanged(bool checkSpeed);
    void checkIndependChanged(bool checkIndepend);
    // The four speed signals belong to the 2-input limits and are numbered 1 and 2 instead of
    // carrying the property names. Number 1 goes with independ1_or_Static12, number 2 with
    // independ2.
    void fromSpeed1Changed(long speed);
    void toSpeed1Changed(long speed);
    void fromSpeed2Changed(long speed);
    void toSpeed2Changed(long speed);
    // The parameter name fits the 2-input count only; the row and column setters send their own
    // count through the same signal.
    void divisorCountChanged(int divisorCount_2input);
    // Emitted for the 2-input, the 4-input and the angular table alike, with the table that was
    // changed as argument. It is the notify signal of the speeds property, so a listener to that
    // property is also woken by changes to the other two tables; reading speeds() gives the
    // 2-input table in each case.
    void speedsChanged(QVector<EncoderSpeedArgs> speeds);
    // Not tied to a property; the comment has a getter, a slot and this signal only.
    void patternCommentChanged(QString comment);

public slots:
    // Every field back to its initial value, the divisor counts excepted; emits nothing.
    void init();
    // The public slots can be connected directly to the signals of an editor. This one and the
    // others that take a single 2-input value emit only on a change.
    void setType(UseType type);
    void setPatternComment(QString comment);
    void setStaticArea(int staticArea);
    void setCheckSpeed(bool checkSpeed);
    void setCheckIndepend(bool checkIndepend);
    // Stores without comparing or emitting, unlike the two check slots above it. The parameter is
    // the flag itself, not a speed.
    void setCheckAngularSpeed(bool speed) { m_checkAngularSpeed = speed; }
    // The four 2-input limits are stored independently. None of them is compared with its partner,
    // so a range may be written in either order of From and To, and between the two calls a
    // listener sees the new end next to the old one.
    void setIndepend1_or_Static12_FromSpeed_2Input(long speed);
    void setIndepend1_or_Static12_ToSpeed_2Input(long speed);
    void setIndepend2_FromSpeed_2Input(long speed);
    void setIndepend2_ToSpeed_2Input(long speed);

    // The 4-input and FSoE limits are stored without a signal.
    void setStatic1234_FromSpeed_4Input(long speed) { m_static1234_FromSpeed_4Input = speed; }
    void setStatic1234_ToSpeed_4Input(long speed) { m_static1234_ToSpeed_4Input = speed; }
    void setIndepend1_FromSpeed_4Input(long speed) { m_independ1_FromSpeed_4Input = speed; }
    void setIndepend1_ToSpeed_4Input(long speed) { m_independ1_ToSpeed_4Input = speed; }
    void setIndepend2_FromSpeed_4Input(long speed) { m_independ2_FromSpeed_4Input = speed; }
    void setIndepend2_ToSpeed_4Input(long speed) { m_independ2_ToSpeed_4Input = speed; }
    void setIndepend3_FromSpeed_4Input(long speed) { m_independ3_FromSpeed_4Input = speed; }
    void setIndepend3_ToSpeed_4Input(long speed) { m_independ3_ToSpeed_4Input = speed; }
    void setIndepend4_FromSpeed_4Input(long speed) { m_independ4_FromSpeed_4Input = speed; }
    void setIndepend4_ToSpeed_4Input(long speed) { m_independ4_ToSpeed_4Input = speed; }
    // Takes int, as do its member and property-like getter, while the FSoE angular limits further
    // down are long.
    void setStaticAngularFromSpeed_4Input(int speed) { m_staticAngularFromSpeed_4Input = speed; }
    void setStaticAngularToSpeed_4Input(int speed) { m_staticAngularToSpeed_4Input = speed; }
    // The check flags and their limits are independent: switching a check off keeps the limits, so
    // they are still there when it is switched on again.
    void setFSoEVelocityMonitoringEncoderCheck(bool check)
    {
        m_fsoeVelocityMonitoringEncoderCheck = check;
    }
    void setFSoEVelocityMonitoringMainDeviceCheck(bool check)
    {
        m_fsoeVelocityMonitoringMainDeviceCheck = check;
    }
    void setFSoEVelocityMonitoring_Encoder_From(long speed)
    {
        m_fsoeVelocityMonitoring_Encoder_From = speed;
    }
    void setFSoEVelocityMonitoring_Encoder_To(long speed)
    {
        m_fsoeVelocityMonitoring_Encoder_To = speed;
    }
    void setFSoEVelocityMonitoring_MainDevice_From(long speed)
    {
        m_fsoeVelocityMonitoring_MainDevice_From = speed;
    }
    void setFSoEVelocityMonitoring_MainDevice_To(long speed)
    {
        m_fsoeVelocityMonitoring_MainDevice_To = speed;
    }
    // One flag stands beside the limits of four encoders; there is no flag per encoder.
    void setFSoEIndependMonitoringCheck(bool check) { m_fsoeIndependMonitoringCheck = check; }
    void setFSoEIndepend_Encoder1_From(long speed) { m_fsoeIndepend_Encoder1_From = speed; }
    void setFSoEIndepend_Encoder1_To(long speed) { m_fsoeIndepend_Encoder1_To = speed; }
    void setFSoEIndepend_Encoder2_From(long speed) { m_fsoeIndepend_Encoder2_From = speed; }
    void setFSoEIndepend_Encoder2_To(long speed) { m_fsoeIndepend_Encoder2_To = speed; }
    void setFSoEIndepend_Encoder3_From(long speed) { m_fsoeIndepend_Encoder3_From = speed; }
    void setFSoEIndepend_Encoder3_To(long speed) { m_fsoeIndepend_Encoder3_To = speed; }
    void setFSoEIndepend_Encoder4_From(long speed) { m_fsoeIndepend_Encoder4_From = speed; }
    void setFSoEIndepend_Encoder4_To(long speed) { m_fsoeIndepend_Encoder4_To = speed; }
    void setFSoEAngularVelocityMonitoringEncoderCheck(bool check)
    {
        m_fsoeAngularVelocityMonitoringEncoderCheck = check;
    }
    void setFSoEAngularVelocityMonitoringMainDeviceCheck(bool check)
    {
        m_fsoeAngularVelocityMonitoringMainDeviceCheck = check;
    }
    void setFSoEAngularVelocityMonitoring_Encoder_From(long speed)
    {
        m_fsoeAngularVelocityMonitoring_Encoder_From = speed;
    }
    void setFSoEAngularVelocityMonitoring_Encoder_To(long speed)
    {
        m_fsoeAngularVelocityMonitoring_Encoder_To = speed;
    }
    void setFSoEAngularVelocityMonitoring_MainDevice_From(long speed)
    {
        m_fsoeAngularVelocityMonitoring_MainDevice_From = speed;
    }
    void setFSoEAngularVelocityMonitoring_MainDevice_To(long speed)
    {
        m_fsoeAngularVelocityMonitoring_MainDevice_To = speed;
    }

    // The three divisor counts share divisorCountChanged.
    void setDivisorCount(int count);
    // Neither this slot nor the column one resizes the grid or a table. The grid follows
    // setAreaArgsColumnSize4Input() and setAreaArgsRowSize4Input(), the tables follow their own
    // size slots.
    void setRowDivisorCount(int count);
    void setColumnDivisorCount(int count);

    // The three whole-table slots emit only on a change, in contrast to the list slots further
    // down, which emit on each call. They take any length, an empty table included.
    void setSpeeds(QVector<EncoderSpeedArgs> speeds);
    void setSpeeds4Input(QVector<EncoderSpeedArgs> speeds);
    void setAngularSpeeds4Input(QVector<EncoderSpeedArgs> speeds);
    // Resize a table: new bands are (-2000, 2000, 0), surplus bands go from the end; no signal.
    void setSpeedArgsSize(int size);
    // Use a whole-table or list slot afterwards if listeners need to hear about the new size,
    // since resizing alone is silent.
    void setSpeedArgsSize4Input(int size);
    void setAngularSpeedArgsSize4Input(int size);
    // Resize a table to the list and write one field of each band; always announced.
    void setLowSpeeds(QList<long> speeds);
    // Low speeds, high speeds and areas of one table are written by separate calls that match by
    // index. Pass lists of equal length, because each call cuts or extends the table to its own
    // list. Each call also emits, so listeners see the steps in between.
    void setHighSpeeds(QList<long> speeds);
    void setLowSpeeds4Input(QList<long> speeds);
    void setHighSpeeds4Input(QList<long> speeds);
    // The angular lists hold long values like the linear ones and are matched to the bands in the
    // same way.
    void setLowAngularSpeeds4Input(QList<long> speeds);
    void setHighAngularSpeeds4Input(QList<long> speeds);
    // Writes the 2-input table only; grid areas go through setSelectAreas4InputList(). A value of
    // 255 marks a band without an area.
    void setSelectAreas(QList<int> areas);

    // Area grid: rows of cells; none of these emits.
    void setAreaArgsColumnSize4Input(int columnSize);
    // rowSize is the number of cells in each row. Set the number of rows first, since rows added
    // later start with one cell.
    void setAreaArgsRowSize4Input(int rowSize);
    // The argument's container type selects the behaviour: QVector replaces the grid with its
    // speeds, QList updates areas and keeps the speeds of cells that remain. The two overloads can
    // coexist only where QVector and QList are distinct types.
    void setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>> areas);
    // Takes the grid's size from the list, then only the area of each cell the list has.
    void setSelectAreas4InputList(QList<QList<EncoderSpeedArgs>> areas);

private:
    // Lists the members that make up a pattern's settings. A new member has to be added here too;
    // otherwise copies, comparisons and init() silently pass it by. As a template it yields plain
    // references for a mutable object and const references for a const one, so one list serves
    // both sides of an assignment.
    template<typename S> static auto fields(S &s)
    {
        // The tuple refers to the members and owns nothing, so use it at once and do not keep it
        // beyond the object's life. Each position pairs with the same member on both sides, which
        // makes the order free for assignment; comparison goes through it from the front.
        return std::tie(
            s.m_type, s.m_patternComment, s.m_staticArea, s.m_checkSpeed, s.m_checkIndepend,
            s.m_checkAngularSpeed, s.m_independ1_or_Static12_FromSpeed_2Input,
            s.m_independ1_or_Static12_ToSpeed_2Input, s.m_independ2_FromSpeed_2Input,
            s.m_independ2_ToSpeed_2Input, s.m_static1234_FromSpeed_4Input,
            s.m_static1234_ToSpeed_4Input, s.m_independ1_FromSpeed_4Input,
            s.m_independ1_ToSpeed_4Input, s.m_independ2_FromSpeed_4Input,
            s.m_independ2_ToSpeed_4Input, s.m_independ3_FromSpeed_4Input,
            s.m_independ3_ToSpeed_4Input, s.m_independ4_FromSpeed_4Input,
            s.m_independ4_ToSpeed_4Input, s.m_staticAngularFromSpeed_4Input,
            s.m_staticAngularToSpeed_4Input, s.m_fsoeVelocityMonitoringEncoderCheck,
            s.m_fsoeVelocityMonitoringMainDeviceCheck, s.m_fsoeVelocityMonitoring_Encoder_From,
            s.m_fsoeVelocityMonitoring_Encoder_To, s.m_fsoeVelocityMonitoring_MainDevice_From,
            s.m_fsoeVelocityMonitoring_MainDevice_To, s.m_fsoeIndependMonitoringCheck,
            s.m_fsoeIndepend_Encoder1_From, s.m_fsoeIndepend_Encoder1_To,
            s.m_fsoeIndepend_Encoder2_From, s.m_fsoeIndepend_Encoder2_To,
            s.m_fsoeIndepend_Encoder3_From, s.m_fsoeIndepend_Encoder3_To,
            s.m_fsoeIndepend_Encoder4_From, s.m_fsoeIndepend_Encoder4_To,
            s.m_fsoeAngularVelocityMonitoringEncoderCheck,
            s.m_fsoeAngularVelocityMonitoringMainDeviceCheck,
            s.m_fsoeAngularVelocityMonitoring_Encoder_From,
            s.m_fsoeAngularVelocityMonitoring_Encoder_To,
            s.m_fsoeAngularVelocityMonitoring_MainDevice_From,
            s.m_fsoeAngularVelocityMonitoring_MainDevice_To, s.m_divisorCount, s.m_speeds,
            s.m_rowDivisorCount, s.m_columnDivisorCount, s.m_speeds4Input, s.m_angularSpeeds4Input,
            s.m_selectAreas4Input);
    }

    // The members have no initialisers of their own. The main constructor sets each of them and
    // the copy constructor depends on fields(), so a number or flag missing there would hold an
    // indeterminate value in a copy.
    UseType m_type;
    QString m_patternComment;
    int m_staticArea;
    bool m_checkSpeed;
    bool m_checkIndepend;
    bool m_checkAngularSpeed;
    long m_independ1_or_Static12_FromSpeed_2Input;
    long m_independ1_or_Static12_ToSpeed_2Input;
    long m_independ2_FromSpeed_2Input;
    long m_independ2_ToSpeed_2Input;
    long m_static1234_FromSpeed_4Input;
    long m_static1234_ToSpeed_4Input;
    long m_independ1_FromSpeed_4Input;
    long m_independ1_ToSpeed_4Input;
    long m_independ2_FromSpeed_4Input;
    long m_independ2_ToSpeed_4Input;
    long m_independ3_FromSpeed_4Input;
    long m_independ3_ToSpeed_4Input;
    long m_independ4_FromSpeed_4Input;
    long m_independ4_ToSpeed_4Input;
    // Kept as int, unlike the linear limits around it.
    int m_staticAngularFromSpeed_4Input;
    int m_staticAngularToSpeed_4Input;
    bool m_fsoeVelocityMonitoringEncoderCheck;
    bool m_fsoeVelocityMonitoringMainDeviceCheck;
    long m_fsoeVelocityMonitoring_Encoder_From;
    long m_fsoeVelocityMonitoring_Encoder_To;
    long m_fsoeVelocityMonitoring_MainDevice_From;
    long m_fsoeVelocityMonitoring_MainDevice_To;
    bool m_fsoeIndependMonitoringCheck;
    long m_fsoeIndepend_Encoder1_From;
    long m_fsoeIndepend_Encoder1_To;
    long m_fsoeIndepend_Encoder2_From;
    long m_fsoeIndepend_Encoder2_To;
    long m_fsoeIndepend_Encoder3_From;
    long m_fsoeIndepend_Encoder3_To;
    long m_fsoeIndepend_Encoder4_From;
    long m_fsoeIndepend_Encoder4_To;
    bool m_fsoeAngularVelocityMonitoringEncoderCheck;
    bool m_fsoeAngularVelocityMonitoringMainDeviceCheck;
    long m_fsoeAngularVelocityMonitoring_Encoder_From;
    long m_fsoeAngularVelocityMonitoring_Encoder_To;
    long m_fsoeAngularVelocityMonitoring_MainDevice_From;
    long m_fsoeAngularVelocityMonitoring_MainDevice_To;
    // The counts and tables are interleaved here, and the constructor's initialiser list follows
    // the same order. Move both together, as compilers may warn when they differ.
    int m_divisorCount;
    // Band i joins a low speed, a high speed and an area. The length comes from the last size,
    // list or whole-table slot that was called.
    SpeedTable m_speeds;
    int m_rowDivisorCount;
    int m_columnDivisorCount;
    // A band's from speed may lie above its to speed, as in the default band from 2000 to -2000,
    // so code that reads the table must not assume ascending limits.
    SpeedTable m_speeds4Input;
    SpeedTable m_angularSpeeds4Input;
    // The outer index is the row, the inner one the cell. Rows can differ in length, for example
    // after a row was added or a grid was taken over whole, so check the size of each row before
    // indexing into it.
    AreaGrid m_selectAreas4Input;
};

// Allows a pattern to be stored in a QVariant. This needs the public default and copy
// constructors, and the value inside the QVariant is a copy without parent or connections: later
// changes to the source do not reach it. The macro has to stay outside any namespace and after the
// complete class.
Q_DECLARE_METATYPE(EncoderPatternSetting)

#endif // ENCODERPATTERNSETTING_H
