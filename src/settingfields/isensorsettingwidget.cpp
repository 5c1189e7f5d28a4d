#include "isensorsettingwidget.h"

ISensorSettingWidget::ISensorSettingWidget(QWidget *parent) : QWidget(parent)
{ }

QString ISensorSettingWidget::enableStateText(bool enabled)
{
    return enabled ? tr("(Enable)") : tr("(Disable)");
}

void ISensorSettingWidget::windowCloseEvent()
{
    emit windowCloseSignal();
}
