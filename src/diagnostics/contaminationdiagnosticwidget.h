#ifndef CONTAMINATIONDIAGNOSTICWIDGET_H
#define CONTAMINATIONDIAGNOSTICWIDGET_H

#include <QVector>
#include <QWidget>

class QLabel;

// The contamination state of the sensor window's eight optical channels, one level each.
class ContaminationDiagnosticWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ChannelCount = 8;

    explicit ContaminationDiagnosticWidget(QWidget *parent = nullptr);

    void setTitleVisible(bool visible);
    void setInformationWidgetVisible(bool visible);
    // Eight levels in channel order; repaints only when a level changes.
    void setContaminationLevels(const QVector<int> &levels);
    void clear();
    QVector<int> levels() const { return m_levels; }
    int repaintCount() const { return m_repaints; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QVector<int> m_levels = QVector<int>(ChannelCount, 0);
    int m_repaints = 0;
    QLabel *m_title;
    QLabel *m_legend;
};

#endif // CONTAMINATIONDIAGNOSTICWIDGET_H
