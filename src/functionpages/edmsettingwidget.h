#ifndef EDMSETTINGWIDGET_H
#define EDMSETTINGWIDGET_H

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;

// The EDM page of the function selector: on and off delays of external device monitoring,
// one group for a single protection output, or one checkable group per output with dual
// protection, of which at least one stays ticked.
class EDMSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EDMSettingWidget(QWidget *parent = nullptr);

    void setEdmChecked(const int &index, bool on);
    bool isEdm1GroupChecked() const;
    bool isEdm2GroupChecked() const;
    // The selected delay codes; for an index other than 0 and 1 the codes of a new setting.
    int onDelayIndex(int index) const;
    int offDelayIndex(int index) const;

signals:
    void actualEdm1Enabled(bool value);
    void actualEdm2Enabled(bool value);
    void actualEdm1OnDelayChanged(int value);
    void actualEdm1OffDelayChanged(int value);
    void actualEdm2OnDelayChanged(int value);
    void actualEdm2OffDelayChanged(int value);

public slots:
    void requestDualProtection(bool toggled);
    void setOnDelay1(int value);
    void setOffDelay1(int value);
    void setOnDelay2(int value);
    void setOffDelay2(int value);
    void edm1Checked(bool value);
    void edm2Checked(bool value);
    void setActualEdmChecked(bool value);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Group
    {
        QGroupBox *box = nullptr;
        QLabel *onLabel = nullptr;
        QLabel *offLabel = nullptr;
        QComboBox *onDelay = nullptr;
        QComboBox *offDelay = nullptr;
    };

    void retranslate();
    QString baseTitle(int index) const;
    QString suffix(bool enabled) const;
    void setGroupTitle(int index, bool enabled);
    void showSingleOutput();
    void groupChecked(int index, bool value);
    void updateTitles();

    Group m_groups[2];
    bool m_dualProtection = false;
    bool m_edmChecked = false;
};

#endif // EDMSETTINGWIDGET_H
