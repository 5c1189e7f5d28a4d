#ifndef PRODUCTINFORMATIONWIDGET_H
#define PRODUCTINFORMATIONWIDGET_H

#include "settingfields/isensorsettingwidget.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QGroupBox;

// Date, product identity, user name and FSoE address of the general setting.
class ProductInformationWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit ProductInformationWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

public slots:
    void setDate(QString text);
    void productIdTextEdited(QString text);
    void productIdEditFinished();
    void userNameTextEdited(QString text);
    void userNameEditFinished();
    void fsoeSpinBoxChanged(int value);

signals:
    void actualProductIdChanged(QString text);
    void actualUserNameChanged(QString text);
    void fsoeAddressChanged(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void refreshHexLabel();

    QGroupBox *m_group = nullptr;
    QLabel *m_dateTitle = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_productIdTitle = nullptr;
    QLineEdit *m_productId = nullptr;
    QLabel *m_productIdNote = nullptr;
    QLabel *m_userNameTitle = nullptr;
    QLineEdit *m_userName = nullptr;
    QLabel *m_userNameNote = nullptr;
    QWidget *m_fsoeWidget = nullptr;
    QLabel *m_fsoeTitle = nullptr;
    QSpinBox *m_fsoeSpinBox = nullptr;
    QLabel *m_fsoeExplanation = nullptr;
    QLabel *m_fsoeHex = nullptr;
};

#endif // PRODUCTINFORMATIONWIDGET_H
