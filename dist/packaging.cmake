# The Debian package: `cpack -G DEB` in the build folder. Included at the end of the top-level
# CMakeLists.txt, after every install rule.
set(TIMPARO_PACKAGE_MAINTAINER "Timparo <timparo@example.org>" CACHE STRING
    "The Debian package's Maintainer field: a name and an e-mail address")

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
# Reading the task aloud needs Qt's speech-dispatcher plugin, the service and a synthesizer with
# a Russian voice. The game plays on without them, so a machine without sound can install it
# alone.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")

include(CPack)
