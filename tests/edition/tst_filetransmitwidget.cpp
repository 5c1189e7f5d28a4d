/*
 * Drives the page that turns a typed or pasted device list into a settings file, and reads the
 * written file back through the sensor's own protocol. Each test that saves builds a rig with a
 * sensor and a page holding separate settings and area tables, so the tests can tell whose
 * configuration was written and whether the sensor got its own back. The scripted answer and the
 * signal spy have to be in place before the save button is clicked, because results are checked
 * right after the click. The remaining tests cover input filtering, clipboard handling, serial
 * formats and the flags passed down from the enclosing page.
 */
#include "scriptedprompter.h"
#include "sensorpairs.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "simframing.h"

#include "edition/filetransmitwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/serialnumberwidget.h"
#include "edition/transmitwidget.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "link/kconnection.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorprotocoltable.h"
#include "settings/safetysensorsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Records = QVector<QPair<QByteArray, QByteArray>>;

// A file that cannot be opened gives the same empty array as an empty file, so callers must check
// existence separately where the difference matters.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The heads of the request frames of a dump, as the sensor would read them.
QByteArrayList frameHeads(const SDCardSettings &dump)
{
    // The dump's frames are joined before cutting, so requests are found in the whole byte stream
    // and do not depend on how the dump split it.
    QByteArray frames;
    for (const QByteArray &frame : dump.frames)
        frames += frame;
    QByteArrayList heads;
    for (const SimFraming::Request &request : SimFraming::cut(frames))
        heads << request.payload.left(4);
    return heads;
}

// The settings-file page beside a sensor object of a pair that has its own configuration;
// the page writes a configuration of its own.
struct FileRig
{
    // The members, the page included, are already constructed when this body runs. Each rig sets
    // its pair on the shared plugins manager again, since that instance outlives the rig.
    explicit FileRig(const char *pairName = "VN 7")
        : pair(sensorPair(pairName)), sensor(nullptr, nullptr, SensorProtocolTable::standard())
    {
        PluginsManager::instance()->setModelAndVersion(pair.model, pair.version);
        sensorTable.setVersionType(pair.version, pair.model);
        pageTable.setVersionType(pair.version, pair.model);
        // The page's table gets three items while the sensor's table is left as constructed, so
        // the two configurations are not set up alike.
        pageTable.setItemCount(3);
        sensor.setVersionType(pair.version, pair.model);
        sensor.setSensorSettings(&sensorSettings);
        sensor.setAreaModel(&sensorTable);
        page.setSensor(&sensor);
        // From here the page writes from its own settings and table, not from those the sensor was
        // given above.
        page.setTransmitData(&pageSettings, &pageTable);
        // An empty model selects the defaults; tests that need another file name or type set the
        // model again.
        page.setFileTransmitModel(QJsonObject());
    }

    QSpinBox *count() const { return page.findChild<QSpinBox *>(QStringLiteral("deviceCount")); }
    QPushButton *save() const
    {
        return page.findChild<QPushButton *>(QStringLiteral("saveButton"));
    }
    QCheckBox *excludeIp() const
    {
        return page.findChild<QCheckBox *>(QStringLiteral("excludeIp"));
    }
    void paste(const QString &text)
    {
        // The X clipboard may refuse a first owner change on a loaded display.
        QClipboard *clipboard = QApplication::clipboard();
        // The predicate sets the text itself, so each poll is a fresh attempt, until the text
        // reads back or qWaitFor times out.
        const bool owned = QTest::qWaitFor([clipboard, &text] {
            clipboard->setText(text);
            return clipboard->text() == text;
        });
        Q_UNUSED(owned) // a clipboard that never took the text shows in the rows
        QMetaObject::invokeMethod(&page, "pasteFromClipBoard");
    }
    // Serial number and password of every row.
    QStringList rows() const
    {
        // A row reads as "1234567/12345678", and an untouched row as a bare "/".
        QStringList result;
        for (int row = 0; row < page.deviceCount(); ++row)
            result << page.serialField(row)->text() + '/' + page.passwordField(row)->text();
        return result;
    }
    // Parsing goes through the protocol of the rig's sensor, so the file is read for the same
    // model and version it was written for.
    SDCardSettings dump(const QString &path)
    {
        return sensor.currentProtocol()->applySdCardSettings(fileBytes(path));
    }

    // Declaration order matters: the settings below take their model from this member in their
    // initialisers, so it has to be constructed first.
    SensorPair pair;
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    AreaTableModel sensorTable;
    AreaTableModel pageTable;
    SafetyData::SafetySensorSettings sensorSettings { nullptr, pair.model };
    SafetyData::SafetySensorSettings pageSettings { nullptr, pair.model };
    SafetySensor sensor;
    // Declared last so that it is destroyed first, while the sensor, settings and tables it was
    // handed by pointer still exist.
    FileTransmitWidget page;
};

// One line uses a semicolon, the other a tab, and both end in CR LF, so a single paste covers both
// separators and Windows line ends.
const char TwoDevices[] = "1234567;12345678\r\n7654321\t87654321\r\n";
} // namespace

// The settings-file output: the device list and the files written from it.
class TestFileTransmission : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sdCardFileCarriesTheDevices_data();
    void sdCardFileCarriesTheDevices();
    void foeFileNeedsItsSuffix_data();
    void foeFileNeedsItsSuffix();
    void failedSaveKeepsInputsAndFile_data();
    void failedSaveKeepsInputsAndFile();
    void typedAndPastedInputIsFiltered();
    void pasteSkipsMalformedLinesAndRefusesOverflow();
    void serialTypeSwitchAndLoadedSerials();
    void transmitObjectFlags();
};

void TestFileTransmission::sdCardFileCarriesTheDevices_data()
{
    QTest::addColumn<QJsonObject>("model");
    QTest::addColumn<bool>("excludeIp");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("default name") << QJsonObject() << false << "sd-conf.zeb";
    QTest::newRow("without the address group") << QJsonObject() << true << "sd-conf.zeb";
    QTest::newRow("catalogue name")
        << QJsonObject { { "SensorSDCardName", "bay-7" } } << false << "bay-7.zeb";
    // Type 1 selects the FoE output; a value the page does not know, such as 2, falls back to the
    // SD card file under its default name.
    QTest::newRow("unknown file type")
        << QJsonObject { { "FileType", 2 } } << false << "sd-conf.zeb";
}

void TestFileTransmission::sdCardFileCarriesTheDevices()
{
    QFETCH(QJsonObject, model);
    QFETCH(bool, excludeIp);
    QFETCH(QString, fileName);
    FileRig rig;
    rig.page.setFileTransmitModel(model);
    rig.paste(QString::fromLatin1(TwoDevices));
    QCOMPARE(rig.rows(), (QStringList { "1234567/12345678", "7654321/87654321" }));
    QVERIFY(rig.save()->isEnabled());
    rig.excludeIp()->setChecked(excludeIp);
    QSignalSpy saved(&rig.page, &FileTransmitWidget::sdCardSaveSucceeded);
    // The SD card save asks for a folder only; the page chooses the file name, which the next
    // check compares with the row's expectation.
    rig.prompter.answerFile(rig.dir.path());
    QTest::mouseClick(rig.save(), Qt::LeftButton);

    const QString path = rig.dir.filePath(fileName);
    // Comparing the whole listing also catches a leftover temporary file or a second output.
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files), QStringList { fileName });
    QCOMPARE(rig.prompter.askedTexts(), QStringList { "Transmission succeeded." });
    QCOMPARE(saved.count(), 1);
    // A successful save resets the page to one empty row, which also disables the button and
    // clears the address option.
    QCOMPARE(rig.rows(), QStringList { "/" });
    QVERIFY(!rig.save()->isEnabled());
    QVERIFY(!rig.excludeIp()->isChecked());
    // The page's settings and table must not stay on the sensor once the file is written, so both
    // pointers have to be the rig's originals.
    QCOMPARE(rig.sensor.sensorSettings(), &rig.sensorSettings);
    QCOMPARE(rig.sensor.areaModel(), &rig.sensorTable);

    const SDCardSettings dump = rig.dump(path);
    QVERIFY(dump.valid);
    QCOMPARE(dump.records, (Records { { "1234567", "12345678" }, { "7654321", "87654321" } }));
    // Every setting group of the page's configuration, the address group only when asked.
    rig.sensor.setSdCardInfo(rig.page.deviceRecords());
    // The sensor is given the page's configuration by hand here, so that it can build a reference
    // image without the page's save.
    rig.sensor.setSensorSettings(&rig.pageSettings);
    rig.sensor.setAreaModel(&rig.pageTable);
    const SDCardSettings whole
        = rig.sensor.currentProtocol()->applySdCardSettings(rig.sensor.buildSettingsImage(0));
    QByteArrayList expected = frameHeads(whole);
    // Guards the exclusion row: if the reference held no such head, removing it would change
    // nothing and the comparison would prove nothing.
    QVERIFY(expected.contains("SW09")); // the address group of this generation
    if (excludeIp)
        expected.removeAll("SW09");
    // The lists are compared in order and with duplicates, so a group that is missing, repeated or
    // moved fails. Only the four-byte heads count, because the device rows were already cleared
    // when the reference was built.
    QCOMPARE(frameHeads(dump), expected);
}

void TestFileTransmission::foeFileNeedsItsSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    // The suffix is matched without regard to case, and the name is written as the user gave it.
    QTest::newRow("capitals") << "cfg.FOE" << true;
    QTest::newRow("other suffix") << "cfg.txt" << false;
}

void TestFileTransmission::foeFileNeedsItsSuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    FileRig rig("RTVQ 1");
    rig.page.setFileTransmitModel(QJsonObject { { "FileType", 1 } });
    rig.paste(QStringLiteral("1234567,12345678\n"));
    QSignalSpy saved(&rig.page, &FileTransmitWidget::sdCardSaveSucceeded);
    // Unlike the SD card save, this dialog is answered with a full file path, so the user's own
    // suffix reaches the page.
    rig.prompter.answerFile(rig.dir.filePath(name));
    QTest::mouseClick(rig.save(), Qt::LeftButton);

    QCOMPARE(rig.prompter.savesAsked().size(), 1);
    QCOMPARE(rig.prompter.savesAsked().first().caption, QStringLiteral("Save FoE file"));
    // The dialog opens with this proposed file name, which the prompter records in its folder
    // field.
    QCOMPARE(rig.prompter.savesAsked().first().folder, QStringLiteral("foe_config.foe"));
    QCOMPARE(rig.prompter.savesAsked().first().filter, QStringLiteral("FoE File (*.foe)"));
    QCOMPARE(QFile::exists(rig.dir.filePath(name)), written);
    QCOMPARE(saved.count(), written ? 1 : 0);
    // Both outcomes give exactly one message, so a refused suffix is reported and not silently
    // dropped.
    QCOMPARE(
        rig.prompter.askedTexts(),
        QStringList { written ? "Transmission succeeded." : "FoE settings could not be saved." });
    if (written)
        QVERIFY(rig.dump(rig.dir.filePath(name)).valid);
    else
        QCOMPARE(rig.rows(), QStringList { "1234567/12345678" });
}

void TestFileTransmission::failedSaveKeepsInputsAndFile_data()
{
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("folder that does not exist") << true;
    QTest::newRow("no image to write over an old file") << false;
}

void TestFileTransmission::failedSaveKeepsInputsAndFile()
{
    QFETCH(bool, missingFolder);
    FileRig rig;
    // This is the default output name, so in the row without an image the save is aimed straight
    // at this file. In the other row the answer is a subfolder that does not exist.
    const QString oldFile = rig.dir.filePath(QStringLiteral("sd-conf.zeb"));
    {
        QFile file(oldFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old settings");
    }
    // A sensor object of a firmware it has no protocol for makes no image.
    SafetySensor bare(nullptr, nullptr, SensorProtocolTable::standard());
    bare.setVersionType(9, SensorTypeInformation::VN);
    if (!missingFolder)
        rig.page.setSensor(&bare);
    rig.paste(QString::fromLatin1(TwoDevices));
    // Success unticks this box, so ticking it first makes it visible whether a failure left the
    // inputs alone.
    rig.excludeIp()->setChecked(true);
    QSignalSpy saved(&rig.page, &FileTransmitWidget::sdCardSaveSucceeded);
    rig.prompter.answerFile(missingFolder ? rig.dir.filePath(QStringLiteral("gone"))
                                          : rig.dir.path());
    QTest::mouseClick(rig.save(), Qt::LeftButton);

    QCOMPARE(rig.prompter.askedTexts(), QStringList { "SD card settings could not be saved." });
    QCOMPARE(saved.count(), 0);
    QCOMPARE(rig.rows(), (QStringList { "1234567/12345678", "7654321/87654321" }));
    QVERIFY(rig.excludeIp()->isChecked());
    // Opening the target for writing before an image exists would already have emptied it; the old
    // content has to survive byte for byte.
    QCOMPARE(fileBytes(oldFile), QByteArray("old settings"));
    // A failed save must also take the page's settings and table off whichever sensor the page was
    // using.
    SafetySensor *used = missingFolder ? &rig.sensor : &bare;
    QVERIFY(used->sensorSettings() != &rig.pageSettings);
    QVERIFY(used->areaModel() != &rig.pageTable);
}

void TestFileTransmission::typedAndPastedInputIsFiltered()
{
    FileRig rig;
    rig.page.show();
    // This pointer is used again after the switch to the plus type, so the field has to keep the
    // same line edit.
    QLineEdit *serial = rig.page.serialField(0)->lineEdit();
    QTest::keyClicks(serial, QStringLiteral("1234"));
    // With the cursor in the middle, a rejected key must leave both text and cursor alone. The
    // digits 567 then go in at position 2, making 12 + 567 + 34 = 1256734.
    serial->setCursorPosition(2);
    QTest::keyClicks(serial, QStringLiteral("x"));
    QCOMPARE(serial->text(), QStringLiteral("1234"));
    QCOMPARE(serial->cursorPosition(), 2);
    QTest::keyClicks(serial, QStringLiteral("567"));
    QCOMPARE(serial->text(), QStringLiteral("1256734"));
    // The letters are dropped one by one as typed, which leaves exactly the eight digits a
    // password needs.
    QTest::keyClicks(rig.page.passwordField(0), QStringLiteral("1a2b3c4d5678"));
    QCOMPARE(rig.page.passwordField(0)->text(), QStringLiteral("12345678"));
    QVERIFY(rig.save()->isEnabled());

    // Plus type: letters and digits, complete from 8 to 16 characters.
    rig.page.setSerialPlusType(true);
    // The switch puts a K before a seven-digit serial, giving eight characters, the shortest
    // complete plus serial, so the button stays enabled.
    QCOMPARE(serial->text(), QStringLiteral("K1256734"));
    QVERIFY(!rig.page.serialField(0)->isLabelVisible());
    QVERIFY(rig.save()->isEnabled());
    serial->clear();
    // The dash and the space are dropped and the case is kept, leaving nine characters.
    QTest::keyClicks(serial, QStringLiteral("ZEB-05 rtvq"));
    QCOMPARE(serial->text(), QStringLiteral("ZEB05rtvq"));
    QVERIFY(rig.save()->isEnabled());
    // Seven characters, one short of the minimum.
    serial->setText(QStringLiteral("ZEB05rt"));
    QVERIFY(!rig.save()->isEnabled());
    // Seven characters plus ten typed would make 17; the field stops at 16, so the final 9 is
    // lost.
    QTest::keyClicks(serial, QStringLiteral("0123456789"));
    QCOMPARE(serial->text(), QStringLiteral("ZEB05rt012345678"));
    QVERIFY(rig.save()->isEnabled());
    QCOMPARE(rig.page.deviceRecords(), QByteArrayList { "ZEB05rt01234567812345678" });
    serial->setText(QStringLiteral("ZEB05rtvq"));
    // A record is the serial padded with spaces to 16 characters, then the password: 9 + 7 + 8 =
    // 24. Without the padding the password would not start at a fixed place.
    QCOMPARE(rig.page.deviceRecords(), QByteArrayList { "ZEB05rtvq       12345678" });
}

void TestFileTransmission::pasteSkipsMalformedLinesAndRefusesOverflow()
{
    FileRig rig;
    // The middle line has three fields and is skipped. The count still follows the three lines, so
    // the valid rows close up and an empty one is left at the end, which keeps saving disabled.
    rig.paste(QStringLiteral("1234567;12345678\n7654321;1;2\n1111111,22222222\n"));
    QCOMPARE(rig.count()->value(), 3);
    QCOMPARE(rig.rows(), (QStringList { "1234567/12345678", "1111111/22222222", "/" }));
    QVERIFY(!rig.save()->isEnabled());

    QStringList lines;
    // All 101 lines are well formed, so only their number can be the reason for refusal. The paste
    // is refused as a whole and the earlier rows stand.
    for (int n = 0; n < 101; ++n)
        lines << QStringLiteral("1234567;12345678");
    rig.paste(lines.join('\n'));
    QCOMPARE(rig.prompter.askedTexts(),
             QStringList { "The clipboard has records exeeding the list capability" });
    QCOMPARE(rig.prompter.asked().first().kind, IPrompter::Critical);
    QCOMPARE(rig.rows(), (QStringList { "1234567/12345678", "1111111/22222222", "/" }));

    // Copy gives back what a paste reads.
    rig.count()->setValue(2);
    QMetaObject::invokeMethod(&rig.page, "copyToClipboard");
    // Copy writes a tab between the fields and a line feed after each row, whichever separator was
    // pasted.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("1234567\t12345678\n1111111\t22222222\n"));
    // Cutting the list to one row first means the paste has to bring the second row back itself.
    rig.count()->setValue(1);
    rig.paste(QApplication::clipboard()->text());
    QCOMPARE(rig.rows(), (QStringList { "1234567/12345678", "1111111/22222222" }));
    QVERIFY(rig.save()->isEnabled());
}

void TestFileTransmission::serialTypeSwitchAndLoadedSerials()
{
    FileRig rig;
    rig.page.setSerialPlusType(true);
    // The second serial has only six characters; a paste takes it into the row although it is too
    // short to be saved.
    rig.paste(QStringLiteral("K12345678;11111111\nZEB05A;22222222\n"));
    // Back to seven digits: the digits are kept first, then the length is cut.
    rig.page.setSerialPlusType(false);
    // K12345678 becomes 12345678 and then 1234567; cutting to seven first would have left 123456.
    // ZEB05A keeps just 05, and the passwords are untouched.
    QCOMPARE(rig.rows(), (QStringList { "1234567/11111111", "05/22222222" }));

    SDCardSettings loaded;
    for (const char *serial : { "7654321", " 1111111", "2222222 ", "3333333", "4444444" })
        loaded.records << qMakePair(QByteArray(serial), QByteArray("99999999"));
    rig.page.setSDCardSerialNumber(loaded);
    // Loading replaces the serials, trims their spaces and grows the list from two rows to five.
    // The loaded passwords are ignored: each existing row keeps its own by position, and the new
    // rows have none.
    QCOMPARE(rig.rows(),
             (QStringList { "7654321/11111111", "1111111/22222222", "2222222/", "3333333/",
                            "4444444/" }));
    rig.page.setSerialPlusType(true);
    loaded.records
        = { qMakePair(QByteArray("ZEB-05RTVQ").leftJustified(16, ' '), QByteArray("00001111")) };
    rig.page.setSDCardSerialNumber(loaded);
    // The list shrinks to one row, the dash and the padding are dropped, and the first row's
    // password still stands, not the loaded 00001111.
    QCOMPARE(rig.rows(), QStringList { "ZEB05RTVQ/11111111" });
}

void TestFileTransmission::transmitObjectFlags()
{
    TransmitWidget page;
    FileTransmitWidget *file = page.filePage();
    QGroupBox *box = file->findChild<QGroupBox *>(QStringLiteral("fileTransmitGroupBox"));
    QLabel *note = file->findChild<QLabel *>(QStringLiteral("note"));
    page.updateSettingsModel(QJsonObject { { "isIpAddressVisible", false },
                                           { "isSerialPlusType", true },
                                           { "isOutputFoeType", true } });
    // The page is not shown in this test, so isVisible would be false for any of its widgets;
    // isHidden tells whether this one was hidden explicitly.
    QVERIFY(file->findChild<QCheckBox *>(QStringLiteral("excludeIp"))->isHidden());
    QCOMPARE(box->title(), QStringLiteral("FoE settings"));
    QCOMPARE(note->text(), QStringLiteral("Enter product serial number and 8 digits password."));
    // Values that are not booleans take the defaults.
    page.updateSettingsModel(
        QJsonObject { { "isIpAddressVisible", "no" }, { "isOutputFoeType", "true" } });
    QVERIFY(!file->findChild<QCheckBox *>(QStringLiteral("excludeIp"))->isHidden());
    // The string "true" is not a JSON boolean, so it does not select the FoE output.
    QCOMPARE(box->title(), QStringLiteral("SD card settings"));
    QCOMPARE(note->text(), QStringLiteral("Enter 7 digits serial number and 8 digits password."));
    // The second object leaves out the serial type, and the page goes back to seven digits instead
    // of keeping the plus type set before.
    QCOMPARE(file->serialField(0)->lineEdit()->maxLength(), 7);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
VAROLAN_TEST(TestFileTransmission)
#include "tst_filetransmitwidget.moc"
