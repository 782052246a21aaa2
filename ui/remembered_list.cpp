#include "remembered_list.h"

#include "editing_session.h"
#include "list_file_io.h"
#include "sorted_combo_box.h"

#include <QDir>
#include <QFileInfo>

RememberedList::RememberedList(SortedComboBox* list, EditingSession& session, TagField field, QString fileName)
    : list_(list), session_(&session), field_(field), fileName_(std::move(fileName))
{
}

void RememberedList::pick() { session_->edit(field_, list_->entryAt(list_->currentIndex())); }

void RememberedList::add()
{
    const std::string& text = session_->text(field_);
    if (!text.empty())
        list_->addEntry(text);
}

void RememberedList::remove()
{
    const int row = list_->currentIndex();
    if (row >= 0)
        list_->removeEntry(row);
    session_->edit(field_, {});
}

QString RememberedList::pathIn(const QString& folder) const { return QDir(folder).filePath(fileName_); }

void RememberedList::load(const QString& folder)
{
    const QString path = pathIn(folder);
    if (QFileInfo(path).isFile())
        list_->setEntries(ReadListFile(path, fileName_));
    loaded_ = true;
}

void RememberedList::save(const QString& folder) const
{
    const QString path = pathIn(folder);
    if (!loaded_ && QFileInfo::exists(path))
        return;
    SaveListFile(path, list_->entries());
}
