/*
 * Tests the two base classes that give an object undo history and nested update batches, using
 * small hosts instead of real areas. A host's state is one text: saving pulls it through
 * snapshot(), and undo or redo pushes it back through restore(), so the recorded list, the index
 * and the host's state can be compared directly. A second host hands its starting state over in
 * held form and counts when it is turned into text. The batch host counts the begin and end hooks.
 * Tests build their own hosts and depend on no order among themselves.
 */
#include "areas/batchupdatesupport.h"
#include "areas/undoredosupport.h"
#include "testregistry.h"

#include <QtTest>

namespace {
// A host whose whole state is one text.
class TextHost : public UndoRedoSupport
{
public:
    // The state has to be changed before the save, because saving reads it back through
    // snapshot().
    void set(const QString &text)
    {
        state = text;
        saveUndoState();
    }

    QString state;
    // Counts onUndoStackChanged(), which shows whether a call really altered the history.
    int notifications = 0;
    // False blocks undo and redo while the recorded snapshots stay.
    bool allowed = true;
    // Makes restore() save again, as happens in a host whose setters record their changes.
    bool saveWhileRestoring = false;

protected:
    void snapshot(QString &text) override { text = state; }
    void restore(const QString &text) override
    {
        state = text;
        if (saveWhileRestoring)
            saveUndoState();
    }
    bool isUndoRedoAllowed() const override { return allowed; }
    void onUndoStackChanged() override { ++notifications; }
};

// A host that hands its state over unwritten, counting how often its text is written.
class HeldTextHost : public TextHost
{
public:
    // Mutable because stateHeld() is const but passes the address of this counter to the held
    // state.
    mutable int written = 0;

protected:
    // Holds a copy of the state together with a pointer to the counter of the host that made it.
    // The host must therefore live as long as a held state that may still be written, also when
    // another host has copied the history.
    class HeldText : public HeldState
    {
    public:
        HeldText(const QString &text, int *written) : m_text(text), m_written(written) { }
        QString text() const override
        {
            ++*m_written;
            return m_text;
        }
        QString m_text;
        int *m_written;
    };
    HeldStatePointer stateHeld() const override
    {
        return HeldStatePointer(new HeldText(state, &written));
    }
    // Compares with m_text and not with text(), so a comparison is not counted as writing. The
    // cast is valid because stateHeld() makes nothing but HeldText.
    bool isInHeldState(const HeldState &held) const override
    {
        return static_cast<const HeldText &>(held).m_text == state;
    }
};

// The hooks run for the outermost begin and end, so the two counters show where a batch really
// opens and closes.
class CountingBatch : public BatchUpdateSupport
{
public:
    int begins = 0;
    int ends = 0;

protected:
    void onBeginUpdate() override { ++begins; }
    void onEndUpdate() override { ++ends; }
};

// Both ends are included: numbered(9, 11) gives "9", "10", "11". A start above the end gives an
// empty list.
QStringList numbered(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}
} // namespace

class TestAreaMixins : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyHistoryDoesNothing();
    void undoAndRedoWalkTheHistory();
    void newStateTruncatesRedoBranch();
    void sameStateChangesNothing();
    void historyKeepsFiftySnapshots();
    void smallerMaximumTrimsAtNextSave();
    void restoringRecordsNothing();
    void assignmentCopiesHistory();
    void sharedLinesRestoreExactly();
    void heldStartIsWrittenWhenLeft();
    void batchesNest();
};

void TestAreaMixins::emptyHistoryDoesNothing()
{
    TextHost host;
    QVERIFY(!host.canUndo());
    QVERIFY(!host.canRedo());
    host.undo();
    host.redo();
    QCOMPARE(host.notifications, 0);
    // Index -1 stands for a history without a snapshot; the undo and redo before it must neither
    // move it nor notify.
    QCOMPARE(host.undoIndex(), -1);
}

void TestAreaMixins::undoAndRedoWalkTheHistory()
{
    TextHost host;
    host.state = QStringLiteral("a");
    // Records the current state as the first entry, which is the floor for undo. With "b" and "c"
    // saved after it the index is 2.
    host.resetUndoState();
    QCOMPARE(host.undoIndex(), 0);
    QVERIFY(!host.canUndo());
    host.set(QStringLiteral("b"));
    host.set(QStringLiteral("c"));

    host.undo();
    QCOMPARE(host.state, QStringLiteral("b"));
    host.undo();
    QCOMPARE(host.state, QStringLiteral("a"));
    QVERIFY(!host.canUndo());
    host.redo();
    QCOMPARE(host.state, QStringLiteral("b"));
    QVERIFY(host.canRedo());

    // The history stands at "b" with an entry on either side, so nothing but the switch can be
    // what blocks both directions.
    host.allowed = false;
    QVERIFY(!host.canUndo() && !host.canRedo());
    host.undo();
    QCOMPARE(host.state, QStringLiteral("b"));
}

void TestAreaMixins::newStateTruncatesRedoBranch()
{
    TextHost host;
    for (const QString &text : numbered(0, 4))
        host.set(text);
    host.undo();
    host.undo();
    QCOMPARE(host.undoIndex(), 2);
    // Five saves and two undos leave index 2 with "3" and "4" ahead. Saving a different state
    // drops those two and appends "new" at index 3.
    host.set(QStringLiteral("new"));
    QCOMPARE(host.undoSnapshots(), numbered(0, 2) << QStringLiteral("new"));
    QCOMPARE(host.undoIndex(), 3);
    QVERIFY(!host.canRedo());
}

void TestAreaMixins::sameStateChangesNothing()
{
    TextHost host;
    host.set(QStringLiteral("a"));
    host.set(QStringLiteral("a"));
    QCOMPARE(host.undoSnapshots(), QStringList { "a" });
    // Two saves, one notification: the second finds the state already recorded.
    QCOMPARE(host.notifications, 1);

    // Saving the current state again after two undos keeps the redo branch.
    for (const QString &text : numbered(0, 4))
        host.set(text);
    // The history is now "a", "0" to "4" with index 5; two undos lead to index 3 and state "2", so
    // the redo at the end has to give "3".
    host.undo();
    host.undo();
    const int notifications = host.notifications;
    host.saveUndoState();
    QCOMPARE(host.undoSnapshots(), QStringList { "a" } + numbered(0, 4));
    QCOMPARE(host.undoIndex(), 3);
    QCOMPARE(host.notifications, notifications);
    host.redo();
    QCOMPARE(host.state, QStringLiteral("3"));
}

void TestAreaMixins::historyKeepsFiftySnapshots()
{
    TextHost host;
    for (const QString &text : numbered(1, 51))
        host.set(text);
    // The default maximum is 50, so the 51st save drops the oldest entry and the index stays on
    // the last position, 49.
    QCOMPARE(host.undoSnapshots(), numbered(2, 51));
    QCOMPARE(host.undoIndex(), 49);
    // 49 undos reach the oldest entry; the other 11 must do nothing.
    for (int i = 0; i < 60; ++i)
        host.undo();
    QCOMPARE(host.state, QStringLiteral("2"));
}

void TestAreaMixins::smallerMaximumTrimsAtNextSave()
{
    TextHost host;
    for (const QString &text : numbered(1, 10))
        host.set(text);
    // Setting the maximum does not trim by itself. The next save makes eleven entries and cuts
    // them to the newest three, which puts the index at 2.
    host.setMaxUndoSize(3);
    QCOMPARE(host.undoSnapshots().size(), 10);
    host.set(QStringLiteral("11"));
    QCOMPARE(host.undoSnapshots(), numbered(9, 11));
    QCOMPARE(host.undoIndex(), 2);

    // A maximum below one still keeps the current state.
    host.setMaxUndoSize(0);
    host.set(QStringLiteral("12"));
    QCOMPARE(host.undoSnapshots(), QStringList { "12" });
    QCOMPARE(host.undoIndex(), 0);
}

void TestAreaMixins::restoringRecordsNothing()
{
    TextHost host;
    host.saveWhileRestoring = true;
    host.set(QStringLiteral("a"));
    host.set(QStringLiteral("b"));
    // restore() calls saveUndoState() in the middle of this undo. Had that been recorded as a new
    // state, "b" would be lost and redo impossible.
    host.undo();
    QCOMPARE(host.undoSnapshots(), QStringList({ "a", "b" }));
    QCOMPARE(host.undoIndex(), 0);
    QVERIFY(host.canRedo());
}

void TestAreaMixins::assignmentCopiesHistory()
{
    TextHost source;
    source.set(QStringLiteral("a"));
    source.set(QStringLiteral("b"));
    source.setMaxUndoSize(7);
    TextHost copy;
    // The cast selects the assignment of the base, so the history is copied but not the host's
    // text. The undo below then runs through the copy's own restore().
    static_cast<UndoRedoSupport &>(copy) = source;
    QCOMPARE(copy.undoSnapshots(), source.undoSnapshots());
    QCOMPARE(copy.undoIndex(), 1);
    copy.undo();
    QCOMPARE(copy.state, QStringLiteral("a"));
}

void TestAreaMixins::sharedLinesRestoreExactly()
{
    // Long multi-line states that differ in one line each time, one line outside Latin-1 and
    // one with a lone surrogate: every walk back and forth gives each state back exactly.
    const QString wide = QString::fromUtf8("Zone \u00e9\u4e2d\u2603 ") + QChar(0xd800);
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("%1:").arg(i) + QStringLiteral("0,1500,45.25|").repeated(500);
    lines << QString() << wide;
    TextHost host;
    QStringList states;
    for (int edit = 0; edit < 12; ++edit) {
        lines[edit % 4]
            = QStringLiteral("%1:").arg(edit) + QStringLiteral("1,900,12.5|").repeated(400 + edit);
        states << lines.join(QLatin1Char('\n'));
        host.set(states.last());
    }
    QCOMPARE(host.undoSnapshots(), states);
    // The history stands at state 11, so the first undo leads to state 10.
    for (int i = states.size() - 2; i >= 0; --i) {
        host.undo();
        QCOMPARE(host.state, states.at(i));
    }
    for (int i = 1; i < states.size(); ++i) {
        host.redo();
        QCOMPARE(host.state, states.at(i));
    }
    TextHost copy;
    copy = host;
    QCOMPARE(copy.undoSnapshots(), states);
    copy.undo();
    QCOMPARE(copy.state, states.at(states.size() - 2));

    // Twelve long states held in a sixth of their plain size.
    qint64 plain = 0;
    for (const QString &state : qAsConst(states))
        plain += state.size() * qint64(sizeof(QChar));
    // Twelve states of four long lines make 48 lines, of which 15 differ: twelve edits and the
    // three first lines that were saved before being replaced. Sharing whole lines alone would
    // save about two thirds, so the limit also needs less than two bytes per character.
    QVERIFY2(host.undoHistoryBytes() < plain / 6,
             qPrintable(QString::number(host.undoHistoryBytes())));
}

void TestAreaMixins::batchesNest()
{
    CountingBatch batch;
    batch.beginUpdate();
    batch.beginUpdate();
    QCOMPARE(batch.begins, 1);
    batch.endUpdate();
    QCOMPARE(batch.ends, 0);
    batch.endUpdate();
    QCOMPARE(batch.ends, 1);
    // An end without a begin is ignored; the nesting stays at 0 and does not go negative, which
    // would upset the next begin.
    batch.endUpdate();
    QCOMPARE(batch.ends, 1);
    QCOMPARE(batch.updateNesting(), 0);

    batch.beginUpdate();
    // Aborting closes the batch without the end hook. The nesting is 0 again, so the next begin
    // counts as an outermost one.
    batch.abortUpdate();
    QCOMPARE(batch.ends, 1);
    batch.beginUpdate();
    QCOMPARE(batch.begins, 3);

    // The nesting count is the object's own: assignment leaves it.
    CountingBatch other;
    static_cast<BatchUpdateSupport &>(other) = batch;
    QCOMPARE(other.updateNesting(), 0);
    QCOMPARE(batch.updateNesting(), 1);
}

void TestAreaMixins::heldStartIsWrittenWhenLeft()
{
    HeldTextHost host;
    host.state = QStringLiteral("loaded");
    // Starts the history from stateHeld(), so no text is written at this point.
    host.resetUndoState();
    // The history stands at the held state: nothing to undo, nothing written yet.
    QCOMPARE(host.undoIndex(), 0);
    QCOMPARE(host.notifications, 1);
    QVERIFY(!host.canUndo() && !host.canRedo());
    host.undo();
    QCOMPARE(host.state, QStringLiteral("loaded"));
    // isInHeldState() recognises the state, so this save neither writes the text nor notifies.
    host.set(QStringLiteral("loaded")); // still the same state
    QCOMPARE(host.written, 0);
    QCOMPARE(host.notifications, 1);

    // Leaving it writes it once, as the snapshot to go back to.
    host.set(QStringLiteral("edited"));
    QCOMPARE(host.written, 1);
    QCOMPARE(host.undoSnapshots(), QStringList({ "loaded", "edited" }));
    host.undo();
    QCOMPARE(host.state, QStringLiteral("loaded"));
    QVERIFY(!host.canUndo());
    host.redo();
    QCOMPARE(host.state, QStringLiteral("edited"));

    // A copy of a restarted history starts at the same held state.
    host.resetUndoState();
    HeldTextHost copy;
    // Assigns the whole host, text included. The copy's text is then replaced before its first
    // save, so "edited" in its history can have come from the held state alone.
    copy = host;
    copy.state = QStringLiteral("other");
    copy.set(QStringLiteral("other"));
    QCOMPARE(copy.undoSnapshots(), QStringList({ "edited", "other" }));
}

VAROLAN_TEST(TestAreaMixins)
#include "tst_areamixins.moc"
