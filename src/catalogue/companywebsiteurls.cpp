/*
 * Holds one web address for each of two language codes, filled in on construction and only read
 * afterwards.
 */
#include "companywebsiteurls.h"

CompanyWebsiteUrls::CompanyWebsiteUrls(QObject *parent)
    : QObject(parent)
{
    m_urls.insert(QStringLiteral("ja"), QUrl(QStringLiteral("https://www.varolan.example/ja/"),
                                             QUrl::TolerantMode));
    m_urls.insert(QStringLiteral("en"), QUrl(QStringLiteral("https://www.varolan.example/en/"),
                                             QUrl::TolerantMode));
}

QUrl CompanyWebsiteUrls::url(const QString &languageCode) const
{
    if (languageCode.isEmpty())
        return QUrl();
    // A code without an entry, such as "de", gets the English address.
    return m_urls.value(languageCode, m_urls.value(QStringLiteral("en")));
}
