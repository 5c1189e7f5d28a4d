/*
 * Picks the error catalogue class by model code and returns a new object under `parent`. VN has no
 * case of its own but comes from the default branch.
 */
#include "errordetailfactory.h"

#include "errordetail_rtv.h"
#include "errordetail_rtvq.h"
#include "errordetail_vn.h"
#include "errordetail_vnq.h"
#include "settings/sensortypeinformation.h"

AbstractErrorDetail *ErrorDetailFactory::create(int model, QObject *parent)
{
    switch (model) {
    case SensorTypeInformation::RTV:
        return new ErrorDetail_RTV(parent);
    case SensorTypeInformation::VNQ:
        return new ErrorDetail_VNQ(parent);
    case SensorTypeInformation::RTVQ:
        return new ErrorDetail_RTVQ(parent);
    default:
        return new ErrorDetail_VN(parent);
    }
}
