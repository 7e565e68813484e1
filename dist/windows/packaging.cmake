# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer (NSIS, made with Debian's makensis) and the portable .zip of the same
# Timparo.exe: `cpack` in the Windows build folder. Included at the end of the top-level
# CMakeLists.txt, after every install rule.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Timparo)
set(CPACK_PACKAGE_VENDOR "Timparo")
set(CPACK_PACKAGE_FILE_NAME Timparo-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Timparo)
set(CPACK_STRIP_FILES ON)
# The installer's pages come from dist/windows/NSIS.template.in, which replaces CPack's own:
# Russian texts only, a choice between installing for every user of the computer and for the
# current one, one Start-menu entry, and an uninstaller.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon/timparo.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icon/timparo.ico)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
include(CPack)
