# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit Windows, cross-built with MinGW-w64 against a static Qt (tools/build-windows): the
# desktop's side of platform/, everything linked into one .exe, the face the board is laid out
# in carried, and an installer and a portable .zip (dist/windows/).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets TextToSpeech Test)
# A static Qt's Gui may hold DirectWrite font code (the prepared copy does, see
# tools/build-windows-qt), which needs these system libraries after it on the link line.
set_property(TARGET Qt6::Gui APPEND PROPERTY INTERFACE_LINK_LIBRARIES dwrite d2d1)
# The program's resources: its icon and version information.
enable_language(RC)

set(TIMPARO_PLATFORM_SIDE desktop)
set(TIMPARO_FONTCONFIG OFF)
set(TIMPARO_X11 OFF)
# Windows has Arial, with the same metrics but its own letter shapes and hinting.
set(TIMPARO_CARRIES_FACES ON)
set(TIMPARO_DELIVERY_FOLDER dist/windows)
set(TIMPARO_PACKAGING dist/windows/packaging.cmake)

# MinGW's stack protector lives in a library that only the link step brings in. Everything is
# linked statically, the compiler's runtime too, so that Timparo.exe needs no DLL beside it.
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong -static)
set(TIMPARO_CHECKED_FUNCTIONS ON)

# A program with a window and no console, named as Windows users see it, with its icon and
# version information in its resources.
function(timparo_platform_program target)
    configure_file(${PROJECT_SOURCE_DIR}/dist/windows/timparo.rc.in timparo.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/timparo.rc)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON OUTPUT_NAME Timparo)
    install(TARGETS ${target} RUNTIME DESTINATION .)
endfunction()
