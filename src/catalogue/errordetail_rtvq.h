#ifndef ERRORDETAIL_RTVQ_H
#define ERRORDETAIL_RTVQ_H

#include "abstracterrordetail.h"

// The error catalogue of the RTVQ model.
class ErrorDetail_RTVQ : public AbstractErrorDetail
{
    Q_OBJECT
public:
    explicit ErrorDetail_RTVQ(QObject *parent = nullptr);

    QHash<int, QString> errorDetails() const override;
    int model() const override;
};

#endif // ERRORDETAIL_RTVQ_H
