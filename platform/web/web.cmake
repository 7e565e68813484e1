# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's side of timparo_platform: its speech, its full screen and "leave the page?", and
# what a screen reader is told through the page (included by platform/CMakeLists.txt, whose
# folder the paths are in).
target_sources(timparo_platform PRIVATE web/webplatform.cpp web/webspeaker.cpp web/webspeaker.h
                                        web/webscreenreader.cpp web/webscreenreader.h
                                        web/webmirror.cpp web/webmirror.h)
target_include_directories(timparo_platform PRIVATE web)
# The screen reader's side reaches Qt's own accessibility of the page (qpa).
target_link_libraries(timparo_platform PRIVATE Qt6::GuiPrivate)
