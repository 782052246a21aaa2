// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own boxes for the questions about removing the tag, a file
// changed since it was read, a track beside a long comment, a date that
// cannot be kept and an ID3v2 frame longer than its field, answered as a user would: each button, Enter (the
// default) and Escape.
#include "desktop_interactions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Changed = EditingQuestions::ChangedFileAnswer;
using Conflict = EditingQuestions::TrackConflictAnswer;

} // namespace

class DesktopQuestionsTest : public QObject {
    Q_OBJECT

private slots:
    void eachAnswer_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("press"); // a button's text, "Enter" or "Escape"
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saying");  // a part of the question's text
        QTest::newRow("removal, yes") << "remove" << "&Oui" << 1 << "Supprimer le tag ID3v1 de ce fichier ?";
        QTest::newRow("removal, Enter is no") << "remove" << "Enter" << 0 << "128 derniers octets";
        QTest::newRow("removal, Escape is no") << "remove" << "Escape" << 0 << "";
        QTest::newRow("changed, read again")
            << "changed write" << "&Relire le fichier" << int(Changed::ReadAgain)
            << "Le fichier a changé depuis sa lecture";
        QTest::newRow("changed, write anyway") << "changed write" << "&Oui" << int(Changed::Proceed)
                                               << "Ecrire le tag quand même";
        QTest::newRow("changed, Enter cancels") << "changed write" << "Enter" << int(Changed::Cancel) << "";
        QTest::newRow("changed, Escape cancels") << "changed write" << "Escape" << int(Changed::Cancel) << "";
        QTest::newRow("changed, remove anyway") << "changed removal" << "&Oui" << int(Changed::Proceed)
                                                << "Supprimer son tag quand même";
        QTest::newRow("changed, no removal") << "changed removal" << "&Non" << int(Changed::Cancel) << "";
        QTest::newRow("conflict, shorten") << "conflict" << "&Raccourcir le commentaire"
                                           << int(Conflict::ShortenComment) << "sa fin « xyz » ne tient plus";
        QTest::newRow("conflict, drop the track") << "conflict" << "Retirer la &piste" << int(Conflict::DropTrack)
                                                  << "retirer la piste 12 ?";
        QTest::newRow("conflict, Enter leaves both") << "conflict" << "Enter" << int(Conflict::Undecided) << "";
        QTest::newRow("conflict, Escape leaves both") << "conflict" << "Escape" << int(Conflict::Undecided) << "";
        QTest::newRow("date not kept, write anyway") << "date write" << "&Oui" << 1
                                                     << "il appartient à un autre utilisateur";
        QTest::newRow("date not kept, Enter is no") << "date write" << "Enter" << 0
                                                    << "Ecrire le tag sans conserver la date du fichier ?";
        QTest::newRow("date not kept, no removal") << "date removal" << "&Non" << 0
                                                   << "Supprimer le tag sans conserver la date du fichier ?";
        QTest::newRow("date not kept, Escape is no") << "date undo" << "Escape" << 0
                                                     << "Remettre le fichier comme avant sans conserver sa date ?";
        QTest::newRow("long frame, yes") << "long frame" << "&Oui" << 1
                                         << "Tag ID3v2 : « Un très long titre »\nChamp : « Un très »";
        QTest::newRow("long frame, Enter is no") << "long frame" << "Enter" << 0 << "pour « Titre »";
        QTest::newRow("long frame, Escape is no") << "long frame" << "Escape" << 0 << "";
    }
    void eachAnswer()
    {
        QFETCH(QString, question);
        QFETCH(QString, press);
        QFETCH(int, answer);
        QFETCH(QString, saying);
        DesktopInteractions desktop(QStringLiteral("Tagueur"));
        QString seen;
        bool pressed = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || pressed)
                return;
            pressed = true;
            seen = box->windowTitle() + u'|' + box->text();
            if (press == QLatin1String("Enter")) {
                QTest::keyClick(box, Qt::Key_Return);
            } else if (press == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == press)
                        b->click();
            }
        });
        timer.start(20);
        const std::function<int()> ask = [&]() -> int {
            if (question == QLatin1String("remove"))
                return desktop.askRemoveTag();
            if (question == QLatin1String("changed write"))
                return int(desktop.askAboutChangedFile(EditingQuestions::FileOperation::WriteTag));
            if (question == QLatin1String("changed removal"))
                return int(desktop.askAboutChangedFile(EditingQuestions::FileOperation::RemoveTag));
            if (question == QLatin1String("date write"))
                return desktop.askToChangeWithoutKeptDate(EditingQuestions::FileChange::WriteTag);
            if (question == QLatin1String("date removal"))
                return desktop.askToChangeWithoutKeptDate(EditingQuestions::FileChange::RemoveTag);
            if (question == QLatin1String("long frame"))
                return desktop.askToWriteLongId3v2Text({TagField::Title, "Un tr\xC3\xA8s", "Un tr\xC3\xA8s long titre"},
                                                       CodePage(1252));
            if (question == QLatin1String("date undo"))
                return desktop.askToChangeWithoutKeptDate(EditingQuestions::FileChange::Undo);
            return int(desktop.askAboutTrackConflict({"xyz", "12"}, CodePage(1252)));
        };
        QCOMPARE(ask(), answer);
        QVERIFY(pressed);
        QVERIFY2(seen.startsWith(QLatin1String("Confirmation|")), qPrintable(seen));
        QVERIFY2(seen.contains(saying), qPrintable(seen));
    }
};

QTEST_MAIN(DesktopQuestionsTest)
#include "desktop_questions_test.moc"
