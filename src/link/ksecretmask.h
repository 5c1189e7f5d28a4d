#ifndef KSECRETMASK_H
#define KSECRETMASK_H

#include <QByteArray>
#include <QVector>

// Hides the sensor password wherever link bytes are shown or stored (info texts, trace lines,
// capture files, error texts). Frames that carry it are found by their own structure (length
// field, command letters, layout of the command), never by scanning for markers, so the
// password may hold any byte. In such a frame the password and the frame's CRC digits become
// '*'; a carrying frame whose structure does not hold up is masked whole after its command
// letters.
//
// As a stream mask it holds back the bytes of a carrying frame until the frame is complete,
// so what mask() returns can lag behind what it was given; flush() releases the rest.
class KSecretMask
{
public:
    // Where a frame carries the secret, by its payload (command letters first). Nothing when
    // `offset` is negative.
    struct SecretSpan
    {
        int offset = -1; // first payload character after which the search starts
        int fieldsBefore = 0; // ',' to pass from there before the secret begins
        int size = 0; // characters; 0: to the end of the payload
        bool isSet() const { return offset >= 0; }
    };

    // The one place that names the frames carrying the secret. A new command that carries it
    // adds a row to the table behind this function.
    static SecretSpan secretSpan(const QByteArray &command, int payloadSize);
    // Whether frames with these command letters can carry the secret in any size, and the
    // longest payload of theirs that a stream waits for (0 for other commands).
    static int longestCarrierPayload(const QByteArray &command);

    QByteArray mask(const QByteArray &bytes);
    QByteArray flush();
    void reset();

    // A whole stream of frames.
    static QByteArray maskFrames(const QByteArray &bytes);
    // A request payload of ours, masked by its own structure.
    static QByteArray maskPayload(const QByteArray &payload);
    // A text whose command letters (at `commandAt`) can be trusted but not its layout: a
    // request that cannot be framed, or a reply whose CRC held but whose length did not. A
    // carrying command is masked whole after its letters.
    static QByteArray maskCarrierWhole(const QByteArray &text, int commandAt);
    // A received frame that failed its checks. It can be a piece of any frame, a carrying
    // one included (cut at a marker byte inside the password), so every byte is masked.
    static QByteArray maskUnverified(const QByteArray &text);

private:
    struct Candidate
    {
        qint64 start; // stream index of the first length digit
        int length; // frame size that the length field states
        QByteArray bytes; // from the first length digit on
        bool afterStx;
    };

    static constexpr int RecentSize = 7; // STX, length field, command letters

    // Passes bytes on from `from` up to the end of the next carrier's header (or of the
    // chunk), masked where an earlier frame reaches; returns where it stopped.
    int passThrough(const QByteArray &bytes, int from, QByteArray &out);
    int carrierHeaderEnd(const QByteArray &bytes, int from) const;
    void append(char byte);
    void remember(char byte);
    void detectCandidate();
    // Decides a complete or hopeless candidate; false while it waits for more bytes.
    bool settle(const Candidate &candidate);
    void hideWhole(qint64 commandEnd, const QByteArray &command);
    void hide(qint64 from, qint64 to);
    QByteArray release(qint64 upTo);

    QByteArray m_held; // bytes not yet released, from stream index m_heldFrom
    QVector<bool> m_hidden; // one flag per held byte
    qint64 m_heldFrom = 0;
    qint64 m_position = 0; // stream index of the next byte
    qint64 m_hideUntil = 0; // later bytes below this index are masked as they come
    char m_recent[RecentSize] = {}; // the last bytes seen, to spot a length field and command
    int m_recentCount = 0;
    QVector<Candidate> m_candidates;
};

#endif // KSECRETMASK_H
