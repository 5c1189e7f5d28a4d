#ifndef COMPANYWEBSITEURLS_H
#define COMPANYWEBSITEURLS_H

#include <QMap>
#include <QObject>
#include <QUrl>

// The maker's web site per language code, for the about dialog and the help menu.
class CompanyWebsiteUrls : public QObject
{
    Q_OBJECT
public:
    explicit CompanyWebsiteUrls(QObject *parent = nullptr);
    QUrl url(const QString &languageCode) const;

private:
    QMap<QString, QUrl> m_urls;
};

#endif // COMPANYWEBSITEURLS_H
