# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's side of timparo_platform, Linux's and Windows': the speech service, and close
# requests made over a modal window (included by platform/CMakeLists.txt, whose folder the paths
# are in).
target_sources(timparo_platform PRIVATE desktop/desktopplatform.cpp
                                        desktop/blockedcloserequests.cpp
                                        desktop/blockedcloserequests.h
                                        desktop/desktopspeaker.cpp desktop/desktopspeaker.h
                                        desktop/russianvoice.cpp desktop/russianvoice.h)
target_include_directories(timparo_platform PRIVATE desktop)
target_link_libraries(timparo_platform PRIVATE Qt6::TextToSpeech)
if(TIMPARO_FONTCONFIG)
    find_package(Fontconfig REQUIRED)
    target_link_libraries(timparo_platform PRIVATE Fontconfig::Fontconfig)
    target_compile_definitions(timparo_platform PRIVATE TIMPARO_FONTCONFIG)
endif()
if(TIMPARO_X11)
    find_package(X11 REQUIRED)
    if(NOT TARGET X11::xcb)
        message(FATAL_ERROR "libxcb's headers are missing (Debian: libxcb1-dev)")
    endif()
    target_compile_definitions(timparo_platform PRIVATE TIMPARO_X11)
    target_link_libraries(timparo_platform PRIVATE X11::xcb)
endif()
