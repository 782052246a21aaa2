// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a batch held open from their check to their write, so that
// each is opened once: a second open per file would cost as much as the
// write itself. A process may hold only so many files open, so past a bound
// a file is closed after its check and opened again for its write.
#pragma once

#include "file_layer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class HeldFiles {
public:
    // What the rest of the program may hold open meanwhile: its lists,
    // its threads' reads, the libraries' own files.
    static constexpr std::size_t kLeftForTheRest = 256;

    // Holds up to what the process may open, less what the rest needs.
    explicit HeldFiles(std::size_t count);

    // After its check: kept while there is room, else closed.
    void keepOrClose(std::size_t slot, std::unique_ptr<BinaryFile> file);
    // For its write: the one kept, or null.
    std::unique_ptr<BinaryFile> take(std::size_t slot);
    // Time passes at a question: another program may change a file
    // meanwhile, which a handle opened before would not show.
    void closeAll();

private:
    std::vector<std::unique_ptr<BinaryFile>> files_;
    std::size_t held_ = 0;
    std::size_t mostHeld_;
};
