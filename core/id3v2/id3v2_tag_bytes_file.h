// SPDX-License-Identifier: GPL-3.0-or-later
// The tag's bytes, held in memory, as a TagLib file of nothing else: for the
// sources of this folder that hand a whole tag to TagLib.
#pragma once

#include <taglib/tfile.h>

class TagBytesFile : public TagLib::File {
public:
    explicit TagBytesFile(TagLib::IOStream* stream) : TagLib::File(stream) {}
    TagLib::Tag* tag() const override { return nullptr; }
    TagLib::AudioProperties* audioProperties() const override { return nullptr; }
    bool save() override { return false; }
};
