#ifndef KCHECKCOMBOBOX_H
#define KCHECKCOMBOBOX_H

#include <QComboBox>
#include <QList>
#include <QVector>

class QStandardItemModel;

// A drop-down of area check boxes behind a title item that the closed box always shows. With
// check active, at most the maximum count of areas can be ticked.
class KCheckComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit KCheckComboBox(QWidget *parent = nullptr);

    QStandardItemModel *itemModel() const { return m_model; }
    QList<int> checkedAreas() const;
    QList<int> checkedDestinations(int excluded) const;
    // Takes effect with the next change of a tick.
    void setMaxSequenceCheck(bool active, int max);
    bool isCheckActive() const { return m_checkActive; }
    int maxSequenceCount() const { return m_maxSequenceCount; }

public slots:
    void setAreaNumbers(const QVector<int> &areas);
    void setDestinationArgs(const QVector<int> &args);
    void MaxAssignCheck();

signals:
    void currentCheckStatesChanged();

private slots:
    void currentItemChanged(int index);
    void itemDataChanged();

private:
    void appendTitleItem();

    QStandardItemModel *m_model;
    bool m_checkActive = false;
    int m_maxSequenceCount = 1;
};

#endif // KCHECKCOMBOBOX_H
