// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_replacement.h"

#include "io_error.h"
#include "random_suffix.h"

#ifndef _WIN32
#include <cerrno>
#endif

namespace {

#ifdef _WIN32
constexpr int kFileExists = 80; // ERROR_FILE_EXISTS
#else
const int kFileExists = io_code::codeOfErrno(EEXIST);
#endif

} // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(target)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0;; ++attempt) {
        path_ = target + ".tagueur-" + randomSuffix();
        try {
            file_ = std::make_unique<BinaryFile>(path_, BinaryFile::Access::CreateNew);
            return;
        } catch (const IoError& error) {
            if (error.code() != kFileExists || attempt + 1 == kAttempts)
                throw;
        }
    }
}
