# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings and the sanitizers, set on the project's own targets only:
# third-party code built here (GoogleTest, for Windows) keeps its own flags.

if(MSVC)
    set(tagueur_warning_options /W4 /permissive-)
else()
    set(tagueur_warning_options -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
endif()


# TAGUEUR_SANITIZE is OFF, address (AddressSanitizer and
# UndefinedBehaviorSanitizer; ON says the same) or thread (ThreadSanitizer,
# which cannot share a program with AddressSanitizer). The fuzz targets need
# address.
set(TAGUEUR_SANITIZE OFF CACHE STRING "Sanitizers: OFF, address (ASan and UBSan) or thread (TSan)")
# A cache written when this was a yes-or-no option keeps its value.
set_property(CACHE TAGUEUR_SANITIZE PROPERTY TYPE STRING)
set_property(CACHE TAGUEUR_SANITIZE PROPERTY STRINGS OFF address thread)

string(TOLOWER "${TAGUEUR_SANITIZE}" tagueur_sanitizer)
set(yes_words on yes true y 1)
if(NOT TAGUEUR_SANITIZE)
    set(tagueur_sanitizer "")
elseif(tagueur_sanitizer IN_LIST yes_words)
    set(tagueur_sanitizer address)
elseif(NOT tagueur_sanitizer MATCHES "^(address|thread)$")
    message(FATAL_ERROR "TAGUEUR_SANITIZE is OFF, address or thread, not '${TAGUEUR_SANITIZE}'")
endif()
if(TAGUEUR_FUZZ)
    if(tagueur_sanitizer STREQUAL "thread")
        message(FATAL_ERROR "The fuzz targets run under AddressSanitizer: TAGUEUR_FUZZ excludes TAGUEUR_SANITIZE=thread")
    endif()
    set(tagueur_sanitizer address)
endif()

set(tagueur_sanitize_compile_options)
set(tagueur_sanitize_link_options)
if(tagueur_sanitizer STREQUAL "address")
    set(tagueur_sanitize_compile_options -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    set(tagueur_sanitize_link_options -fsanitize=address,undefined)
elseif(tagueur_sanitizer STREQUAL "thread")
    set(tagueur_sanitize_compile_options -fsanitize=thread -fno-omit-frame-pointer)
    set(tagueur_sanitize_link_options -fsanitize=thread)
endif()
if(TAGUEUR_FUZZ)
    list(APPEND tagueur_sanitize_compile_options -fsanitize=fuzzer-no-link)
endif()

# Every target compiled in a folder of the project's source, and in the
# folders below it, gets the warnings; those that are not build tools, which
# run while the program builds, get the sanitizers too. Called once all of
# them are defined.
function(tagueur_set_own_target_options folder)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        target_compile_options(${target} PRIVATE ${tagueur_warning_options})
        get_target_property(build_tool ${target} TAGUEUR_BUILD_TOOL)
        if(NOT build_tool)
            target_compile_options(${target} PRIVATE ${tagueur_sanitize_compile_options})
            target_link_options(${target} PRIVATE ${tagueur_sanitize_link_options})
        endif()
    endforeach()
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subfolder}" NORMALIZE own)
        if(own)
            tagueur_set_own_target_options("${subfolder}")
        endif()
    endforeach()
endfunction()
