// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_lists_saver.h"

#include "error_box.h"
#include "error_text.h"
#include "interactions.h"
#include "remembered_list.h"

#include <QDir>
#include <QEventLoop>
#include <QCursor>
#include <QGuiApplication>

#include <optional>
#include <vector>

RememberedListsSaver::RememberedListsSaver(Interactions& interactions, CodePage page)
    : interactions_(interactions), page_(std::move(page))
{
}

bool RememberedListsSaver::saveAll(std::span<RememberedList* const> lists, const ListFolders& folders)
{
    // One wait for all: three lists held elsewhere keep the window no longer
    // than one.
    const auto lockDeadline = std::chrono::steady_clock::now() + ListStore::kLockWait;
    // Per list: nullopt while nothing was written, else the failure or none.
    std::vector<std::optional<std::exception_ptr>> outcomes(lists.size());
    QEventLoop waiting;
    int running = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const bool started = lists[i]->save(folders, lockDeadline, [&, i](std::exception_ptr failure) {
            outcomes[i] = failure;
            if (--running == 0)
                waiting.quit();
        });
        running += started ? 1 : 0;
    }
    if (running > 0) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        waiting.exec();
        QGuiApplication::restoreOverrideCursor();
    }

    bool saved = true;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        RememberedList* list = lists[i];
        if (!outcomes[i] || !*outcomes[i]) {
            failedSaves_.erase(list);
            continue;
        }
        if (!list->hasChanges())
            continue;
        try {
            std::rethrow_exception(*outcomes[i]);
        } catch (const std::exception& e) {
            if (!failedSaves_.insert(list).second) {
                const QString question = QStringLiteral("%1\n\nQuitter sans enregistrer la liste %2 ?")
                                             .arg(withFinalPeriod(errorText(e, page_)),
                                                  QDir::toNativeSeparators(list->filePath(folders)));
                if (interactions_.askToQuitWithoutList(question))
                    continue;
            } else {
                showException(interactions_, e, page_);
            }
            saved = false;
        }
    }
    return saved;
}
