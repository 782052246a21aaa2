// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_files.h"

HeldFiles::HeldFiles(std::size_t count) : files_(count)
{
    const std::size_t allowed = BinaryFile::mostOpenAtOnce();
    mostHeld_ = allowed > kLeftForTheRest ? allowed - kLeftForTheRest : 0;
}

void HeldFiles::keepOrClose(std::size_t slot, std::unique_ptr<BinaryFile> file)
{
    if (!file || held_ >= mostHeld_)
        return;
    files_.at(slot) = std::move(file);
    ++held_;
}

std::unique_ptr<BinaryFile> HeldFiles::take(std::size_t slot)
{
    std::unique_ptr<BinaryFile> file = std::move(files_.at(slot));
    if (file)
        --held_;
    return file;
}

void HeldFiles::closeAll()
{
    for (std::unique_ptr<BinaryFile>& file : files_)
        file.reset();
    held_ = 0;
}
