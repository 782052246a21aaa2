// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_interactions.h"

#include "batch_file_names.h"
#include "id3v2_write_text.h"
#include "error_box.h"
#include "qt_text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

void centreOnScreen(QWidget& box)
{
    box.adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    box.move(screen.center() - box.rect().center());
}

enum class Answer { Yes, No };

// "&Oui" answers true; "&Non", Escape and the close box false.
bool askYesNo(QMessageBox::Icon icon, const QString& caption, const QString& question, Answer byDefault)
{
    QMessageBox box(icon, caption, question);
    QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(byDefault == Answer::Yes ? yes : no);
    box.setEscapeButton(no);
    centreOnScreen(box);
    box.exec();
    return box.clickedButton() == yes;
}

struct Choice {
    QString text;
    QMessageBox::ButtonRole role;
};

// The index of the button pressed; the last button, which is the default,
// for Escape and the close box.
std::size_t askAmong(QMessageBox::Icon icon, const QString& question, std::initializer_list<Choice> choices)
{
    QMessageBox box(icon, QStringLiteral("Confirmation"), question);
    std::vector<QPushButton*> buttons;
    for (const Choice& choice : choices)
        buttons.push_back(box.addButton(choice.text, choice.role));
    box.setDefaultButton(buttons.back());
    box.setEscapeButton(buttons.back());
    centreOnScreen(box);
    box.exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return static_cast<std::size_t>((pressed == buttons.end() ? buttons.end() - 1 : pressed) - buttons.begin());
}

} // namespace

DesktopInteractions::DesktopInteractions(QString applicationTitle)
    : applicationTitle_(std::move(applicationTitle))
{
}

std::optional<QString> DesktopInteractions::chooseFile(QWidget* owner, const QString& lastPath)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QStringLiteral("mp3 (*.mp3)"));
    // The desktop's own dialog speaks the desktop's language; Qt's speaks French.
    if (QLocale::system().language() != QLocale::French)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!lastPath.isEmpty())
        dialog.selectFile(lastPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> DesktopInteractions::chooseFolder(QWidget* owner, const QString& lastFolder)
{
    QFileDialog dialog(owner, QStringLiteral("Dossier de MP3"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (QLocale::system().language() != QLocale::French)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!lastFolder.isEmpty())
        dialog.setDirectory(lastFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool DesktopInteractions::askSaveTags()
{
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("Les tags ont été modifiés. Voulez-vous les enregistrer ?"), Answer::Yes);
}

bool DesktopInteractions::askRemoveTag()
{
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("Supprimer le tag ID3v1 de ce fichier ?\n\n"
                                   "Ses 128 derniers octets seront effacés ; le reste du fichier ne change pas."),
                    Answer::No);
}

EditingQuestions::ChangedFileAnswer DesktopInteractions::askAboutChangedFile(FileOperation operation)
{
    using enum ChangedFileAnswer;
    const bool writing = operation == FileOperation::WriteTag;
    const QString question =
        QStringLiteral("Le fichier a changé depuis sa lecture : un autre programme l'a sans doute modifié.\n\n%1\n\n%2")
            .arg(writing ? QStringLiteral("Ecrire le tag quand même, par-dessus ce changement ?")
                         : QStringLiteral("Supprimer son tag quand même ?"),
                 writing ? QStringLiteral("« Relire le fichier » montre le tag qu'il a maintenant ; "
                                          "les modifications faites ici sont alors perdues.")
                         : QStringLiteral("« Relire le fichier » montre le tag qu'il a maintenant."));
    switch (askAmong(QMessageBox::Warning, question,
                     {{QStringLiteral("&Relire le fichier"), QMessageBox::ActionRole},
                      {QStringLiteral("&Oui"), QMessageBox::YesRole},
                      {QStringLiteral("&Non"), QMessageBox::NoRole}})) {
    case 0: return ReadAgain;
    case 1: return Proceed;
    default: return Cancel;
    }
}

EditingQuestions::TrackConflictAnswer DesktopInteractions::askAboutTrackConflict(const TrackConflict& conflict,
                                                                                 const CodePage& page)
{
    using enum TrackConflictAnswer;
    const QString question =
        QStringLiteral("Avec un numéro de piste, un tag ne garde que les 28 premiers caractères du commentaire : "
                       "sa fin « %1 » ne tient plus.\n\n"
                       "Raccourcir le commentaire, ou retirer la piste %2 ?\n\n"
                       "« Décider plus tard » garde les deux ici ; l'écriture du tag reposera la question.")
            .arg(fromCodePage(conflict.commentEnd, page), fromCodePage(conflict.track, page));
    switch (askAmong(QMessageBox::Question, question,
                     {{QStringLiteral("&Raccourcir le commentaire"), QMessageBox::AcceptRole},
                      {QStringLiteral("Retirer la &piste"), QMessageBox::DestructiveRole},
                      {QStringLiteral("&Décider plus tard"), QMessageBox::RejectRole}})) {
    case 0: return ShortenComment;
    case 1: return DropTrack;
    default: return Undecided;
    }
}

bool DesktopInteractions::askDropEdits()
{
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("Les champs ont des modifications qui ne sont pas écrites dans le fichier.\n\n"
                                   "Les abandonner pour remettre le fichier comme il était avant ?"),
                    Answer::No);
}

bool DesktopInteractions::askToChangeWithoutKeptDate(FileChange change)
{
    using enum FileChange;
    const QString what = change == WriteTag    ? QStringLiteral("Ecrire le tag sans conserver la date du fichier ?")
                         : change == RemoveTag ? QStringLiteral("Supprimer le tag sans conserver la date du fichier ?")
                                               : QStringLiteral("Remettre le fichier comme avant sans conserver sa date ?");
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("La date de ce fichier ne peut pas être conservée : il appartient à un autre "
                                   "utilisateur, et seul celui-ci peut la fixer.\n\n%1\n\n"
                                   "« Non » ne change rien au fichier.")
                        .arg(what),
                    Answer::No);
}

bool DesktopInteractions::askToWriteLongId3v2Text(const LongId3v2Text& text, const CodePage& /*page*/)
{
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    longId3v2TextQuestion(text.field, text.fieldText, text.frameText), Answer::No);
}

BatchQuestions::ChangedFilesAnswer DesktopInteractions::askAboutChangedFiles(const std::vector<std::string>& paths)
{
    using enum ChangedFilesAnswer;
    const QString question =
        QStringLiteral("Ces fichiers ont changé depuis leur lecture : un autre programme les a sans doute modifiés.\n\n"
                       "%1\n\nÉcrire leur tag quand même, par-dessus ces changements, ou les laisser de côté ? "
                       "« Annuler » n'écrit aucun fichier.")
            .arg(batchFileNames(paths));
    switch (askAmong(QMessageBox::Warning, question,
                     {{QStringLiteral("Écrire &quand même"), QMessageBox::YesRole},
                      {QStringLiteral("&Laisser de côté"), QMessageBox::NoRole},
                      {QStringLiteral("&Annuler"), QMessageBox::RejectRole}})) {
    case 0: return WriteAnyway;
    case 1: return LeaveOut;
    default: return Cancel;
    }
}

bool DesktopInteractions::askToChangeWithoutKeptDate(FileChange change, const std::vector<std::string>& paths)
{
    const QString what = change == FileChange::Undo
                             ? QStringLiteral("Les remettre comme avant sans conserver leur date ?")
                             : QStringLiteral("Écrire leur tag sans conserver leur date ?");
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("La date de ces fichiers ne peut pas être conservée : ils appartiennent à un autre "
                                   "utilisateur, et seul celui-ci peut la fixer.\n\n%1\n\n%2\n\n"
                                   "« Non » les laisse de côté ; les autres fichiers ne changent pas de date.")
                        .arg(batchFileNames(paths), what),
                    Answer::No);
}

bool DesktopInteractions::askToWriteLongId3v2Texts(const LongId3v2Text& text, const CodePage& /*page*/)
{
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    longId3v2TextQuestion(text.field, text.fieldText, text.frameText) +
                        QStringLiteral("\n\nLa réponse vaut pour tous les fichiers de cette écriture."),
                    Answer::No);
}

bool DesktopInteractions::askDropEdits(const std::vector<std::string>& paths)
{
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("Ces fichiers ont des modifications qui ne sont pas écrites :\n\n%1\n\n"
                                   "Les abandonner pour remettre les fichiers comme ils étaient avant ?")
                        .arg(batchFileNames(paths)),
                    Answer::No);
}

void DesktopInteractions::showSummary(const QString& message, bool warning)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, applicationTitle_, message,
                    QMessageBox::Ok);
    centreOnScreen(box);
    box.exec();
}

void DesktopInteractions::showError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle_, withFinalPeriod(message), QMessageBox::Ok);
    centreOnScreen(box);
    box.exec();
}

bool DesktopInteractions::askToQuitWithoutList(const QString& question)
{
    return askYesNo(QMessageBox::Warning, applicationTitle_, question, Answer::No);
}

void DesktopInteractions::beep() { QApplication::beep(); }

void DesktopInteractions::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

bool DesktopInteractions::askToRename(std::size_t files)
{
    const QString question =
        files == 1 ? QStringLiteral("Renommer 1 fichier ?\n\n« Annuler » dans la fenêtre du dossier lui rendra son nom.")
                   : QStringLiteral("Renommer %1 fichiers ?\n\n« Annuler » dans la fenêtre du dossier leur rendra leur "
                                    "nom.")
                         .arg(files);
    return askAmong(QMessageBox::Question, question,
                    {{QStringLiteral("&Renommer"), QMessageBox::AcceptRole},
                     {QStringLiteral("Annuler"), QMessageBox::RejectRole}}) == 0;
}
