#ifndef ENCODERPATTERNMODEL_H
#define ENCODERPATTERNMODEL_H

#include "settings/encoderpatternsetting.h"

#include <QAbstractListModel>
#include <QFont>
#include <QSharedPointer>
#include <QVector>

// The patterns of one configuration as a list, one row per pattern. The rows own the pattern
// objects; the pattern editors get the same objects and write into them.
class EncoderPatternModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit EncoderPatternModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Null for a row out of range.
    QSharedPointer<EncoderPatternSetting> patternAt(int index) const;
    static QString useTypeText(int type);
    // A pattern as a new row starts.
    static QSharedPointer<EncoderPatternSetting> newPattern();

public slots:
    // Rows go or come at the end only, so the remaining rows keep their patterns.
    void setPatternCount(int count);
    void setUseType(int index, UseType type);

private:
    QVector<QSharedPointer<EncoderPatternSetting>> m_patterns;
    QFont m_font;
};

#endif // ENCODERPATTERNMODEL_H
