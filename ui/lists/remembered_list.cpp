// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_list.h"

#include "editing_session.h"
#include "list_thread.h"
#include "qt_text.h"
#include "sorted_list_model.h"

#include <memory>

RememberedList::RememberedList(SortedListModel& model, EditingSession& session, TagField field, std::string fileName,
                               QObject* parent)
    : QObject(parent),
      model_(model),
      session_(session),
      field_(field),
      store_(std::move(fileName), session.codePage()),
      thread_(std::make_unique<ListThread>())
{
}

RememberedList::~RememberedList() = default;

QString RememberedList::filePath(const ListFolders& folders) const { return fromNativePath(store_.filePath(folders)); }

void RememberedList::pick(int row)
{
    session_.edit(field_, row < 0 ? std::string() : std::string(model_.entries()[static_cast<std::size_t>(row)]));
}

void RememberedList::add()
{
    const std::string& text = session_.text(field_);
    if (text.empty())
        return;
    model_.add(text);
    changes_.added(text);
}

void RememberedList::remove(int row)
{
    if (row >= 0) {
        changes_.removed(std::string(model_.entries()[static_cast<std::size_t>(row)]));
        model_.removeAt(row);
    }
    session_.edit(field_, {});
}

void RememberedList::load(const ListFolders& folders, Outcome failed)
{
    loading_ = true;
    emit loadingChanged(true);
    thread_->run([this, folders, failed = std::move(failed)]() -> ListThread::Done {
        try {
            auto loaded = std::make_shared<LoadedList>(store_.load(folders));
            return [this, loaded] {
                state_ = loaded->state;
                changes_.applyTo(loaded->entries);
                model_.setEntries(std::move(loaded->entries));
                loading_ = false;
                emit loadingChanged(false);
            };
        } catch (...) {
            return [this, failed, failure = std::current_exception()] {
                loading_ = false;
                emit loadingChanged(false);
                failed(failure);
            };
        }
    });
}

bool RememberedList::save(const ListFolders& folders, std::chrono::steady_clock::time_point lockDeadline,
                          Outcome outcome)
{
    if (!store_.needsSave(folders, state_, changes_))
        return false;
    // The window may change the list while it is written: the job works on
    // copies, and only what it wrote is taken off the changes.
    auto shown = std::make_shared<const EntryList>(model_.entries());
    thread_->run([this, folders, lockDeadline, shown, changes = changes_, state = state_,
                  outcome = std::move(outcome)]() -> ListThread::Done {
        try {
            auto saved = std::make_shared<SavedList>(store_.save(folders, *shown, changes, state, lockDeadline));
            return [this, saved, changes, outcome] {
                state_ = saved->state;
                changes_.subtract(changes);
                if (saved->merged) {
                    changes_.applyTo(*saved->merged);
                    model_.setEntries(std::move(*saved->merged));
                }
                outcome(nullptr);
            };
        } catch (...) {
            return [outcome, failure = std::current_exception()] { outcome(failure); };
        }
    });
    return true;
}
