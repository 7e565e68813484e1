# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one QTest executable of the Windows build under Wine and prints its report, which Wine
# would not pass on through standard output under CTest.
# cmake -DWINE=wine64 -DTEST=tst_x.exe -DREPORT=/abs/tst_x.txt -P run_under_wine.cmake
file(REMOVE ${REPORT})
execute_process(COMMAND ${WINE} ${TEST} -o "Z:${REPORT},txt" RESULT_VARIABLE status)
if(EXISTS ${REPORT})
    file(READ ${REPORT} report)
    message("${report}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST} ended with ${status}")
endif()
