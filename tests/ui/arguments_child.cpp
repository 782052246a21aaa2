// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the arguments as the program reads them, after its name, one a line
// in hexadecimal, for the test of a command line read whole.
//
// usage: arguments_child ARGUMENT...
#include "program_arguments.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = programArguments(argc, argv);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        for (const char byte : arguments[i])
            std::printf("%02x", static_cast<unsigned char>(byte));
        std::printf("\n");
    }
    return 0;
}
