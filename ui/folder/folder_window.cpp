// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_window.h"

#include "cell_refusal_text.h"
#include "error_text.h"
#include "folder_batch_bar.h"
#include "folder_cell_delegate.h"
#include "folder_edit_bar.h"
#include "folder_table_model.h"
#include "names_from_tags_dialog.h"
#include "tags_from_names_dialog.h"
#include "qt_text.h"
#include "user_settings.h"
#include "whole_character_fit.h"
#include "window_design.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Wide enough for every column at its first width, at the window font.
constexpr QSize kFirstSize(1080, 520);
// One width a column, in the model's column order. They add up to 1045, so at the first window
// width of 1080 there are 35 pixels left for margins and a scroll bar.
constexpr int kFirstColumnWidths[] = {220, 160, 140, 140, 50, 45, 160, 130};
// A column added to the model without a width here stops the build, instead of letting restoreLook
// read past the end of the array.
static_assert(std::size(kFirstColumnWidths) == FolderTableModel::ColumnCount);

} // namespace

// The order of the members in the class counts here. renames_ is declared before flow_, so
// link.renamed is read before link is moved from, and model_ exists before both flows take its
// edits. reader_ is declared last and so destroyed first, while the widgets its listener writes
// to, children of this window, still exist.
FolderWindow::FolderWindow(UserSettings& settings, CodePage page, Interactions& interactions,
                           FolderBatchFlow::Link link, QWidget* parent)
    : QWidget(parent, Qt::Window),
      settings_(settings),
      model_(new FolderTableModel(page, this)),
      bar_(new FolderEditBar(page, this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)),
      progress_(new QProgressBar(this)),
      status_(new QLabel(this)),
      batchBar_(new FolderBatchBar(this)),
      renames_(model_->edits(), interactions, link.renamed),
      flow_(model_->edits(), interactions, std::move(link)),
      reader_(QLocale::system(), page, pasteFitter(page), listener())
{
    // Set before the rest because the model's font and the height of the rows are both taken from
    // font() below.
    setFont(design::windowFont());
    setObjectName(QStringLiteral("folderWindow"));
    sorted_->setSourceModel(model_);
    // Sorting compares what the model gives for its own sort role, not the text shown in the
    // cells.
    sorted_->setSortRole(FolderTableModel::kSortRole);
    sorted_->setSortLocaleAware(true);

    table_->setObjectName(QStringLiteral("folderTable"));
    table_->setAccessibleName(QStringLiteral("Fichiers MP3 du dossier"));
    table_->setModel(sorted_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A view does not take ownership of its delegate: with the table as its parent it is deleted
    // with it.
    table_->setItemDelegate(new FolderCellDelegate(page, table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    model_->setFont(font());
    // Tab then leaves the table for the next widget of the chain set below, instead of walking
    // through the cells.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // One line of text a row, as the main window's fields.
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setHighlightSections(false);
    // In the folder's order until a column is clicked.
    table_->horizontalHeader()->setSortIndicator(FolderTableModel::FileColumn, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the indicator set just before, and the sort(-1) that
    // follows brings the proxy back to the order of the source. Put the other way round, the table
    // would start out sorted by file name.
    table_->setSortingEnabled(true);
    // The rows come in that order: the proxy has none to make.
    sorted_->sort(-1);
    table_->horizontalHeader()->setToolTip(QStringLiteral("Cliquer sur une colonne pour trier les fichiers"));

    progress_->setObjectName(QStringLiteral("folderProgress"));
    progress_->setAccessibleName(QStringLiteral("Lecture du dossier"));
    progress_->setTextVisible(true);
    progress_->hide();
    status_->setObjectName(QStringLiteral("folderStatus"));
    status_->setTextFormat(Qt::PlainText);
    // A progress bar paints at once at each new value: a few times a second
    // is enough to see it move.
    progressTimer_.setSingleShot(true);
    progressTimer_.setInterval(100);
    connect(&progressTimer_, &QTimer::timeout, this, [this] { showProgress(); });

    bar_->setObjectName(QStringLiteral("folderEditBar"));
    connect(bar_, &FolderEditBar::applyAsked, this, &FolderWindow::applyToSelection);
    connect(bar_, &FolderEditBar::numberAsked, this, &FolderWindow::numberTracks);
    connect(bar_, &FolderEditBar::revertAsked, this, &FolderWindow::revertSelection);
    connect(bar_, &FolderEditBar::tagsFromNamesAsked, this, &FolderWindow::askTagsFromNames);
    connect(bar_, &FolderEditBar::namesFromTagsAsked, this, &FolderWindow::askNamesFromTags);
    connect(model_, &FolderTableModel::cellsRefused, this,
            [this](const std::vector<RefusedCell>& refused, CellField field) { sayRefused({{field, refused}}); });
    // Échap in a cell being edited leaves the edit alone: its editor has the focus.
    auto* revertKey = new QShortcut(QKeySequence(Qt::Key_Escape), table_);
    // The default context is the whole window: Escape typed in a field of the bar would then
    // revert the selected rows too.
    revertKey->setContext(Qt::WidgetShortcut);
    connect(revertKey, &QShortcut::activated, this, &FolderWindow::revertSelection);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(progress_);
    batchBar_->setObjectName(QStringLiteral("folderBatchBar"));
    connect(batchBar_, &FolderBatchBar::writeAsked, this, [this] { runBatch(false); });
    connect(batchBar_, &FolderBatchBar::undoAsked, this, [this] { runBatch(true); });
    connect(batchBar_, &FolderBatchBar::stopAsked, this, [this] { flow_.stop(); });
    connect(model_, &FolderTableModel::editsChanged, this, &FolderWindow::showWritable);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addWidget(table_, 1);
    layout->addWidget(batchBar_);
    layout->addLayout(bottom);
    // Top to bottom: the bar of fields, the table, the buttons of the batch;
    // set as one chain, each widget after the one before it.
    std::vector<QWidget*> order = bar_->tabOrder();
    order.push_back(table_);
    for (QWidget* widget : batchBar_->tabOrder())
        order.push_back(widget);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The table is where the user starts: the bar waits for a selection.
    table_->setFocus();
    // Done once the table has its model, since the header has no sections to resize before that.
    restoreLook();
}

FolderWindow::~FolderWindow() = default;

// Runs in the constructor's initialiser list, so it does no more than build closures over this;
// the widgets are touched when a read calls them. They are written for one order: listed, read for
// each lot of rows, id3v2Started, id3v2Read for each lot of looks, then finished. listingFailed
// ends a read in place of finished, and both emit folderRead so that a listener hears of the end
// either way.
FolderReader::Listener FolderWindow::listener()
{
    FolderReader::Listener l;
    l.listed = [this](std::size_t files) {
        files_ = files;
        model_->expect(files);
        progress_->setRange(0, static_cast<int>(files));
        showProgress();
    };
    // The timer is stopped before the text is set: a late showProgress would write its count over
    // the error.
    l.listingFailed = [this](int code) {
        progressTimer_.stop();
        progress_->hide();
        status_->setText(QStringLiteral("Le dossier ne peut pas être lu : %1").arg(ioErrorText(code)));
        showWritable();
        emit folderRead();
    };
    l.read = [this](std::vector<FolderRow> rows, std::size_t vanished) {
        // Vanished files give no row but count as read, or the bar would stop short of its end: of
        // 100 files listed, 97 rows and 3 vanished make 100. The size is taken here because rows
        // is moved from just after.
        readSoFar_ += rows.size() + vanished;
        vanished_ += vanished;
        model_->append(std::move(rows));
        // The arrows start from the first row.
        if (!table_->currentIndex().isValid() && sorted_->rowCount() > 0)
            table_->selectionModel()->setCurrentIndex(sorted_->index(0, 0), QItemSelectionModel::NoUpdate);
        // A running timer is left alone. Starting it again at each lot would push its timeout back
        // for as long as lots come in less than 100 ms apart, and the bar would not move. The
        // counters are up to date at once; only their display waits.
        if (!progressTimer_.isActive())
            progressTimer_.start();
    };
    l.id3v2Started = [this](std::size_t files) {
        // A count above zero is also what turns showProgress to its second phase, so it is set
        // before any tick of that phase.
        id3v2Files_ = files;
        emit tagsRead();
        progressTimer_.stop();
        if (files > 0) {
            progress_->setFormat(QStringLiteral("ID3v2 : %v sur %m"));
            progress_->setAccessibleName(QStringLiteral("Lecture des tags ID3v2"));
            progress_->setRange(0, static_cast<int>(files));
            progress_->setValue(0);
            status_->setText(QStringLiteral("%1 fichiers MP3 ; lecture des tags ID3v2…").arg(model_->size()));
        }
    };
    // row is a row of the model, not a line of the sorted table, so looks land on the right file
    // even if the user has sorted meanwhile. id3v2SoFar_ counts every look for the bar, marked_
    // those for which the model returns true.
    l.id3v2Read = [this](std::vector<std::pair<std::size_t, Id3v2Look>> looks) {
        id3v2SoFar_ += looks.size();
        for (auto& [row, look] : looks)
            if (model_->takeId3v2Look(row, std::move(look)))
                ++marked_;
        if (!progressTimer_.isActive())
            progressTimer_.start();
    };
    // Stopping the timer keeps a pending tick from replacing the summary with a progress text.
    l.finished = [this] {
        progressTimer_.stop();
        progress_->hide();
        QString said = model_->size() == 1 ? QStringLiteral("1 fichier MP3")
                                           : QStringLiteral("%1 fichiers MP3").arg(model_->size());
        // The parts are added only when they have something to say. With 120 rows, 7 marked and 2
        // vanished the line reads "120 fichiers MP3, dont 7 avec un tag ID3v2 différent (marqués)
        // ; 2 n'étaient plus dans le dossier".
        if (marked_ > 0)
            said += QStringLiteral(", dont %1 avec un tag ID3v2 différent (marqués)").arg(marked_);
        if (vanished_ > 0)
            said += QStringLiteral(" ; %1 n'étaient plus dans le dossier").arg(vanished_);
        status_->setText(said);
        // This can enable the button only if reader_ no longer says it is reading when it calls
        // finished.
        showWritable();
        emit folderRead();
    };
    return l;
}

// Clears everything tied to the old rows before the new read starts: the ways back of both flows,
// the open dialog, the model and the counters. During a write the call does nothing, and the
// folder shown stays.
void FolderWindow::showFolder(const std::string& folder, const std::vector<std::string>& only)
{
    // The rows stay while a write goes through them.
    if (flow_.isRunning())
        return;
    // Both flows give back row numbers, which would point at other files once the model is
    // refilled.
    flow_.forget();
    renames_.forget();
    lastStepRenamed_ = false;
    // Goes before the model is cleared, since the dialog was built over model_->edits(). The
    // QPointer turns null by itself, which lets the next dialog open, and deleting a null one does
    // nothing.
    delete nameDialog_;
    batchBar_->showUndoable(false);
    model_->clear();
    // id3v2Files_ at zero also puts showProgress back to its first phase.
    files_ = readSoFar_ = vanished_ = id3v2Files_ = id3v2SoFar_ = marked_ = 0;
    progressTimer_.stop();
    const QString shown = QDir::toNativeSeparators(fromNativePath(folder));
    setWindowTitle(QStringLiteral("Dossier : %1").arg(shown));
    status_->setText(QStringLiteral("Lecture du dossier…"));
    progress_->setFormat(QStringLiteral("%v sur %m"));
    progress_->setAccessibleName(QStringLiteral("Lecture du dossier"));
    // A range of 0 to 0 makes the bar show a busy state until listed gives the number of files.
    progress_->setRange(0, 0);
    progress_->show();
    wholeFolder_ = only.empty();
    reader_.read(folder, only);
    showWritable();
}

// Called wherever one of its two conditions may change: at the start and end of a read, and at
// each editsChanged of the model.
void FolderWindow::showWritable()
{
    batchBar_->showWritable(!reader_.isReading() && !model_->edits().changedRows().empty());
}

// The table holds still while the files change: the loop turns meanwhile.
void FolderWindow::runBatch(bool undoing)
{
    // The buttons can call this again while flow_ is still at work further up the stack; the
    // second call leaves here.
    if (flow_.isRunning() || reader_.isReading())
        return;
    const auto progress = [this](std::size_t done, std::size_t total) { batchBar_->showProgress(done, total); };
    // One button undoes two kinds of step. lastStepRenamed_ sends it to the renames, which are
    // taken back here without going through flow_; otherwise the last write is undone below.
    if (undoing && lastStepRenamed_ && renames_.canUndo()) {
        const std::vector<std::size_t> rows = renames_.undo();
        model_->showRenamed(rows);
        // While some renames can still be taken back the flag stays up, and the next undo comes to
        // this branch again. Once none is left, both the flag and the button go out.
        lastStepRenamed_ = renames_.canUndo();
        batchBar_->showUndoable(renames_.canUndo());
        status_->setText(rows.size() == 1 ? QStringLiteral("1 fichier a repris son nom")
                                          : QStringLiteral("%1 fichiers ont repris leur nom").arg(rows.size()));
        return;
    }
    batchBar_->showRunning(true, undoing);
    // Keeps the user from editing or selecting cells while events are handled in the middle of the
    // batch. Stop stays within reach, as it belongs to batchBar_.
    table_->setEnabled(false);
    // Comes back when the batch is over or stopped, with the rows that must be redrawn below.
    const std::vector<std::size_t> rows = undoing ? flow_.undo(progress) : flow_.write(progress);
    table_->setEnabled(true);
    batchBar_->showRunning(false);
    // A write's way back is the last step now: the renames' goes.
    if (!undoing && !rows.empty()) {
        renames_.forget();
        lastStepRenamed_ = false;
    }
    batchBar_->showUndoable(flow_.canUndo());
    model_->refreshRows(rows);
}

// Run by the timer, and once directly when the listing is in. The first phase shows files read,
// such as "Lecture des tags : 250 fichiers sur 1000…". The second moves the bar alone and leaves
// the text that id3v2Started set.
void FolderWindow::showProgress()
{
    if (id3v2Files_ > 0) {
        progress_->setValue(static_cast<int>(id3v2SoFar_));
        return;
    }
    progress_->setValue(static_cast<int>(readSoFar_));
    status_->setText(QStringLiteral("Lecture des tags : %1 fichiers sur %2…").arg(readSoFar_).arg(files_));
}

// Returns row numbers of the model, in the order of the lines on screen. If the table is sorted so
// that model rows 4, 0 and 2 are on its first three lines and all are selected, the result is 4,
// 0, 2, and numberTracks passes them on in that order.
std::vector<std::size_t> FolderWindow::selectedRows(bool allWhenNone) const
{
    QModelIndexList shown = table_->selectionModel()->selectedRows();
    std::vector<std::size_t> rows;
    if (shown.isEmpty() && allWhenNone) {
        rows.reserve(static_cast<std::size_t>(sorted_->rowCount()));
        for (int row = 0; row < sorted_->rowCount(); ++row)
            rows.push_back(static_cast<std::size_t>(sorted_->mapToSource(sorted_->index(row, 0)).row()));
        return rows;
    }
    // The selection model promises no order. The sort comes before mapToSource because row() is
    // the line on screen only for the proxy's indexes.
    std::sort(shown.begin(), shown.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    rows.reserve(static_cast<std::size_t>(shown.size()));
    for (const QModelIndex& index : shown)
        rows.push_back(static_cast<std::size_t>(sorted_->mapToSource(index).row()));
    return rows;
}

// Needs a selection, unlike numberTracks: with none, falling back on all rows would overwrite a
// field across the whole folder. Each filled field goes to all the rows in turn, and a refusal in
// one does not hold back the others. When anything was refused, the status line tells that instead
// of the number of files.
void FolderWindow::applyToSelection(const std::vector<FilledField>& filled)
{
    const std::vector<std::size_t> rows = selectedRows(false);
    if (rows.empty()) {
        status_->setText(QStringLiteral("Aucun fichier sélectionné : rien n'est appliqué"));
        return;
    }
    if (filled.empty()) {
        status_->setText(QStringLiteral("Aucun champ rempli : rien n'est appliqué"));
        return;
    }
    std::vector<std::pair<CellField, std::vector<RefusedCell>>> refused;
    for (const FilledField& f : filled)
        if (std::vector<RefusedCell> cells = model_->apply(rows, f.field, f.text, f.cut); !cells.empty())
            refused.emplace_back(f.field, std::move(cells));
    if (refused.empty())
        status_->setText(rows.size() == 1 ? QStringLiteral("Appliqué à 1 fichier, pas encore écrit")
                                          : QStringLiteral("Appliqué à %1 fichiers, pas encore écrits").arg(rows.size()));
    else
        sayRefused(refused);
}

void FolderWindow::numberTracks()
{
    // With no selection the whole table is numbered, in the order it is sorted in at that moment.
    const std::vector<std::size_t> rows = selectedRows(true);
    if (const std::vector<RefusedCell> refused = model_->number(rows); !refused.empty())
        sayRefused({{CellField::Track, refused}});
    else
        status_->setText(QStringLiteral("Pistes numérotées de 1 à %1, pas encore écrites").arg(rows.size()));
}

void FolderWindow::revertSelection()
{
    const std::vector<std::size_t> rows = selectedRows(false);
    // Escape with nothing selected ends here and leaves the status line as it was.
    if (rows.empty())
        return;
    model_->revert(rows);
    status_->setText(rows.size() == 1
                         ? QStringLiteral("Modifications non écrites reprises pour 1 fichier")
                         : QStringLiteral("Modifications non écrites reprises pour %1 fichiers").arg(rows.size()));
}

void FolderWindow::askTagsFromNames()
{
    // One dialog at a time, of either kind: both are kept in nameDialog_, which is null again once
    // the dialog is deleted.
    if (flow_.isRunning() || nameDialog_)
        return;
    auto* dialog = new TagsFromNamesDialog(model_->edits(), selectedRows(true),
                                           settings_.namePatterns(NamePatterns::TagsFromNames), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the work waits for accepted. WA_DeleteOnClose deletes the dialog
    // later, from the event loop, so its pattern and fills can still be read here.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        settings_.rememberNamePattern(NamePatterns::TagsFromNames, dialog->pattern());
        std::vector<CellFill> fills = dialog->fills();
        std::vector<std::size_t> rows;
        // Counts files, not cells: fills for rows 2, 2, 5 give 2 and 5. Only the last row is
        // compared, so this relies on the fills of one row being next to each other. It comes
        // before fills is moved from.
        for (const CellFill& f : fills)
            if (rows.empty() || rows.back() != f.row)
                rows.push_back(f.row);
        // The preview left out the cells the rules refuse: none is refused here.
        model_->fill(std::move(fills));
        status_->setText(rows.size() == 1
                             ? QStringLiteral("Tags d'après le nom pour 1 fichier, pas encore écrits")
                             : QStringLiteral("Tags d'après le nom pour %1 fichiers, pas encore écrits").arg(rows.size()));
    });
    nameDialog_ = dialog;
    dialog->open();
}

void FolderWindow::askNamesFromTags()
{
    if (flow_.isRunning() || nameDialog_)
        return;
    auto* dialog = new NamesFromTagsDialog(model_->edits(), selectedRows(true),
                                           settings_.namePatterns(NamePatterns::NamesFromTags), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Listens to renameAsked rather than accepted, so that the dialog can stay open. If no file
    // was renamed it is left as it is, the pattern is not remembered and the way back of an
    // earlier write is kept. accept() comes last, once there is something to show for it.
    connect(dialog, &NamesFromTagsDialog::renameAsked, this, [this, dialog] {
        const std::vector<std::size_t> rows = renames_.rename(dialog->plan());
        if (rows.empty())
            return;
        settings_.rememberNamePattern(NamePatterns::NamesFromTags, dialog->pattern());
        // The write's way back holds the old names: the renames are the last step now.
        flow_.forget();
        lastStepRenamed_ = true;
        batchBar_->showUndoable(renames_.canUndo());
        model_->showRenamed(rows);
        status_->setText(rows.size() == 1 ? QStringLiteral("1 fichier renommé")
                                          : QStringLiteral("%1 fichiers renommés").arg(rows.size()));
        dialog->accept();
    });
    nameDialog_ = dialog;
    dialog->open();
}

// Makes one part for each field and kind of refusal, with the files concerned, and joins them with
// semicolons. A field refused for two reasons thus gives two parts.
void FolderWindow::sayRefused(const std::vector<std::pair<CellField, std::vector<RefusedCell>>>& refused)
{
    // A few names: the rest is in the table, where the cells kept their value.
    constexpr std::size_t kNamesSaid = 3;
    QStringList said;
    for (const auto& [field, cells] : refused) {
        // The kinds found, each once, in the order they first appear among the cells.
        std::vector<CellRefusal> kinds;
        for (const RefusedCell& cell : cells)
            if (std::find(kinds.begin(), kinds.end(), cell.refusal) == kinds.end())
                kinds.push_back(cell.refusal);
        for (const CellRefusal kind : kinds) {
            QStringList names;
            std::size_t count = 0;
            // count goes up for cells of this kind alone, and past the limit too, so that it tells
            // afterwards whether names were left out. Five cells give three names and "…"; exactly
            // three give three names and no "…".
            for (const RefusedCell& cell : cells)
                if (cell.refusal == kind && count++ < kNamesSaid)
                    names << model_->index(static_cast<int>(cell.row), FolderTableModel::FileColumn).data().toString();
            if (count > kNamesSaid)
                names << QStringLiteral("…");
            // The three texts go into a single arg call, which fills the places in one pass: a
            // file name that contains "%2" is not taken for a place to fill.
            said << QStringLiteral("%1 : refusé pour %2 (%3)")
                        .arg(model_->headerData(FolderTableModel::columnOf(field), Qt::Horizontal).toString(),
                             names.join(QStringLiteral(", ")), cellRefusalText(kind, field));
        }
    }
    status_->setText(said.join(QStringLiteral(" ; ")));
}

void FolderWindow::restoreLook()
{
    const QSize size = settings_.folderWindowSize();
    // An invalid size means none was kept.
    resize(size.isValid() ? size : kFirstSize);
    const QList<int> widths = settings_.folderColumnWidths();
    QHeaderView* header = table_->horizontalHeader();
    // The kept widths are used all together or not at all: a list of another length than the
    // model's columns could not be matched to them.
    for (int column = 0; column < FolderTableModel::ColumnCount; ++column)
        header->resizeSection(column, widths.size() == FolderTableModel::ColumnCount ? widths[column]
                                                                                   : kFirstColumnWidths[column]);
}

// The last column is kept at the width it was stretched to.
void FolderWindow::keepLook()
{
    QList<int> widths;
    for (int column = 0; column < FolderTableModel::ColumnCount; ++column)
        widths << table_->horizontalHeader()->sectionSize(column);
    settings_.setFolderWindow(size(), widths);
}

void FolderWindow::closeEvent(QCloseEvent* event)
{
    // It closes once the file being written is done.
    if (flow_.isRunning()) {
        flow_.stop();
        // The event came through the loop that runs inside the batch: runBatch is still on the
        // stack and goes on using the window's widgets when flow_ returns.
        event->ignore();
        return;
    }
    // The look is kept here and not when the close is turned down above.
    keepLook();
    QWidget::closeEvent(event);
}
