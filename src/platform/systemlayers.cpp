#include "taskbarindicator.h"

#include "linuxtaskbarindicator.h"
#include "nulltaskbarindicator.h"

TaskbarIndicator *TaskbarIndicator::create(QWidget *window)
{
#ifdef Q_OS_LINUX
    return new LinuxTaskbarIndicator(window);
#else
    return new NullTaskbarIndicator(window);
#endif
}
