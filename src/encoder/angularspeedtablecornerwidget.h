#ifndef ANGULARSPEEDTABLECORNERWIDGET_H
#define ANGULARSPEEDTABLECORNERWIDGET_H

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// The caption in the corner of the area grid, above the velocity bands.
class AngularSpeedTableCornerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AngularSpeedTableCornerWidget(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QPointer<QHBoxLayout> m_layout;
    QPointer<QLabel> m_label;
};

#endif // ANGULARSPEEDTABLECORNERWIDGET_H
