#ifndef REGIONPARAMETERSVIEW_H
#define REGIONPARAMETERSVIEW_H

#include "settingfields/settingscontainerwidget.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QWidget>

class QGroupBox;
class QLabel;
class QVBoxLayout;
class RegionParams;

// The response-time rows of a region page, built from the region's parameter model: every
// edited value goes into the region's parameter set, and the rows follow the set when its
// values or its model change. Two red notes about master and slave response times are shown
// by the owner.
class RegionParametersView : public QWidget
{
    Q_OBJECT
public:
    explicit RegionParametersView(QWidget *parent = nullptr);
    ~RegionParametersView() override;

    // A null set, the set already shown or one with an empty model changes nothing.
    void setParametersManager(const QSharedPointer<RegionParams> &manager);
    RegionParams *parametersManager() const { return m_manager.data(); }
    SettingsContainerWidget *container() const { return m_container; }

public Q_SLOTS:
    void setWarningVisible(bool visible);
    void setWarningMasterDelayVisible(bool visible);

Q_SIGNALS:
    void onDelayChanged(int onDelay);
    void offDelayChanged(int offDelay);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void regionParameterChanged(const QString &key, const QVariant &value);

private:
    void retranslate();
    void copyAllValues();

    QPointer<QGroupBox> m_groupBox;
    QSharedPointer<RegionParams> m_manager;
    // Set while the fields show the manager's values: a shown value is no edit.
    bool m_showingValues = false;
    QPointer<QVBoxLayout> m_groupLayout;
    QPointer<SettingsContainerWidget> m_container;
    QPointer<QLabel> m_warningLabel;
    QPointer<QLabel> m_masterDelayLabel;
};

#endif // REGIONPARAMETERSVIEW_H
