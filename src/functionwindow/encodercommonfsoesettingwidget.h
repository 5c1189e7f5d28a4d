/*
 * Declares a panel that edits one tolerance per encoder pair and leaves loading and saving to its
 * user.
 */
#ifndef ENCODERCOMMONFSOESETTINGWIDGET_H
#define ENCODERCOMMONFSOESETTINGWIDGET_H

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QSpinBox;

// The velocity tolerance of each encoder pair for the velocities received over FSoE.
class EncoderCommonFSoESettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EncoderCommonFSoESettingWidget(QWidget *parent = nullptr);

    int tolerance12() const;
    int tolerance34() const;
    void setTolerance12(const int &tolerance);
    void setTolerance34(const int &tolerance);
    void setEncoder34Visible(bool visible);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    // In these arrays index 0 is the pair 1/2 and index 1 the pair 3/4. The pointers don't own the
    // widgets; their Qt parents do.
    QPointer<QGroupBox> m_groups[2];
    QPointer<QLabel> m_labels[2];
    QPointer<QSpinBox> m_tolerances[2];
};

#endif // ENCODERCOMMONFSOESETTINGWIDGET_H
