#ifndef MESSAGERECORDER_H
#define MESSAGERECORDER_H

#include <QStringList>
#include <QtGlobal>

// Keeps the text of every Qt message logged while it lives, and passes each one on.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        texts().clear();
        previous() = qInstallMessageHandler(keep);
    }
    ~MessageRecorder() { qInstallMessageHandler(previous()); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // The messages logged so far.
    static QStringList &texts()
    {
        static QStringList kept;
        return kept;
    }

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        texts() << text;
        if (previous())
            previous()(type, context, text);
    }
};

#endif // MESSAGERECORDER_H
