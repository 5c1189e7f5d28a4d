#ifndef ENCODERPATTERNTABLE_H
#define ENCODERPATTERNTABLE_H

#include <QTableView>

// The one-column list of patterns; reports the row the user picks. Its width fits the longest use
// type text.
class EncoderPatternTable : public QTableView
{
    Q_OBJECT

public:
    explicit EncoderPatternTable(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

public slots:
    // Selects the row when the model has it (a negative row clears the selection); answers the
    // model's row count.
    int setCurrentSelectedIndex(int current);
    void updateFixedWidth();

signals:
    void currentSelectionChanged(int current);

protected:
    void changeEvent(QEvent *event) override;

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};

#endif // ENCODERPATTERNTABLE_H
