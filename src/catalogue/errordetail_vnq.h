#ifndef ERRORDETAIL_VNQ_H
#define ERRORDETAIL_VNQ_H

#include "errordetail_vn.h"

// The error catalogue of the VNQ model: the VN catalogue with the entries of the Q firmware
// replaced or added. Inherited entries keep their translations from the VN catalogue.
class ErrorDetail_VNQ : public ErrorDetail_VN
{
    Q_OBJECT
public:
    explicit ErrorDetail_VNQ(QObject *parent = nullptr);

    QHash<int, QString> errorDetails() const override;
    int model() const override;
};

#endif // ERRORDETAIL_VNQ_H
