#include "remembered_list.h"

#include "cp1252.h"
#include "list_file_io.h"
#include "sorted_combo_box.h"
#include "tag_edit.h"

#include <QDir>
#include <QFileInfo>

RememberedList::RememberedList(SortedComboBox* list, TagEdit* field, QString fileName)
    : list_(list), field_(field), fileName_(std::move(fileName))
{
}

void RememberedList::pick()
{
    field_->setTextFromProgram(FromCp1252(list_->entryAt(list_->currentIndex())));
}

void RememberedList::add()
{
    const QString text = field_->text();
    if (!text.isEmpty())
        list_->addEntry(ToCp1252(text));
}

void RememberedList::remove()
{
    const int row = list_->currentIndex();
    if (row >= 0)
        list_->removeEntry(row);
    field_->setTextFromProgram({});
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
