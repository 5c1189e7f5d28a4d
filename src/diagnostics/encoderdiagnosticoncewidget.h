#ifndef ENCODERDIAGNOSTICONCEWIDGET_H
#define ENCODERDIAGNOSTICONCEWIDGET_H

#include <QWidget>

class DiagnosticValueLabel;
class QGroupBox;
class QLabel;

// A titled group of four captioned values side by side, one group of the encoder diagnostics.
class EncoderDiagnosticOnceWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ItemCount = 4;

    explicit EncoderDiagnosticOnceWidget(QWidget *parent = nullptr);

    void setGroupTitle(const QString &title);
    // Items 0 to 3; any other index does nothing.
    void setItemTitle(int index, const QString &title);
    void setItemValue(int index, const QString &value);
    void setItemVisible(int index, bool visible);

    QString groupTitle() const;
    QString itemTitle(int index) const;
    QString itemValue(int index) const;

private:
    QGroupBox *m_group;
    QWidget *m_items[ItemCount];
    QLabel *m_titles[ItemCount];
    DiagnosticValueLabel *m_values[ItemCount];
};

#endif // ENCODERDIAGNOSTICONCEWIDGET_H
