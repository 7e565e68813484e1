# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Linux: Debian's Qt, the desktop's side of platform/ with the speech service, fontconfig and
# X11, the hardening Debian builds its programs with, and a Debian package (dist/). The system
# has the program's face: the package depends on it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets TextToSpeech Test)

set(TIMPARO_PLATFORM_SIDE desktop)
# Qt reads the system's fonts through fontconfig, whose configuration start-up reads beside the
# application's own set-up (platform.h).
set(TIMPARO_FONTCONFIG ON)
# Close requests made over a modal window are read from X11 itself, since Qt drops them.
set(TIMPARO_X11 ON)
set(TIMPARO_CARRIES_FACES OFF)
set(TIMPARO_DELIVERY_FOLDER dist)
set(TIMPARO_PACKAGING dist/packaging.cmake)

# A stack protector, relocations made read-only before the program starts, and checked string
# and memory functions (these last not under the sanitizers, which check more and replace the
# same functions).
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)
set(TIMPARO_CHECKED_FUNCTIONS ON)

# The program as it is installed.
function(timparo_platform_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
