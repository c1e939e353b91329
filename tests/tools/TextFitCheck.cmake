# Runs windowshot with fit=1 (path in WINDOWSHOT) for every registered form (windowshot --list)
# and fails with the list of every control, in every form, whose text is wider than the control.
# Every form is opened for the chart of WindowshotChart.cmake and again for its chart of numbers
# written with an exponent. OUT is a scratch folder.

include(${CMAKE_CURRENT_LIST_DIR}/WindowshotChart.cmake)
file(MAKE_DIRECTORY ${OUT})

execute_process(COMMAND ${WINDOWSHOT} --list OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR listed STREQUAL "")
    message(FATAL_ERROR "windowshot --list: exit ${rc}")
endif()
string(REPLACE "\n" ";" forms "${listed}")
set(report "")
foreach(prefix "" "exponent_")
    foreach(line ${forms})
        string(REPLACE " " ";" fields "${line}")
        list(GET fields 0 window)
        list(GET fields 2 needs)
        execute_process(COMMAND ${WINDOWSHOT} ${window} out=${OUT}/${prefix}${window}.png
                                ${${prefix}chart} ${${prefix}needs_${needs}} fit=1
                        OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
        if(rc EQUAL 3)
            string(REGEX MATCHALL "cut: [^\n]*" cut "${err}")
            foreach(c ${cut})
                string(APPEND report "${prefix}${window}: ${c}\n")
            endforeach()
        elseif(NOT rc EQUAL 0)
            string(APPEND report "${prefix}${window}: exit ${rc}: ${err}\n")
        endif()
    endforeach()
endforeach()
if(NOT report STREQUAL "")
    message(FATAL_ERROR "texts wider than their controls:\n${report}")
endif()
