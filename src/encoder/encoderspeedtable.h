#ifndef ENCODERSPEEDTABLE_H
#define ENCODERSPEEDTABLE_H

#include <QPointer>
#include <QTableView>

class EncoderSpeedTableDelegate;
class EncoderSpeedTableModel;

// Editor of a single-velocity band list: rows of from speed, to speed and area, kept chained
// upwards within [minSpeed, maxSpeed], copied and pasted as tab-separated text.
class EncoderSpeedTable : public QTableView
{
    Q_OBJECT

public:
    explicit EncoderSpeedTable(QWidget *parent = nullptr);

    EncoderSpeedTableModel *speedModel() const;
    int rowCount() const;
    long fromSpeed(int row) const;
    long toSpeed(int row) const;
    QList<long> fromSpeeds() const;
    QList<long> toSpeeds() const;
    QList<int> selectAreas() const;
    bool isMinMaxSpeedEditEnabled() const { return m_minMaxSpeedEditEnabled; }

    // One "from<TAB>to<TAB>area" line per row (area 1-based), each ending in a line break.
    QString content() const;
    // Whether a paste can be taken: at least one line, no more lines than areas, and two
    // integer fields (separated by comma, semicolon or tab) on every line.
    bool isValidContent(const QString &text) const;
    // Takes a checked paste into the rows (the caller sized the table to its lines first).
    bool applyContent(const QString &text);

    int getFromSpeedMin(int row) const;
    int getFromSpeedMax(int row) const;
    int getToSpeedMin(int row) const;
    int getToSpeedMax(int row) const;

signals:
    // Passes the model's change on under its name, which hides the view's own slot of that
    // name; the view still calls that slot on itself.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void rowsInserted(int first, int last);
#ifdef __clang__
#pragma clang diagnostic pop
#endif
    void encoderSpeedChanged();
    void encoderAreaChanged();

public slots:
    void setAreaComments(QStringList comments);
    void setRowCount(int count);
    void setSpeedRange(int min, int max);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setContent(QString content);
    void setAreaCount(int count);
    void setFromSpeeds(QList<long> speeds);
    void setToSpeeds(QList<long> speeds);
    void setSelectAreas(QList<int> areas);
    void setFromSpeed(int row, long speed);
    void setToSpeed(int row, long speed);
    void setFromSpeedTopLeft(long speed);
    void setToSpeedBottomRight(long speed);
    void setSelectArea(int row, int area);
    void setFromSpeedMin(int row, int min);
    void setFromSpeedMax(int row, int max);
    void setToSpeedMin(int row, int min);
    void setToSpeedMax(int row, int max);
    void setFromSpeedMinTopLeft(int min);
    void setFromSpeedMaxTopLeft(int max);
    void setToSpeedMinBottomRight(int min);
    void setToSpeedMaxBottomRight(int max);
    void setMinMaxSpeedEditEnabled(bool enabled);

private slots:
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void followFromSpeeds();
    void areaComboChanged(int index);

private:
    void announceSpeedAndArea();

    int m_rowCount = 0;
    bool m_minMaxSpeedEditEnabled = false;
    QPointer<EncoderSpeedTableModel> m_model;
    QPointer<EncoderSpeedTableDelegate> m_delegate;
};

#endif // ENCODERSPEEDTABLE_H
