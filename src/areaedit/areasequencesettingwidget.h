#ifndef AREASEQUENCESETTINGWIDGET_H
#define AREASEQUENCESETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"
#include "settings/areasequencedestination.h"

#include <QList>
#include <QPointer>
#include <QScopedPointer>
#include <QVector>

class AreaSequenceTable;
namespace Ui {
class AreaSequenceSettingWidget;
}

// The area sequence page: the sequence table under one box that assigns or removes every
// destination at once and shows whether all, some or none are assigned. The owner moves the
// sequence in and out; load and save do nothing.
class AreaSequenceSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit AreaSequenceSettingWidget(QWidget *parent = nullptr);
    ~AreaSequenceSettingWidget() override;

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    // Takes the "area_sequence" object of the setting definition.
    void applyDefinition(const QJsonObject &definition) override;

    int activeAreaCount() const { return m_activeAreaCount; }
    bool isEncoderEnabled() const { return m_encoderEnabled; }
    void setEncoderEnabled(bool enabled);
    // Ascending and without repeats.
    void setStaticAreas(const QList<int> &areas);
    QList<int> staticAreas() const;
    // The area count becomes the list's size, then every entry's destinations follow.
    void setAreaSequence(const QVector<AreaSequenceDestination> &list);
    void setAreaSequence(const QList<AreaSequenceDestination> &list);
    QVector<AreaSequenceDestination> areaSequence() const;
    bool isAllAreasAssigned() const;
    void setMaxSequenceCheck(bool active, int max);
    void setSelectAllChecked(bool checked);
    void resizeTableRows();

    AreaSequenceTable *table() const;

public slots:
    void setActiveAreaCount(int value);

signals:
    void actualAreaSequenceChanged();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void changeSelectAllStates(int state);
    void changeSelectAllSequenceState();
    void followTableChange();

private:
    QScopedPointer<Ui::AreaSequenceSettingWidget> m_ui;
    QPointer<AreaSequenceTable> m_table;
    int m_activeAreaCount = 1;
    bool m_encoderEnabled = false;
};

#endif // AREASEQUENCESETTINGWIDGET_H
