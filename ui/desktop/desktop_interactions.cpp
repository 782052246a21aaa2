// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_interactions.h"

#include "error_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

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

bool DesktopInteractions::askSaveTags()
{
    return askYesNo(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("Les tags ont été modifiés. Voulez-vous les enregistrer ?"), Answer::Yes);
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
