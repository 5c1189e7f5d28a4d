#ifndef CONTAMINATIONDIAGNOSTICWIDGET_H
#define CONTAMINATIONDIAGNOSTICWIDGET_H

#include <QVector>
#include <QWidget>

class DisplayRatePacer;
class QGroupBox;
class QLabel;
class SensorInformationData;

// The contamination state of the sensor window's eight optical channels as one picture: the
// sensor with each channel drawn normal, in warning or in error, with a legend and a title.
// The picture follows changed states at most once a display frame.
class ContaminationDiagnosticWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ChannelCount = 8;

    explicit ContaminationDiagnosticWidget(QWidget *parent = nullptr);

    void setTitleVisible(bool visible);
    void setInformationWidgetVisible(bool visible);
    void setSensorInformation(const SensorInformationData &information);
    // Eight states in channel order (0 normal, 1 warning, 2 error, others drawn as normal);
    // the picture is drawn again only when a state changes.
    void setContaminationLevels(const QVector<int> &levels);
    void clear();
    QVector<int> levels() const { return m_channelStates; }
    DisplayRatePacer *pacer() const { return m_pacer; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void updateTitle();
    // Draws the picture of the levels, or marks it due while the panel is hidden.
    void renderPicture();
    void ensurePicture() const;

    QGroupBox *m_group;
    QWidget *m_informationWidget;
    QLabel *m_legendTexts[3];
    QLabel *m_picture;
    DisplayRatePacer *m_pacer;
    QVector<int> m_channelStates = QVector<int>(ChannelCount, 0);
    bool m_titleVisible = true;
    bool m_pictureDue = false;
};

#endif // CONTAMINATIONDIAGNOSTICWIDGET_H
