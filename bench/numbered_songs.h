// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the folder benchmarks: numbered names with words and accents,
// and a tag whose every text says which file holds it.
#pragma once

#include <string>

inline std::string nameOf(int number)
{
    const char* words[] = {"Été", "étoile", "Zèbre", "chanson", "Ouverture", "élan", "Final", "çà"};
    return std::to_string(number) + " - " + words[number % 8] + ".mp3";
}

inline std::string tagOf(int number)
{
    std::string tag = "TAG" + std::string(125, '\0');
    const auto put = [&](std::size_t at, const std::string& text) { tag.replace(at, text.size(), text); };
    const std::string n = std::to_string(number);
    put(3, "Titre " + n);
    put(33, "Artiste " + n);
    put(63, "Album " + n);
    put(93, std::to_string(1900 + number % 100));
    put(97, "Commentaire " + n);
    tag[127] = static_cast<char>(number % 148);
    return tag;
}
