// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "design_layout.h"
#include "error_box.h"
#include "file_system.h"
#include "file_url.h"
#include "fill_note_text.h"
#include "fit_label.h"
#include "folder_window.h"
#include "id3v2_write_text.h"
#include "interactions.h"
#include "link_label.h"
#include "links.h"
#include "list_thread.h"
#include "path_parts.h"
#include "path_parts.h"
#include "players_hint.h"
#include "push_button.h"
#include "qt_text.h"
#include "remembered_list_panel.h"
#include "remembered_lists_saver.h"
#include "tag_edit.h"
#include "whole_character_fit.h"
#include "window_builder.h"
#include "window_design.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {

// The layout is drawn for the window font's text at 11 pixels (8 points at
// 96 dots per inch); everything grows with the font's actual height.
double scaleFor(const QFont& windowFont)
{
    QFont reference = windowFont;
    reference.setPixelSize(11);
    return static_cast<double>(QFontMetrics(windowFont).height()) / QFontMetrics(reference).height();
}

// A file dropped on the window is one file of this computer, not a folder,
// or nothing the window takes. Its URL is read as bytes, so that a name
// outside the system's encoding stays the same file.
std::optional<std::string> droppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1)
        return std::nullopt;
    const std::optional<FileUrl> url = parseFileUrl(urls.constFirst().toEncoded().toStdString());
    if (!url || !url->local || url->path.empty() || pathKind(url->path) == PathKind::Folder)
        return std::nullopt;
    return url->path;
}

void setMarkHint(QLabel* mark, const QString& hint)
{
    mark->setToolTip(plainTooltip(hint));
    mark->setAccessibleDescription(hint);
    mark->setVisible(!hint.isEmpty());
}

} // namespace

MainWindow::MainWindow(Interactions& interactions, ListFolders listFolders, CodePage page)
    : interactions_(interactions),
      listFolders_(std::move(listFolders)),
      scale_(scaleFor(design::windowFont())),
      settings_(listFolders_),
      session_(page, interactions),
      openDialog_(interactions, this),
      listsSaver_(interactions, page),
      // The system's locale, which the program's own French default does not change.
      neighbours_(QLocale::system(), [this] {
          showNeighbours();
          emit neighboursListed();
      })
{
    setFont(design::windowFont());
    setWindowTitle(QString::fromUtf8(design::kWindowTitle));
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);

    // A window smaller than its design scrolls rather than squeezes it.
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    setCentralWidget(scrollArea);

    canvas_ = new QWidget;
    canvas_->setAutoFillBackground(true);
    canvas_->setBackgroundRole(QPalette::Window);
    layout_ = new DesignLayout(canvas_, design::kClientSize, scale_, true);
    scrollArea->setWidget(canvas_);

    controls_ = buildWindowControls(*layout_, session_,
                                    [this](const std::function<void()>& step) { return runStep(step); });
    for (const design::RememberedList& d : design::rememberedLists())
        rememberedLists_.push_back(controls_.*d.control);
    connectFields();
    connectButtons();
    showId3v2WriteBox();
    resize(layout_->scaled(QRect({}, design::kWindowSize)).size());
    controls_.openButton->setFocus();
    canvas_->installEventFilter(this);
}

// Once the first paint has reached the screen, what it did not need: the
// lists and the folder's listing.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, [this] {
            loadRememberedLists();
            neighbours_.startListing();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::loadRememberedLists()
{
    if (listsLoaded_)
        return;
    listsLoaded_ = true;
    for (RememberedListPanel* panel : rememberedLists_) {
        RememberedList& list = panel->list();
        connect(&list, &RememberedList::loadingChanged, this, [this](bool loading) {
            listsLoading_ += loading ? 1 : -1;
            if (listsLoading_ == 1 && loading)
                setCursor(Qt::BusyCursor);
            if (listsLoading_ == 0) {
                unsetCursor();
                emit rememberedListsLoaded();
            }
        });
        list.load(listFolders_, [this](std::exception_ptr failure) {
            runStep([&] { std::rethrow_exception(failure); });
        });
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::connectFields()
{
    for (const design::Field& d : design::fields()) {
        TagEdit* edit = controls_.*d.control;
        fields_[static_cast<std::size_t>(d.field)] = edit;
        connect(edit, &TagEdit::edited, this, [this, edit, field = d.field] {
            // The ID3v2 tag gets the text as the user sees it, composed.
            runStep([&] {
                session_.edit(field, toCodePage(edit->text(), codePage()),
                              edit->text().normalized(QString::NormalizationForm_C).toStdString());
            });
        });
        connect(edit, &TagEdit::keyRefused, this, [this] { interactions_.beep(); });
    }
    TagEdit* track = controls_.trackEdit;
    connect(track, &TagEdit::edited, this, [this, track] {
        runStep([&] { session_.editTrack(toCodePage(track->text(), codePage())); });
    });
    connect(track, &TagEdit::keyRefused, this, [this] { interactions_.beep(); });
}

void MainWindow::connectButtons()
{
    PushButton* open = controls_.openButton;
    PushButton* write = controls_.writeButton;
    connect(open, &QPushButton::clicked, this, [this] {
        controls_.vanishedNotice->clear();
        runStep([this] {
            session_.open([this]() -> std::optional<std::string> {
                if (!openDialog_.execute())
                    return std::nullopt;
                return toNativePath(openDialog_.fileName());
            });
        });
    });
    connect(write, &QPushButton::clicked, this, [this] {
        runFileChange([this] {
            session_.write();
            if (const auto outcome = session_.lastId3v2Write())
                if (const std::optional<QString> text = id3v2WriteOutcomeText(*outcome))
                    interactions_.showError(*text);
            if (const std::optional<Id3v2RewriteRefusal> why = session_.lastId3v2Refusal())
                interactions_.showError(id3v2RefusedWriteText(*why));
        });
    });
    connect(controls_.removeButton, &QPushButton::clicked, this,
            [this] { runFileChange([this] { session_.removeTag(); }); });
    connectChoice(controls_.keepDateBox, settings_.keepsFileDate(), &UserSettings::setKeepFileDate,
                  [this](bool keep) { session_.setKeepModificationTime(keep); });
    id3v2WriteHint_ = controls_.id3v2WriteBox->toolTip();
    connectChoice(controls_.id3v2WriteBox, settings_.writesId3v2(), &UserSettings::setWriteId3v2,
                  [this](bool on) { session_.setWriteId3v2(on); });
    // The keys of the two buttons; clicking a disabled button does nothing.
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, open, &QPushButton::click);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, write, &QPushButton::click);
    // Ctrl+Z and its kin belong to the fields' own typing, and Ctrl+Alt
    // chords type letters on many Windows keyboards.
    connect(controls_.undoButton, &QPushButton::clicked, this, [this] { runFileChange([this] { session_.undo(); }); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, controls_.undoButton,
            &QPushButton::click);
    using enum FolderNeighbours::Direction;
    neighbourHints_ = {controls_.previousFileButton->toolTip(), controls_.nextFileButton->toolTip()};
    connect(controls_.previousFileButton, &QPushButton::clicked, this, [this] { moveInFolder(Previous); });
    connect(controls_.nextFileButton, &QPushButton::clicked, this, [this] { moveInFolder(Next); });
    // A key may move where its button is disabled: a file may have come after the last.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated, this,
            [this] { moveInFolder(Previous); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated, this,
            [this] { moveInFolder(Next); });
    controls_.folderButton->setAccessibleName(QStringLiteral("Dossier"));
    controls_.folderButton->setAccessibleDescription(controls_.folderButton->toolTip());
    connect(controls_.folderButton, &QPushButton::clicked, this, [this] { openFolderWindow(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, controls_.folderButton,
            &QPushButton::click);
    connect(controls_.id3v2Link, &LinkLabel::activated, this, [this] { fillFromId3v2(); });
    connect(controls_.titleFromFileButton, &QPushButton::clicked, this,
            [this] { runStep([this] { session_.titleFromFileName(); }); });
    connect(controls_.webPageButton, &QPushButton::clicked, this,
            [this] { interactions_.openUrl(QUrl(kMakerWebPage)); });
    connect(controls_.mailButton, &QPushButton::clicked, this,
            [this] { interactions_.openUrl(QUrl(kMakerMail)); });
}

void MainWindow::connectChoice(QCheckBox* box, bool checked, bool (UserSettings::*remember)(bool),
                               const std::function<void(bool)>& tellSession)
{
    box->setChecked(checked);
    tellSession(checked);
    connect(box, &QCheckBox::toggled, this, [this, box, remember, tellSession](bool on) {
        tellSession(on);
        if (!(settings_.*remember)(on) && !settingsNotWrittenTold_) {
            settingsNotWrittenTold_ = true;
            interactions_.showError(settings_.notWrittenText(box->text()));
        }
    });
}

bool MainWindow::runStep(const std::function<void()>& step)
{
    try {
        step();
        showSession();
        return true;
    } catch (const std::exception& e) {
        // What was done before the failure shows under the error box.
        showSession();
        showException(interactions_, e, codePage());
        return false;
    }
}

// After a change to the file, the folder is looked at again: a file that came
// meanwhile is listed on the thread, and the next move need not wait for it.
void MainWindow::runFileChange(const std::function<void()>& step)
{
    runStep(step);
    neighbours_.lookAgain();
    showNeighbours();
}

void MainWindow::fillFromId3v2()
{
    runStep([this] {
        Id3v2Fill fill = session_.fillFromId3v2(pasteFitter(codePage()));
        fill_ = std::move(fill);
        fillReadCount_ = session_.readCount();
    });
}

// A fill mark lasts while its field holds what the fill put there, and the
// file has not been read again since. A players mark shows where the field
// differs from the ID3v2 tag, unless the fill mark has something to say.
void MainWindow::showMarks()
{
    if (fill_ && fillReadCount_ != session_.readCount())
        fill_.reset();
    std::array<bool, kId3v2TextCount> fillSaid{};
    for (const design::FieldMark& d : design::fillMarks()) {
        const bool isTrack = d.text == Id3v2Text::Track;
        const auto field = static_cast<TagField>(d.text);
        const FillNote* note = !fill_ ? nullptr : isTrack ? &fill_->trackNote : &fill_->note(field);
        const bool holdsFill =
            fill_ && (isTrack ? session_.track() == fill_->track : session_.text(field) == fill_->texts[field]);
        const QString hint = note && holdsFill ? fillNoteText(*note, d.text, codePage()) : QString();
        setMarkHint(controls_.*d.control, hint);
        fillSaid[static_cast<std::size_t>(d.text)] = !hint.isEmpty();
    }
    for (const design::FieldMark& d : design::playersMarks()) {
        const std::optional<PlayersText> players =
            fillSaid[static_cast<std::size_t>(d.text)] ? std::nullopt : session_.playersText(d.text);
        setMarkHint(controls_.*d.control, players ? playersHint(*players) : QString());
    }
}

// On the thread, so that a tag read through, however long, holds up no key;
// what comes for an earlier state of the file is dropped by the session.
void MainWindow::readId3v2Texts()
{
    const std::optional<EditingSession::Id3v2Read> wanted = session_.id3v2ToRead();
    if (!wanted || wanted->stamp == id3v2Asked_)
        return;
    id3v2Asked_ = wanted->stamp;
    id3v2Reading_ = true;
    if (!id3v2Thread_)
        id3v2Thread_ = std::make_unique<ListThread>();
    id3v2Thread_->run([this, path = wanted->path, stamp = wanted->stamp, page = codePage(),
                       fit = pasteFitter(codePage())]() -> ListThread::Done {
        Id3v2Look look = lookAtId3v2Tag(path, page, fit);
        return [this, stamp, look = std::move(look)]() mutable {
            session_.takeId3v2(stamp, std::move(look));
            if (stamp == id3v2Asked_)
                id3v2Reading_ = false;
            showMarks();
            showId3v2WriteBox();
            if (!id3v2Reading_)
                emit id3v2Read();
        };
    });
}

void MainWindow::showSession()
{
    for (const TagField field : kAllTagFields) {
        TagEdit* edit = fields_[static_cast<std::size_t>(field)];
        // A field that already says what the session holds keeps the user's
        // own characters, cursor and undo, even where the page writes them
        // otherwise.
        if (toCodePage(edit->text(), codePage()) != session_.text(field))
            edit->setTextFromProgram(fromCodePage(session_.text(field), codePage()));
    }
    controls_.genreNameLabel->setText(fromCodePage(session_.genreName(), codePage()));
    controls_.folderLabel->setText(fromNativePath(session_.folderPart()));
    controls_.fileNameLabel->setText(fromNativePath(session_.fileNamePart()));
    // The track is digits, the same bytes in every page.
    if (controls_.trackEdit->text().toStdString() != session_.track())
        controls_.trackEdit->setTextFromProgram(QString::fromStdString(session_.track()));
    controls_.commentEdit->setLimit(static_cast<int>(session_.commentLimit()));
    controls_.writeButton->setEnabled(session_.canWrite());
    controls_.removeButton->setEnabled(session_.canRemove());
    controls_.id3v2Notice->setText(session_.hasId3v2()
                      ? QStringLiteral("Ce fichier a aussi un tag ID3v2, que la plupart des lecteurs affichent à la place de celui-ci.")
                      : QString());
    showUndo();
    showNeighbours();
    controls_.id3v2Link->setVisible(session_.hasId3v2());
    readId3v2Texts();
    showMarks();
    showId3v2WriteBox();
}

// Checked or not, the box keeps the user's choice; it is disabled, and says
// why, where this file's ID3v2 tag cannot take it.
void MainWindow::showId3v2WriteBox()
{
    QCheckBox* box = controls_.id3v2WriteBox;
    box->setEnabled(session_.canWriteId3v2());
    QString hint = id3v2WriteHint_;
    if (const std::optional<Id3v2RewriteRefusal> why = session_.id3v2Refusal())
        hint = id3v2RefusalText(*why);
    else if (!session_.hasId3v2())
        hint = session_.canWrite() ? QStringLiteral("Ce fichier n'a pas de tag ID3v2 : il n'y a rien à y écrire")
                                   : QStringLiteral("Aucun fichier ouvert");
    else if (!session_.id3v2LookedAt())
        hint = QStringLiteral("Lecture du tag ID3v2 en cours…");
    box->setToolTip(hint);
    box->setAccessibleDescription(hint);
}

void MainWindow::showUndo()
{
    const std::optional<EditingSession::FileOperation> undoable = session_.undoableOperation();
    controls_.undoButton->setEnabled(undoable.has_value());
    QString what = QStringLiteral("Remet le fichier comme avant la dernière écriture ou suppression de son tag "
                                  "faite ici");
    if (undoable == EditingSession::FileOperation::WriteTag)
        what = QStringLiteral("Remet le fichier comme avant la dernière écriture du tag : l'ancien tag, ou aucun");
    else if (undoable == EditingSession::FileOperation::RemoveTag)
        what = QStringLiteral("Remet dans le fichier le tag qui vient d'être supprimé");
    controls_.undoButton->setToolTip(
        what + QStringLiteral(" (Ctrl+R). Ouvrir un autre fichier met fin aux retours en arrière."));
}

// From the listing the window has: a keystroke looks at no disk. Until the
// folder is listed the buttons wait, and say so.
void MainWindow::showNeighbours()
{
    neighbours_.follow(session_.filePath());
    controls_.previousFileButton->setEnabled(neighbours_.has(FolderNeighbours::Direction::Previous));
    controls_.nextFileButton->setEnabled(neighbours_.has(FolderNeighbours::Direction::Next));
    const bool listing = neighbours_.isListing();
    if (listing == neighbourWaitShown_)
        return;
    neighbourWaitShown_ = listing;
    const QString waiting = QStringLiteral("Lecture du dossier en cours…");
    const std::array<PushButton*, 2> buttons{controls_.previousFileButton, controls_.nextFileButton};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setToolTip(listing ? neighbourHints_[i] + QStringLiteral(" : ") + waiting : neighbourHints_[i]);
        buttons[i]->setAccessibleDescription(listing ? waiting : QString());
    }
}

// Back in the window: a file may have come or gone meanwhile.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        neighbours_.lookAgain();
        showNeighbours();
    }
    QMainWindow::changeEvent(event);
}

// The folder is looked at first, and the move waits for its listing as the
// buttons do.
void MainWindow::moveInFolder(FolderNeighbours::Direction direction)
{
    if (neighbours_.isListing())
        return;
    neighbours_.lookAgainNow();
    showNeighbours();
    if (neighbours_.has(direction))
        openNeighbour(direction);
}

// The neighbour is found first, so that the save question, when it comes,
// comes once, just before that file opens.
void MainWindow::openNeighbour(FolderNeighbours::Direction direction)
{
    controls_.vanishedNotice->clear();
    runStep([&] {
        const FolderNeighbours::Neighbour neighbour = neighbours_.find(direction);
        if (neighbour.vanished.size() == 1)
            controls_.vanishedNotice->setText(
                QStringLiteral("« %1 » n'est plus dans le dossier : fichier sauté.")
                    .arg(fromNativePath(neighbour.vanished.front())));
        else if (neighbour.vanished.size() > 1)
            controls_.vanishedNotice->setText(
                QStringLiteral("%1 fichiers ne sont plus dans le dossier, dont « %2 » : fichiers sautés.")
                    .arg(neighbour.vanished.size())
                    .arg(fromNativePath(neighbour.vanished.front())));
        if (!neighbour.path)
            return;
        openDialog_.setFileName(fromNativePath(*neighbour.path));
        session_.openFile(*neighbour.path);
    });
}

void MainWindow::openFile(const std::string& path)
{
    controls_.vanishedNotice->clear();
    runStep([&] {
        // Opened by its own bytes, which a name shown with U+FFFD would lose.
        openDialog_.setFileName(fromNativePath(path));
        session_.openFile(path);
    });
}

// The current file's folder, or one the user chooses when none is open. A
// folder already shown is read again only once its window was closed.
void MainWindow::openFolderWindow()
{
    std::string folder;
    if (!session_.filePath().empty()) {
        folder = session_.folderPart();
    } else {
        const std::optional<QString> chosen = interactions_.chooseFolder(this, lastFolderChosen_);
        if (!chosen)
            return;
        lastFolderChosen_ = *chosen;
        folder = toNativePath(*chosen);
    }
    showFolderWindow(folder, {});
}

void MainWindow::openInFolderWindow(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return;
    const std::string folder = folderPart(paths.front());
    std::vector<std::string> names;
    for (const std::string& path : paths)
        if (folderPart(path) == folder)
            names.push_back(fileNamePart(path));
    showFolderWindow(folder, names);
}

void MainWindow::showFolderWindow(const std::string& folder, const std::vector<std::string>& only)
{
    if (!folderWindow_)
        folderWindow_ = std::make_unique<FolderWindow>(settings_, codePage(), interactions_, folderLink());
    if (folderWindow_->folder() != folder || folderWindow_->isHidden() || !only.empty() ||
        !folderWindow_->showsWholeFolder())
        folderWindow_->showFolder(folder, only);
    folderWindow_->show();
    folderWindow_->raise();
    folderWindow_->activateWindow();
}

// The folder's write and undo go through the main window's file as its own
// write would: its unsaved changes asked about first, then read again.
FolderBatchFlow::Link MainWindow::folderLink()
{
    FolderBatchFlow::Link link;
    link.options = [this] {
        BatchOptions options;
        options.keepModificationTime = session_.keepsModificationTime();
        options.writeId3v2 = session_.writesId3v2();
        return options;
    };
    const auto holdsCurrentFile = [this](const std::vector<std::string>& paths) {
        return std::any_of(paths.begin(), paths.end(),
                           [this](const std::string& path) { return samePath(path, session_.filePath()); });
    };
    link.beforeChange = [this, holdsCurrentFile](const std::vector<std::string>& paths) {
        if (!session_.isModified() || !holdsCurrentFile(paths))
            return true;
        bool goOn = false;
        runFileChange([&] { goOn = session_.askToSave(); });
        return goOn;
    };
    link.changed = [this, holdsCurrentFile](const std::vector<std::string>& paths) {
        if (holdsCurrentFile(paths))
            runFileChange([this] { session_.readAgain(); });
    };
    link.renamed = [this](const std::string& from, const std::string& to) {
        if (session_.followRename(from, to))
            showSession();
    };
    return link;
}

// 640 x 480 with the frame, in the middle of the screen.
void MainWindow::placeOnScreen()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(layout_->scaled(QRect({}, design::kWindowSize)).size() - frame);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        placeOnScreen();
    }
    QMainWindow::showEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

// Anything else shows the refused cursor.
void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The open flow may ask its question: it runs once the drop is over.
void MainWindow::dropEvent(QDropEvent* event)
{
    std::optional<std::string> file = droppedFile(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QMetaObject::invokeMethod(this, [this, path = std::move(*file)] { openFile(path); }, Qt::QueuedConnection);
}

// A failure, or the user stopping the save's write, keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window answers while its lists are written, a second close too.
    if (closing_ || (folderWindow_ && folderWindow_->isWriting())) {
        event->ignore();
        return;
    }
    closing_ = true;
    bool mayClose = false;
    runStep([&] { mayClose = session_.close(); });
    std::vector<RememberedList*> lists;
    for (RememberedListPanel* panel : rememberedLists_)
        lists.push_back(&panel->list());
    event->setAccepted(mayClose && listsSaver_.saveAll(lists, listFolders_));
    closing_ = false;
    // The program ends with its main window.
    if (event->isAccepted() && folderWindow_)
        folderWindow_->close();
}
