// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_look.h"

#include "file_layer.h"
#include "id3v2_file_source.h"
#include "id3v2_reading.h"

#include <exception>

Id3v2Look lookAtId3v2Tag(const std::string& path, const CodePage& page, const TextFitter& fit)
{
    Id3v2Look look;
    try {
        BinaryFile file(path, BinaryFile::Access::Read);
        Id3v2FileSource source(file);
        look.seen = takeId3v2Snapshot(file, source);
        look.refusal = id3v2RewriteRefusal(source);
        look.texts = Id3v2PlayersTexts(readId3v2Texts(source), page, fit);
    } catch (const std::exception&) {
        // What came before the failure stands.
    }
    return look;
}
