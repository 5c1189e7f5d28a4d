#ifndef ENCODERFROMTOINPUTWIDGET_H
#define ENCODERFROMTOINPUTWIDGET_H

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// One velocity window: a caption (a label, or a check box that switches the window on) and a
// from and a to spin box. The boxes' ranges keep from <= to; a value inside the dead band is
// drawn red. Holds no settings: the owner sets the values and listens to the signals.
class EncoderFromToInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EncoderFromToInputWidget(QWidget *parent = nullptr);

    void setContentText(const QString &text);
    void setFromText(const QString &text);
    void setToText(const QString &text);
    // A silent write moves neither the other box's bound nor the colour, and emits nothing.
    void setFromSpeed(int value, bool silent = false);
    void setToSpeed(int value, bool silent = false);
    // Shows a stored window whatever window was shown before: the from/to coupling of the old
    // values is released first, so neither value is clamped by the other's old value. Not silent.
    void setSpeeds(int from, int to);
    void setSpeedRange(int min, int max);
    // The colours follow at each box's next value change.
    void setDeadBand(bool enabled, int low, int high);
    void setContentCheckable(bool checkable, bool checked);
    void setContentChecked(bool checked);
    bool isContentChecked() const;

signals:
    void fromSpeedChanged(int fromSpeed);
    void toSpeedChanged(int toSpeed);
    void contentCheckChanged(bool checked);

private slots:
    void fromSpinBoxValueChanged(int value);
    void toSpinBoxValueChanged(int value);
    void contentCheckBoxChanged(bool checked = false);

private:
    void setupUi();
    void markDeadBand(QSpinBox *box);
    void updateEnabled();

    QPointer<QHBoxLayout> m_horizontalLayout;
    QPointer<QWidget> m_widget;
    QPointer<QHBoxLayout> m_horizontalLayout_2;
    QPointer<QCheckBox> m_contentCheckBox;
    QPointer<QLabel> m_contentLabel;
    QPointer<QWidget> m_fromWidget;
    QPointer<QVBoxLayout> m_verticalLayout;
    QPointer<QLabel> m_fromLabel;
    QPointer<QSpinBox> m_fromSpinBox;
    QPointer<QWidget> m_toWidget;
    QPointer<QVBoxLayout> m_verticalLayout_2;
    QPointer<QLabel> m_toLabel;
    QPointer<QSpinBox> m_toSpinBox;

    bool m_deadBandEnabled = false;
    int m_deadBandLow = 0;
    int m_deadBandHigh = 0;
    bool m_checkable = false;
};

#endif // ENCODERFROMTOINPUTWIDGET_H
