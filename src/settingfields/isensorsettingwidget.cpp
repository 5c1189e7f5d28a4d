#include "isensorsettingwidget.h"

ISensorSettingWidget::ISensorSettingWidget(QWidget *parent) : QWidget(parent)
{ }

QString ISensorSettingWidget::enableStateText(bool enabled)
{
    //: After the name of a function that is switched on.
    const QString on = tr("(Enable)");
    //: After the name of a function that is switched off.
    const QString off = tr("(Disable)");
    return enabled ? on : off;
}

void ISensorSettingWidget::windowCloseEvent()
{
    emit windowCloseSignal();
}
