#ifndef ERRORDETAIL_VN_H
#define ERRORDETAIL_VN_H

#include "abstracterrordetail.h"

// The error catalogue of the VN model.
class ErrorDetail_VN : public AbstractErrorDetail
{
    Q_OBJECT
public:
    explicit ErrorDetail_VN(QObject *parent = nullptr);

    QHash<int, QString> errorDetails() const override;
    int model() const override;
};

#endif // ERRORDETAIL_VN_H
