#ifndef INPUTOUTPUTWIDGET_H
#define INPUTOUTPUTWIDGET_H

#include <QHash>
#include <QPixmap>
#include <QWidget>

class QGroupBox;
class QJsonObject;
class QLabel;

// The monitor page's row of output and state lamps with the area, encoder, pattern and error
// read-outs. It keeps no sensor state: the page calls its setters for every scan it shows.
class InputOutputWidget : public QWidget
{
    Q_OBJECT
public:
    enum StatusLampType {
        Muting1Lamp = 0,
        Muting2Lamp = 1,
        Reset1Lamp = 2,
        Reset2Lamp = 3,
        CleanLamp = 4,
        LockoutLamp = 5,
    };
    Q_ENUM(StatusLampType)

    explicit InputOutputWidget(QWidget *parent = nullptr);

    void setAreaNumber(int number);
    void setErrorNumber(int code);
    void setErrorDetail(const QString &text);
    void setDetailMessage(const QString &text);
    void setVelocity(int value, bool visible);
    void setAngularVelocity(int value, bool visible);
    void showPatternNumber(int pattern, bool visible);
    void setOssdLamp(int index, bool active);
    void setWarningLamp(int index, bool active);
    void setStatusLamp(StatusLampType kind, bool visible);
    void setWidgetModel(const QJsonObject &model);
    void clear();

    // The window contamination picture (98 x 98) of a contamination error code, or a null one.
    static QPixmap contaminationPicture(int errorCode);

public Q_SLOTS:
    void encoderInputEnabled(bool value);
    void dualProtectionEnabled(bool value);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum LampColour { RedLamp, GreenLamp, GrayLamp };
    void buildForm();
    // A bold title over a large value, in box; the title is translated with the form.
    QLabel *addReadout(QWidget *box, const char *titleName, const char *title,
                       const char *valueName, int pointSize);
    QWidget *buildOutputLamps();
    QWidget *buildSpeedGroup();
    QWidget *buildAuxLamps();
    QWidget *buildErrorMessage();
    void retranslateForm();
    void showLamp(QLabel *lamp, LampColour colour, const QString &caption);
    QLabel *lamp(const char *name);

    QPixmap m_base[3];
    // Painted lamps by (colour, caption): the panel repaints every scan.
    QHash<QString, QPixmap> m_painted;
    bool m_isEncoderAngleVelocitySpeedVisibleEnable = false;
    bool m_isEncoderPatternNumberVisibleEnable = false;

    QLabel *m_output[3] = {};
    QLabel *m_auxLamp[4] = {}; // lockout, reset/muting 2, reset/muting 1, clean
    QWidget *m_outputGroupBox = nullptr;
    QWidget *m_areaNumberWidget = nullptr;
    QLabel *m_areaNumber = nullptr;
    QWidget *m_speedGroupBox = nullptr;
    QWidget *m_angleVelocityWidget = nullptr;
    QLabel *m_velocity = nullptr;
    QLabel *m_angleVelocity = nullptr;
    QWidget *m_patternGroupBox = nullptr;
    QLabel *m_patternNumber = nullptr;
    QWidget *m_auxGroupBox = nullptr;
    QWidget *m_errorNumberWidget = nullptr;
    QLabel *m_errorNumber = nullptr;
    QWidget *m_errMessageGroupBox = nullptr;
    QLabel *m_errorMessageTitle = nullptr;
    QLabel *m_errorMessage = nullptr;
    // Each title with its untranslated text.
    QList<QPair<QLabel *, const char *>> m_titles;
};

#endif // INPUTOUTPUTWIDGET_H
