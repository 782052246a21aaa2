// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_time.h"

#include "io_error.h"
#include "kept_time_refused.h"

KeptTime::KeptTime(BinaryFile& file, ModificationTime time) : file_(file), keep_(time == ModificationTime::Keep)
{
    if (keep_) {
        time_ = file_.modificationTime();
        if (!file_.trySetModificationTime(time_))
            throw KeptTimeRefused();
    }
}

KeptTime::~KeptTime()
{
    try {
        restore();
    } catch (const IoError&) {
    }
}

void KeptTime::restoreTo(const FileTime& time)
{
    if (keep_) {
        keep_ = false;
        file_.setModificationTime(time);
    }
}
