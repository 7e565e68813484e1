# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder. Included at the end of the top-level
# CMakeLists.txt, after every install rule.
set(TIMPARO_PACKAGE_MAINTAINER "Timparo developers <timparo@example.org>" CACHE STRING
    "The Debian package's Maintainer field and changelog signature: a name and an e-mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME timparo)
set(CPACK_PACKAGE_VENDOR "Timparo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-building trainer for first-graders, in Russian")
# Debian descriptions are in English, in lines of under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Timparo is a word-building trainer for children in their first school
year. The pupil reads a task in Russian, finds the letters of one colour
among eighteen on the board and drags them into the answer row in the
order of a word. Nine levels make a game. The program keeps no settings
and writes no files.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIMPARO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links are found by dpkg-shlibdeps. The font is no library, so no
# tool can find it; without it every title would be set in a wider face and run off the window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The Debian changelog, signed by the maintainer on the day of the release. Its day of the week
# is worked out here (Sakamoto's method), since a wrong one is a fault in the changelog.
string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" _ "${TIMPARO_RELEASE_DATE}")
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(day_names Sun Mon Tue Wed Thu Fri Sat)
math(EXPR index "${month} - 1")
list(GET month_offsets ${index} offset)
list(GET month_names ${index} month_name)
set(y ${year})
if(month LESS 3)
    math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
list(GET day_names ${weekday} day_name)
if(day LESS 10)
    set(day 0${day})
endif()
set(debian_version "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(debian_changelog ${CMAKE_BINARY_DIR}/dist/changelog.Debian)
file(WRITE ${debian_changelog}.new
"timparo (${debian_version}) unstable; urgency=medium

  * Package of the ${PROJECT_VERSION} release, made with CPack from the
    upstream source.

 -- ${TIMPARO_PACKAGE_MAINTAINER}  ${day_name}, ${day} ${month_name} ${year} 00:00:00 +0000
")
file(COPY_FILE ${debian_changelog}.new ${debian_changelog} ONLY_IF_DIFFERENT)
file(REMOVE ${debian_changelog}.new)
timparo_gzip(${debian_changelog} ${debian_changelog}.gz)
add_custom_target(timparo_debian_changelog ALL DEPENDS ${debian_changelog}.gz)

# What only the Debian package carries goes in a component of its own, which a plain
# `cmake --install` leaves out and the package takes in along with everything else.
install(FILES ${debian_changelog}.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/timparo
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/dist/timparo.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME timparo
        COMPONENT debian EXCLUDE_FROM_ALL)
# Stripped as Debian strips its programs: without the compiler's notes, which nothing reads.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
            \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/timparo
            COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")

# Reading the task aloud needs Qt's speech-dispatcher plugin, the service and a synthesizer with
# a Russian voice. The game plays on without them, so a machine without sound can install it
# alone.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
# RHVoice's Russian voices sound far better, but Debian has them in non-free, which a machine
# must be given first, and its module alone would bring the English voice: only suggested, with
# the Russian voices named.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "speech-dispatcher-rhvoice, rhvoice-russian")

include(CPack)
