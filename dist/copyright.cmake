# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian copyright file (machine-readable, DEP-5) from the facts the source tree
# already holds: the licence header at the top of each file, .reuse/dep5 for the files that
# cannot carry one, and the licence texts in LICENSES/. Nothing here is a second copy of them.
# Usage: cmake -DSOURCE_DIR=... -DOUTPUT=... -P copyright.cmake

cmake_minimum_required(VERSION 3.22)

# Licences that every Debian system carries in /usr/share/common-licenses: the copyright file
# gives the grant and points there, as Debian's own packages do. Any other licence goes in with
# its full text from LICENSES/.
set(common_GPL-3.0-or-later "GPL-3")
set(grant_GPL-3.0-or-later
    "This program is free software: you can redistribute it and/or modify it
under the terms of the GNU General Public License as published by the Free
Software Foundation, either version 3 of the License, or (at your option) any
later version.

This program is distributed in the hope that it will be useful, but WITHOUT
ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.

On Debian systems, the complete text of the GNU General Public License
version 3 can be found in \"/usr/share/common-licenses/GPL-3\".")
set(common_CC0-1.0 "CC0-1.0")
set(grant_CC0-1.0
    "To the extent possible under law, the authors have dedicated all copyright
and related and neighboring rights to this work to the public domain worldwide.
This work is distributed without any warranty.

On Debian systems, the complete text of the Creative Commons CC0 1.0 Universal
Public Domain Dedication can be found in \"/usr/share/common-licenses/CC0-1.0\".")

# The tags are spelt in two pieces, so that the licence tools do not take these lines of code
# for a header of this file.
set(tag "SPDX-")
set(copyright_tag "${tag}FileCopyrightText:")
set(licence_tag "${tag}License-Identifier:")

# The files of the source tree, as .gitignore sees them: no build folders, no version control.
file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*" "${SOURCE_DIR}/.*")
set(files "")
foreach(entry IN LISTS entries)
    if(entry MATCHES "^(\\.git|build.*|out|LICENSES|\\.reuse)$")
        continue()
    endif()
    if(IS_DIRECTORY "${SOURCE_DIR}/${entry}")
        file(GLOB_RECURSE below RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${entry}/*")
        list(APPEND files ${below})
    else()
        list(APPEND files "${entry}")
    endif()
endforeach()
list(FILTER files EXCLUDE REGEX "\\.user$")
list(SORT files)

# value_after(TAG LINE OUT): the text after the tag, without a comment's closing marks.
function(value_after tag line out)
    string(FIND "${line}" "${tag}" at)
    string(LENGTH "${tag}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${line}" ${at} -1 value)
    string(REGEX REPLACE "(-->|\\*/)[ \t]*$" "" value "${value}")
    string(STRIP "${value}" value)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Each file's header: its copyright lines and its licence. Files without one are left to
# .reuse/dep5 (and to the licence checker, which fails on any file that neither covers).
set(groups "")
set(licences "")
foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" lines LIMIT_INPUT 1024
         REGEX "${tag}(FileCopyrightText|License-Identifier):")
    set(holders "")
    set(licence "")
    foreach(line IN LISTS lines)
        if(line MATCHES "${copyright_tag}")
            value_after("${copyright_tag}" "${line}" value)
            list(APPEND holders "${value}")
        elseif(line MATCHES "${licence_tag}" AND licence STREQUAL "")
            value_after("${licence_tag}" "${line}" licence)
        endif()
    endforeach()
    if(licence STREQUAL "" OR holders STREQUAL "")
        continue()
    endif()
    list(JOIN holders "\n " holders)
    string(MD5 group "${holders}|${licence}")
    if(NOT DEFINED files_${group})
        list(APPEND groups ${group})
        set(holders_${group} "${holders}")
        set(licence_${group} "${licence}")
        set(files_${group} "")
    endif()
    list(APPEND files_${group} "${file}")
    list(APPEND licences "${licence}")
endforeach()

# The header and the stanzas of .reuse/dep5, whose paragraphs are already in this format.
file(READ "${SOURCE_DIR}/.reuse/dep5" dep5)
string(REGEX MATCH "Upstream-Name:[^\n]*" upstream_name "${dep5}")
string(FIND "${dep5}" "\n\nFiles:" first_stanza)
string(SUBSTRING "${dep5}" ${first_stanza} -1 dep5_stanzas)
string(STRIP "${dep5_stanzas}" dep5_stanzas)
string(REGEX MATCHALL "\nLicense:[^\n]*" dep5_licences "\n${dep5_stanzas}")
foreach(line IN LISTS dep5_licences)
    string(REGEX REPLACE "^\nLicense:[ \t]*" "" line "${line}")
    list(APPEND licences "${line}")
endforeach()

# Most files share one header: that one says "Files: *", and the others name their files.
set(largest "")
set(largest_count 0)
foreach(group IN LISTS groups)
    list(LENGTH files_${group} count)
    if(count GREATER largest_count)
        set(largest ${group})
        set(largest_count ${count})
    endif()
endforeach()
if(largest STREQUAL "")
    message(FATAL_ERROR "copyright.cmake: no file under ${SOURCE_DIR} carries a licence header")
endif()

string(CONCAT out
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "${upstream_name}\n"
    "Comment: Made from the licence header of each source file and the project's\n"
    " .reuse/dep5, which covers the files that cannot carry one.\n"
    "\n"
    "Files: *\n"
    "Copyright: ${holders_${largest}}\n"
    "License: ${licence_${largest}}\n")
foreach(group IN LISTS groups)
    if(group STREQUAL largest)
        continue()
    endif()
    list(JOIN files_${group} "\n " listed)
    string(APPEND out "\nFiles:\n ${listed}\nCopyright: ${holders_${group}}\n"
                      "License: ${licence_${group}}\n")
endforeach()
string(APPEND out "\n${dep5_stanzas}\n")

# One licence paragraph for each licence named above, in a stable order.
set(identifiers "")
foreach(expression IN LISTS licences)
    string(REGEX REPLACE "[()]" " " expression "${expression}")
    separate_arguments(words UNIX_COMMAND "${expression}")
    list(REMOVE_ITEM words AND OR WITH)
    list(APPEND identifiers ${words})
endforeach()
list(REMOVE_DUPLICATES identifiers)
list(SORT identifiers)

# as_body(TEXT OUT): text as a paragraph's continuation lines, a blank line written as " .".
function(as_body text out)
    string(STRIP "${text}" text)
    string(REPLACE "\r" "" text "${text}")
    string(REGEX REPLACE "\n[ \t]+\n" "\n\n" text "${text}")
    string(REGEX REPLACE "\n[ \t]+\n" "\n\n" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(id IN LISTS identifiers)
    set(text_file "${SOURCE_DIR}/LICENSES/${id}.txt")
    if(NOT EXISTS "${text_file}")
        message(FATAL_ERROR "copyright.cmake: ${id} is used but LICENSES/${id}.txt is missing")
    endif()
    if(DEFINED common_${id})
        set(text "${grant_${id}}")
    else()
        file(READ "${text_file}" text)
    endif()
    as_body("${text}" body)
    string(APPEND out "\nLicense: ${id}\n${body}\n")
endforeach()

# Written only when it changes, so that nothing after it is redone for nothing.
file(WRITE "${OUTPUT}.new" "${out}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
