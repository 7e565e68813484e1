# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling Timparo for 64-bit Windows with Debian's MinGW-w64 (posix threads, which Qt's
# threads need). TIMPARO_WINDOWS_QT names the static Qt for Windows (the folder holding lib/ and
# include/); Qt's tools (moc, uic, rcc) come from the build machine's own Qt 6, in /usr.
# tools/build-windows passes both; by hand:
#   cmake -S . -B build-windows/build -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DTIMPARO_WINDOWS_QT=/path/to/qt6-mingw-static
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER /usr/bin/${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/${_mingw}-windres)
set(CMAKE_AR /usr/bin/${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

# try_compile projects see the toolchain file again, without the cache: hand the Qt on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TIMPARO_WINDOWS_QT)
if(NOT TIMPARO_WINDOWS_QT AND DEFINED ENV{TIMPARO_WINDOWS_QT})
    set(TIMPARO_WINDOWS_QT "$ENV{TIMPARO_WINDOWS_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(TIMPARO_WINDOWS_QT)
    list(PREPEND CMAKE_FIND_ROOT_PATH "${TIMPARO_WINDOWS_QT}")
    list(PREPEND CMAKE_PREFIX_PATH "${TIMPARO_WINDOWS_QT}/lib/cmake")
endif()
set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools the build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH "")

# Programs run on the build machine; libraries, headers and packages are Windows' own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The test executables run under Wine (ctest), each in a prefix set up once.
find_program(TIMPARO_WINE wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TIMPARO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TIMPARO_WINE})
endif()
