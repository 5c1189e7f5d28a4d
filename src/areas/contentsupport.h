#ifndef CONTENTSUPPORT_H
#define CONTENTSUPPORT_H

#include <QString>
#include <QStringList>

// The host's whole state as one text: what undo snapshots, copy and paste and drag and drop
// carry. The exceptions are option words a host may honour while loading.
class ContentSupport
{
public:
    virtual ~ContentSupport();

    virtual QString content() const = 0;
    virtual void setContent(const QString &content, const QStringList &exceptions) = 0;
};

#endif // CONTENTSUPPORT_H
