#ifndef ENCODERPATTERN2ENCODERTABLEWIDGET_H
#define ENCODERPATTERN2ENCODERTABLEWIDGET_H

#include "abstractencoderpatternsettingwidget.h"

#include <QPointer>

class EncoderSpeedTable;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

// Editor of an encoder-input pattern with two encoders: the velocity is divided into chained bands,
// each selecting an area. The bands stay inside the speed limit and every change is written into
// the pattern.
class EncoderPattern2EncoderTableWidget : public AbstractEncoderPatternSettingWidget
{
    Q_OBJECT

public:
    explicit EncoderPattern2EncoderTableWidget(QWidget *parent = nullptr);

    EncoderSpeedTable *speedTable() const;

    void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern) override;
    void setAreaCount(const int &count) override;
    void setEncoderInputMode(const int &mode) override;
    void setSpeedRange(const int &limit12, const int &limit34) override;
    void setMinMaxSpeedEditEnabled(const bool &enabled) override;
    void setAreaComments(const QStringList &comments) override;
    virtual void loadDivisorCount();
    virtual void loadSpeedTable();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void changeSpeedDivisor(int count);
    void copyToClipboard();
    void pasteFromClipBoard();
    void writeSpeeds();
    void writeAreas();

private:
    void setupUi();
    void retranslateUi();
    // The band limit: the encoders' own limit unless the controller supplies the velocity.
    int speedLimit() const;
    void applySpeedLimit();

    QPointer<QGroupBox> m_groupBox;
    QPointer<QLabel> m_speedDivisorLabel;
    QPointer<QSpinBox> m_speedDivisorSpinBox;
    QPointer<QToolButton> m_copyToolButton;
    QPointer<QToolButton> m_pasteToolButton;
    QPointer<QLabel> m_warningLabel;
    QPointer<EncoderSpeedTable> m_table;
};

#endif // ENCODERPATTERN2ENCODERTABLEWIDGET_H
