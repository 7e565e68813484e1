# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one QTest executable of the Windows build under Wine and prints its report, which Wine
# would not pass on through standard output under CTest.
# cmake -DWINE=wine64 -DTEST=/abs/tst_x.exe -DREPORT=/abs/tst_x.txt -P run_under_wine.cmake
# Wine hands a program none of the QT_ variables of its environment, so Windows' own shell sets
# them (the offscreen platform, the scale factor) for the test.
file(REMOVE ${REPORT})
set(command "")
foreach(variable QT_QPA_PLATFORM QT_SCALE_FACTOR)
    if(DEFINED ENV{${variable}})
        string(APPEND command "set ${variable}=$ENV{${variable}}&& ")
    endif()
endforeach()
string(REPLACE "/" "\\" test "Z:${TEST}")
string(REPLACE "/" "\\" report "Z:${REPORT}")
# Wine's own output goes to a file: the services Wine starts on the way outlive the test and would
# hold a pipe open, and CTest would wait for them.
execute_process(COMMAND ${WINE} cmd /c "${command}${test} -o ${report},txt" RESULT_VARIABLE status
                OUTPUT_FILE ${REPORT}.wine ERROR_FILE ${REPORT}.wine)
if(EXISTS ${REPORT})
    file(READ ${REPORT} text)
    message("${text}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST} ended with ${status}")
endif()
