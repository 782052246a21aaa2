// SPDX-License-Identifier: GPL-3.0-or-later
// Asks Windows about locale names, one a line on its input ("sr-Latn-RS"),
// or with --all about every locale it knows, and prints for each: the name,
// the locale it resolves to, its ANSI code page and its scripts, separated by
// tabs; "-" for what Windows does not know. Built and run under Wine by
// scripts/make-locale-code-pages.
#include <windows.h>

#include <stdio.h>
#include <string.h>

static void printInfo(const wchar_t* name, LCTYPE type)
{
    wchar_t value[LOCALE_NAME_MAX_LENGTH * 4];
    if (GetLocaleInfoEx(name, type, value, sizeof value / sizeof value[0]) > 0)
        printf("\t%ls", value);
    else
        printf("\t-");
}

static void printLocale(const char* asked, const wchar_t* name)
{
    printf("%s", asked);
    printInfo(name, LOCALE_SNAME);
    printInfo(name, LOCALE_IDEFAULTANSICODEPAGE);
    printInfo(name, LOCALE_SSCRIPTS);
    printf("\n");
}

static BOOL CALLBACK printKnownLocale(LPWSTR name, DWORD flags, LPARAM unused)
{
    (void)flags;
    (void)unused;
    char asked[LOCALE_NAME_MAX_LENGTH * 4];
    if (WideCharToMultiByte(CP_UTF8, 0, name, -1, asked, sizeof asked, NULL, NULL) > 0)
        printLocale(asked, name);
    return TRUE;
}

int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "--all") == 0)
        return EnumSystemLocalesEx(printKnownLocale, LOCALE_ALL, 0, NULL) ? 0 : 1;
    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = '\0';
        wchar_t name[LOCALE_NAME_MAX_LENGTH];
        if (MultiByteToWideChar(CP_UTF8, 0, line, -1, name, LOCALE_NAME_MAX_LENGTH) > 0)
            printLocale(line, name);
    }
    return 0;
}
