// SPDX-License-Identifier: GPL-3.0-or-later
// The file itself through the window: a file changed behind it since it was
// read, asked about before a write or a removal; and the file's date, kept
// or not as the check box says, and asked about when it cannot be kept.
#include "file_times.h"
#include "window_test_case.h"

#ifndef _WIN32
#include "unprivileged_scope.h"

#include <unistd.h>

#include <filesystem>
#endif

namespace {

using Operation = EditingSession::FileOperation;
using Answer = EditingSession::ChangedFileAnswer;
using Change = EditingSession::FileChange;

std::string native(const QString& path) { return toNativePath(path); }

} // namespace

class FileChangesTest : public WindowTestCase {
    Q_OBJECT
    const QByteArray original = kMp3Audio + tag("Titre");

    void openSong()
    {
        w.openThroughTheDialog(song, original);
        QVERIFY(w.desktop->errors.isEmpty());
    }

private slots:

    // Each of the three signs of a change alone, before each operation,
    // with each answer.
    void aChangedFileIsAskedAbout_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("answer");
        for (const char* change : {"size", "time", "tag bytes"})
            for (const auto& [operation, operationName] :
                 {std::pair{Operation::WriteTag, "write"}, std::pair{Operation::RemoveTag, "removal"}})
                for (const auto& [answer, answerName] : {std::pair{Answer::ReadAgain, "read again"},
                                                         std::pair{Answer::Proceed, "proceed"},
                                                         std::pair{Answer::Cancel, "cancel"}})
                    QTest::addRow("%s, %s, %s", change, operationName, answerName)
                        << QString::fromLatin1(change) << int(operation) << int(answer);
    }
    void aChangedFileIsAskedAbout()
    {
        QFETCH(QString, change);
        QFETCH(int, operation);
        QFETCH(int, answer);
        const WindowView f = w.view();
        openSong();
        const bool writing = Operation(operation) == Operation::WriteTag;
        if (writing)
            userTypes(f.titleEdit(), QStringLiteral("Change ici"));

        // Another program's change, and only that one sign of it.
        const FileTime readAt = modificationTimeOf(native(song));
        QByteArray changed = original;
        if (change == "size")
            changed.prepend("ID");
        else if (change == "tag bytes")
            changed = kMp3Audio + tag("Ailleurs");
        writeBytes(song, changed);
        setModificationTimeOf(native(song), change == "time" ? pastTime() : readAt);

        w.desktop->removeAnswers = {true};
        w.desktop->changedFileAnswers = {Answer(answer)};
        (writing ? f.writeButton() : f.removeButton())->click();
        QCOMPARE(w.desktop->changedFileQuestions, std::vector<Operation>{Operation(operation)});
        QVERIFY(w.desktop->errors.isEmpty());
        const QString otherTitle = change == "tag bytes" ? QStringLiteral("Ailleurs") : QStringLiteral("Titre");
        switch (Answer(answer)) {
        case Answer::Cancel:
            QCOMPARE(readBytes(song), changed);
            QCOMPARE(f.titleEdit()->text(), writing ? QStringLiteral("Change ici") : QStringLiteral("Titre"));
            QCOMPARE(w.modified(), writing);
            break;
        case Answer::ReadAgain:
            QCOMPARE(readBytes(song), changed);
            QCOMPARE(f.titleEdit()->text(), otherTitle);
            QVERIFY(!w.modified());
            break;
        case Answer::Proceed:
            if (writing) {
                QCOMPARE(readBytes(song), changed.left(changed.size() - 128) + tag("Change ici"));
                QVERIFY(!w.modified());
            } else {
                QCOMPARE(readBytes(song), changed.left(changed.size() - 128));
                QVERIFY(f.titleEdit()->text().isEmpty());
            }
            break;
        }
        // The file as the window left it, or read again, asks nothing more.
        if (Answer(answer) != Answer::Cancel) {
            f.writeButton()->click();
            QCOMPARE(w.desktop->changedFileQuestions.size(), std::size_t{1});
        }
    }

    // A file untouched since it was read is not asked about, even when the
    // window itself wrote it in between.
    void anUnchangedFileIsNotAskedAbout()
    {
        const WindowView f = w.view();
        openSong();
        userTypes(f.titleEdit(), QStringLiteral("Un"));
        f.writeButton()->click();
        userTypes(f.titleEdit(), QStringLiteral("Deux"));
        f.writeButton()->click();
        w.desktop->removeAnswers = {true};
        f.removeButton()->click();
        QVERIFY(w.desktop->changedFileQuestions.empty());
        QCOMPARE(readBytes(song), kMp3Audio);
    }

    // With the box on, a write and a removal leave the file's modification
    // time as it was, to the nanosecond where the system keeps them.
    void theFileDateIsKeptWhenAsked_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("removal");
        QTest::newRow("write, kept") << true << false;
        QTest::newRow("removal, kept") << true << true;
        QTest::newRow("write, not kept") << false << false;
        QTest::newRow("removal, not kept") << false << true;
    }
    void theFileDateIsKeptWhenAsked()
    {
        QFETCH(bool, keep);
        QFETCH(bool, removal);
        const WindowView f = w.view();
        QVERIFY(!f.keepDateBox()->isChecked()); // off until the user turns it on
        if (keep)
            f.keepDateBox()->click();
        QCOMPARE(f.window.session().keepsModificationTime(), keep);
        writeBytes(song, original);
        setModificationTimeOf(native(song), pastTime());
        w.desktop->filesToChoose.push_back(song);
        f.openButton()->click();
        if (removal) {
            w.desktop->removeAnswers = {true};
            f.removeButton()->click();
            QCOMPARE(readBytes(song), kMp3Audio);
        } else {
            userTypes(f.titleEdit(), QStringLiteral("Date"));
            f.writeButton()->click();
            QCOMPARE(readBytes(song), kMp3Audio + tag("Date"));
        }
        QVERIFY(w.desktop->errors.isEmpty());
        if (keep)
            QCOMPARE(modificationTimeOf(native(song)), pastTime());
        else
            QVERIFY(modificationTimeOf(native(song)).seconds > pastTime().seconds);
    }

    // A file that this user may write but that belongs to another: its date
    // cannot be kept, which is asked about before the change; "Non" leaves
    // the file as it was, "Oui" makes the change with a new date.
    void aDateThatCannotBeKeptIsAskedAbout_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("write") << int(Change::WriteTag);
        QTest::newRow("removal") << int(Change::RemoveTag);
        QTest::newRow("undo") << int(Change::Undo);
    }
    void aDateThatCannotBeKeptIsAskedAbout()
    {
#ifdef _WIN32
        QSKIP("a handle that may write may set the time too");
#else
        if (::geteuid() != 0)
            QSKIP("needs a file owned by another user");
        QFETCH(int, change);
        const WindowView f = w.view();
        f.keepDateBox()->click();
        namespace fs = std::filesystem;
        fs::permissions(native(w.dir->path()), fs::perms::all);
        writeBytes(song, original);
        fs::permissions(native(song), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::group_write | fs::perms::others_read |
                                          fs::perms::others_write);
        setModificationTimeOf(native(song), pastTime());
        w.desktop->filesToChoose.push_back(song);
        f.openButton()->click();
        if (Change(change) != Change::RemoveTag)
            userTypes(f.titleEdit(), QStringLiteral("Nouveau"));
        if (Change(change) == Change::Undo)
            f.writeButton()->click(); // by the file's owner: its date is kept
        const QByteArray before = readBytes(song);
        QCOMPARE(modificationTimeOf(native(song)), pastTime());
        QPushButton* const button = Change(change) == Change::WriteTag    ? f.writeButton()
                                    : Change(change) == Change::RemoveTag ? f.removeButton()
                                                                          : f.undoButton();
        const QByteArray changed = Change(change) == Change::WriteTag    ? kMp3Audio + tag("Nouveau")
                                   : Change(change) == Change::RemoveTag ? kMp3Audio
                                                                         : original;
        {
            const UnprivilegedScope otherUser;
            QVERIFY(otherUser.active());
            w.desktop->removeAnswers = {true};
            w.desktop->withoutKeptDateAnswers = {false};
            button->click();
            QCOMPARE(w.desktop->keptDateChanges, std::vector{Change(change)});
            QCOMPARE(readBytes(song), before);
            QCOMPARE(modificationTimeOf(native(song)), pastTime());
            QVERIFY(button->isEnabled());

            w.desktop->removeAnswers = {true};
            w.desktop->withoutKeptDateAnswers = {true};
            button->click();
            QCOMPARE(w.desktop->keptDateChanges.size(), std::size_t{2});
            QCOMPARE(readBytes(song), changed);
            QVERIFY(modificationTimeOf(native(song)).seconds > pastTime().seconds);
        }
        QVERIFY(f.keepDateBox()->isChecked());
        QVERIFY(w.desktop->errors.isEmpty());
#endif
    }
};

QTEST_MAIN(FileChangesTest)
#include "file_changes_test.moc"
