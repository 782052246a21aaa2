# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64, with the compiler
# and search rules the Qt for Windows was built with; the tests run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-base.cmake)
# One self-contained .exe: no runtime DLLs to find under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)

# The Qt for Windows that scripts/build-windows-qt made; its code generators
# (moc, rcc, uic) are the host's.
if(TAGUEUR_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TAGUEUR_WINDOWS_QT})
    list(APPEND CMAKE_PREFIX_PATH ${TAGUEUR_WINDOWS_QT})
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

# The static TagLib that scripts/build-windows-taglib made, found through its
# pkg-config file.
if(TAGUEUR_WINDOWS_TAGLIB)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TAGUEUR_WINDOWS_TAGLIB})
    set(ENV{PKG_CONFIG_LIBDIR} ${TAGUEUR_WINDOWS_TAGLIB}/lib/pkgconfig)
endif()
