// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_lists_saver.h"

#include "error_box.h"
#include "interactions.h"
#include "remembered_list.h"

#include <QDir>

RememberedListsSaver::RememberedListsSaver(Interactions& interactions, CodePage page)
    : interactions_(interactions), page_(std::move(page))
{
}

bool RememberedListsSaver::saveAll(std::span<RememberedList* const> lists, const ListFolders& folders)
{
    bool saved = true;
    for (RememberedList* list : lists) {
        try {
            list->save(folders);
            failedSaves_.erase(list);
        } catch (const std::exception& e) {
            if (!list->hasChanges())
                continue;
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
