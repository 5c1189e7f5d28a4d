#ifndef ENCODERANGULARSPEEDTABLE_H
#define ENCODERANGULARSPEEDTABLE_H

#include "settings/encoderspeedargs.h"

#include <QPointer>
#include <QTableView>
#include <QVector>

class AngularSpeedTableCornerWidget;
class EncoderAngularSpeedTableDelegate;
class EncoderAngularSpeedTableModel;
class EncoderVelocityHeader;

// Editor of a four-encoder pattern's area grid: velocity bands down the rows (running downwards,
// edited in the row header), angular velocity bands across the columns (running upwards, edited
// in the column header), an area per cell. Copied and pasted as tab-separated text.
class EncoderAngularSpeedTable : public QTableView
{
    Q_OBJECT

public:
    enum Offset { RowColumnOffset = 0 };

    explicit EncoderAngularSpeedTable(QWidget *parent = nullptr);

    EncoderAngularSpeedTableModel *areaModel() const;
    EncoderAngularSpeedTableDelegate *areaDelegate() const;
    EncoderVelocityHeader *velocityHeader() const;
    EncoderVelocityHeader *angularHeader() const;
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    int areaCount() const { return m_areaCount; }

    void setVelocityArgs(QVector<EncoderSpeedArgs> args);
    void setAngularVelocityArgs(QVector<EncoderSpeedArgs> args);
    QVector<EncoderSpeedArgs> velocityArgs() const;
    QVector<EncoderSpeedArgs> angularVelocityArgs() const;
    void setMinVelocity(int speed);
    void setMaxVelocity(int speed);
    QList<QList<EncoderSpeedArgs>> areaArgs() const;
    // Sets the area of the cell whose bands hold both speeds; nothing when either lies outside.
    void setSelectAreaAtSpeed(int velocity, int angularVelocity, int area);
    // Marks (or unmarks) the cell whose bands hold both speeds.
    void setCalculationSpeed(bool enabled, int velocity, int angularVelocity);

    // Two lines of angular bands (from, then to), then one line per velocity band with its cells
    // ("--" for no area, else the 1-based area), all tab-separated, each line ending in a break.
    QString content() const;
    // Whether a paste can be taken; gives the row and column counts it needs (-1 when not).
    bool isValidContent(const QString &text, int *rows, int *columns) const;
    // Takes a checked paste for the current row and column counts.
    bool applyContent(const QString &text);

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
    void encoderAngularSpeedChanged();
    void encoderAreaChanged();
    void setTableToCalclationSpeed(int velocity, int angleVelocity);

public slots:
    void setAreaComments(QStringList comments);
    void setRowCount(int count);
    void setColumnCount(int count);
    void setAreaCount(int count);
    void setSelectAreas(QList<int> areas, int column);
    void setSelectAreas(QList<QList<EncoderSpeedArgs>> areas);
    void setSelectAreas(QVector<QVector<EncoderSpeedArgs>> areaArgs);
    void setSelectArea(int row, int column, int area);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void velocityBandsChanged();
    void angularBandsChanged();
    void areaComboChanged(int row, int column, int index);
    void announceAll();

private:
    void updateMarkedCells();

    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_areaCount = 0;
    QPointer<EncoderAngularSpeedTableModel> m_model;
    QPointer<EncoderAngularSpeedTableDelegate> m_delegate;
    QPointer<EncoderVelocityHeader> m_angularHeader;
    QPointer<EncoderVelocityHeader> m_velocityHeader;
    QPointer<AngularSpeedTableCornerWidget> m_cornerWidget;
    bool m_calculationEnabled = false;
    int m_calculationVelocity = 0;
    int m_calculationAngularVelocity = 0;
};

#endif // ENCODERANGULARSPEEDTABLE_H
