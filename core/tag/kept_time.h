// SPDX-License-Identifier: GPL-3.0-or-later
// A file's modification time kept through a change made through its handle,
// when asked. Setting a time needs more than writing does (on POSIX, owning
// the file): it is tried before the change, with the time the file already
// has, so that a time that cannot be kept changes nothing.
#pragma once

#include "file_layer.h"
#include "tag_io.h"

class KeptTime {
public:
    // Throws KeptTimeRefused, or IoError.
    KeptTime(BinaryFile& file, ModificationTime time);
    // On the way out of a failed change the time goes back quietly: the
    // change's own error is the one to report.
    ~KeptTime();
    KeptTime(const KeptTime&) = delete;
    KeptTime& operator=(const KeptTime&) = delete;

    void restore() { restoreTo(time_); }
    // Another time than the one the file had, once the change is done.
    void restoreTo(const FileTime& time);

private:
    BinaryFile& file_;
    bool keep_;
    FileTime time_;
};
