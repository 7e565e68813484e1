# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# timparo_form_geometry(TARGET FORM CLASS NAMESPACE HEADER): gives TARGET, and what links it, the
# header HEADER, in which NAMESPACE::Size and NAMESPACE::Place are the client area of the window
# CLASS as designed in the form FORM and where it was placed on the desktop. uic keeps only the
# size of a form, while the windows need their designed place too: read from the form, each is
# designed once. Changing the form's geometry reconfigures.
function(timparo_form_geometry target form class namespace header)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
    file(READ ${form} text)
    set(space "[ \t\r\n]*")
    string(REGEX MATCH "name=\"${class}\">${space}<property name=\"geometry\">${space}<rect>\
${space}<x>(-?[0-9]+)</x>${space}<y>(-?[0-9]+)</y>${space}<width>([0-9]+)</width>${space}\
<height>([0-9]+)</height>" geometry "${text}")
    if(NOT geometry)
        message(FATAL_ERROR "${form}: no geometry of the form ${class} found")
    endif()
    set(FORM_X ${CMAKE_MATCH_1})
    set(FORM_Y ${CMAKE_MATCH_2})
    set(FORM_WIDTH ${CMAKE_MATCH_3})
    set(FORM_HEIGHT ${CMAKE_MATCH_4})
    file(RELATIVE_PATH FORM_NAME ${PROJECT_SOURCE_DIR} ${form})
    set(FORM_CLASS ${class})
    set(FORM_NAMESPACE ${namespace})
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/formgeometry/${target})
    file(CONFIGURE OUTPUT ${folder}/${header} @ONLY CONTENT [[
// Made by cmake/formgeometry.cmake from @FORM_NAME@, where @FORM_CLASS@ is laid out.
#pragma once

#include <QPoint>
#include <QSize>

namespace @FORM_NAMESPACE@ {
// The window's client area as laid out, and where it was laid out on the desktop.
constexpr QSize Size{@FORM_WIDTH@, @FORM_HEIGHT@};
constexpr QPoint Place{@FORM_X@, @FORM_Y@};
} // namespace @FORM_NAMESPACE@
]])
    target_include_directories(${target} PUBLIC ${folder})
endfunction()
