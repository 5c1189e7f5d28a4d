#ifndef CONTAMINATIONWARNINGFORM_H
#define CONTAMINATIONWARNINGFORM_H

#include <QGroupBox>

class PageFieldTable;
class QComboBox;
class QJsonObject;
class QLabel;

// The "Contamination warning" group: how sensitive the window contamination warning is, low,
// medium or high. The function selector's sensing page and the function setting window's
// contamination tab both show it.
class ContaminationWarningForm : public QGroupBox
{
    Q_OBJECT
public:
    explicit ContaminationWarningForm(QWidget *parent = nullptr);

    // Adds the sensitivity to a page's table.
    void addFields(PageFieldTable &table);
    // Shows the group while the "sensing" object has "contamiWarningVisible"; hidden, it holds
    // low without a notice.
    void applyDefinition(const QJsonObject &sensing);

    int sensitivity() const;
    void setSensitivity(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_label = nullptr;
    QComboBox *m_sensitivity = nullptr;
};

#endif // CONTAMINATIONWARNINGFORM_H
