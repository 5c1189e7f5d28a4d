#ifndef PRODUCTIDENTITYFORM_H
#define PRODUCTIDENTITYFORM_H

#include <QGroupBox>

class PageFieldTable;
class QLabel;
class QLineEdit;
class QSpinBox;

// The identity of a configuration: date, product identity, user name and FSoE address. Every
// page that edits the general setting shows it and declares its fields with addFields.
class ProductIdentityForm : public QGroupBox
{
    Q_OBJECT
public:
    explicit ProductIdentityForm(QWidget *parent = nullptr);

    // Adds the form's fields to a page's table. The FSoE row shows with the "general" object's
    // "FSoeInformation" item; hidden, it holds address 1.
    void addFields(PageFieldTable &table);

    QString date() const;
    void setDate(const QString &text);
    // The stored identity texts: "Undefined" while the edit is empty.
    QString productId() const;
    void setProductId(const QString &text);
    QString userName() const;
    void setUserName(const QString &text);
    int fsoeAddress() const;
    void setFsoeAddress(int value);
    // The characters typed identity texts may hold (the profile's extendComment); 0 by default.
    void setCommentMode(int mode) { m_commentMode = mode; }

signals:
    void actualProductIdChanged(QString text);
    void actualUserNameChanged(QString text);
    void fsoeAddressChanged(int value);
    // Any edit of a text or of the address.
    void edited();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildRows();
    void retranslate();
    void refreshHexText();

    int m_commentMode = 0;
    QLabel *m_dateTitle = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_productIdTitle = nullptr;
    QLineEdit *m_productId = nullptr;
    QLabel *m_productIdLimit = nullptr;
    QLabel *m_userNameTitle = nullptr;
    QLineEdit *m_userName = nullptr;
    QLabel *m_userNameLimit = nullptr;
    QWidget *m_fsoeWidget = nullptr;
    QLabel *m_fsoeTitle = nullptr;
    QSpinBox *m_fsoeSpinBox = nullptr;
    QLabel *m_fsoeExplanation = nullptr;
    QLabel *m_fsoeHex = nullptr;
};

#endif // PRODUCTIDENTITYFORM_H
