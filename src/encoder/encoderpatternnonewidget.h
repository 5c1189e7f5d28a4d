#ifndef ENCODERPATTERNNONEWIDGET_H
#define ENCODERPATTERNNONEWIDGET_H

#include "abstractencoderpatternsettingwidget.h"

#include <QPointer>

class QLabel;

// The editor of an unused pattern: it only says so.
class EncoderPatternNoneWidget : public AbstractEncoderPatternSettingWidget
{
    Q_OBJECT

public:
    explicit EncoderPatternNoneWidget(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    QPointer<QLabel> m_label;
};

#endif // ENCODERPATTERNNONEWIDGET_H
