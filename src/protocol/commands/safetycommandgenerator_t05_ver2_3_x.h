#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_3_X_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_3_X_H

#include "safetycommandgenerator_t05_ver2_1_x.h"

// VN firmware 2.3.x: eight encoder patterns (the last four with input E) under sub-header 0B,
// and the second error-log layout.
class SafetyCommandGenerator_t05_Ver2_3_X : public SafetyCommandGenerator_t05_Ver2_1_X
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_3_X(QObject *parent = nullptr);

    QByteArray errorLogReadCommand() const override;
    QByteArray encoderInputWriteCommand(SafetyData::SafetySensorSettings *settings, int part,
                                        bool asReadReplies) override;

protected:
    QByteArray encoderSubHeader(int part) const override;
    // Enabled, input E, pulses, tolerance and the per-pattern blocks of eight patterns.
    void addEightPatternHeader(HeldRecordWriter &record, EncoderInputSetting *encoder,
                               const QVector<EncoderPatternSetting> &patterns,
                               const QVector<bool> &present) const;
    // Patterns 4 to 7 are in use only with input E.
    static QVector<EncoderPatternSetting> eightPatterns(EncoderInputSetting *encoder,
                                                        QVector<bool> *present);
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_3_X_H
