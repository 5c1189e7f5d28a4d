#ifndef ANGULARVELOCITYCALCULATOR_H
#define ANGULARVELOCITYCALCULATOR_H

#include <QDialog>
#include <QPixmap>
#include <QPointer>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Converts between the wheel speeds of a vehicle's two sides and its velocity and angular
// velocity, for the vehicle width (base line) given. A picture shows the motion; an area picked
// here can be assigned to the area grid cell of the velocity pair.
class AngularVelocityCalculator : public QDialog
{
    Q_OBJECT

public:
    // Which encoder pair drives the right side; none chosen yet leaves the captions as built.
    enum RightEncoder { RightEncoder12 = 0, RightEncoder34 = 1, RightEncoderUnknown = 2 };

    explicit AngularVelocityCalculator(QWidget *parent = nullptr);

    void setBaseLine(int width);
    void setRightEncoder(RightEncoder encoder);
    void setAreaCount(int count);
    // Shows the pair and derives the wheel speeds from it, without recalculating or signalling.
    void setVelocities(int velocity, int angularVelocity);
    void velocities(int *velocity, int *angularVelocity) const;

    int baseLine() const { return m_baseLine; }
    int rightEncoder() const { return m_rightEncoder; }
    int areaCount() const { return m_areaCount; }

    static int roundAwayFromZero(double value);
    // The arrow of the motion for the left and right speeds; null when standing still.
    static QPixmap directionPixmap(int left, int right);

signals:
    void parameterChanged(int value);
    void updateVelocity();
    void setSelectArea(int velocity, int angleVelocity, int selectArea);

public slots:
    void selectAreaButtonPressed(bool clicked = false);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void calculateFromEncoders();

private:
    void setupUi();
    void retranslateUi();
    void updateAgvIcon();
    void updateEncoderTexts();
    void updateAreaItems();

    RightEncoder m_rightEncoder = RightEncoderUnknown;
    int m_baseLine = 100;
    int m_velocity = 0;
    int m_angularVelocity = 0;
    int m_areaCount = 1;

    QPointer<QLabel> m_velocityLabel;
    QPointer<QDoubleSpinBox> m_velocityBox;
    QPointer<QLabel> m_angularVelocityLabel;
    QPointer<QDoubleSpinBox> m_angularVelocityBox;
    QPointer<QComboBox> m_selectAreaComboBox;
    QPointer<QPushButton> m_selectAreaButton;
    QPointer<QLabel> m_leftEncoderText;
    QPointer<QSpinBox> m_leftSpeed;
    QPointer<QLabel> m_agvIcon;
    QPointer<QLabel> m_rightEncoderText;
    QPointer<QSpinBox> m_rightSpeed;
    QPointer<QLabel> m_agvWidthLabel;
    QPointer<QLabel> m_baseLineLabel;
};

#endif // ANGULARVELOCITYCALCULATOR_H
