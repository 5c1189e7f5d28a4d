#ifndef ERRORDETAIL_RTV_H
#define ERRORDETAIL_RTV_H

#include "abstracterrordetail.h"

// The error catalogue of the RTV model.
class ErrorDetail_RTV : public AbstractErrorDetail
{
    Q_OBJECT
public:
    explicit ErrorDetail_RTV(QObject *parent = nullptr);

    QHash<int, QString> errorDetails() const override;
    int model() const override;
};

#endif // ERRORDETAIL_RTV_H
