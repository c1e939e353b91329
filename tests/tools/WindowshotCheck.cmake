# Runs windowshot (path in WINDOWSHOT) for every registered form (windowshot --list) and checks
# that each opens for a chart, prints its caption, and that the PNG has the form's design size
# (a window may be wider, as wide as its caption needs);
# for the forms below, the caption and that a drawing (or, for forms without one, their controls)
# follows are checked too. An unknown window and bad arguments are refused. OUT is a scratch
# folder.

function(fail message)
    message(FATAL_ERROR "windowshot: ${message}")
endfunction()

# When the window stands in the table (a list of "name|caption regex"), its output must begin
# with the caption line followed by what the pattern matches.
function(expect_caption window out table follows what)
    foreach(entry ${${table}})
        string(REPLACE "|" ";" pair "${entry}")
        list(GET pair 0 name)
        list(GET pair 1 caption)
        if(name STREQUAL window AND NOT out MATCHES "^${caption}\n${follows}")
            string(SUBSTRING "${out}" 0 200 head)
            fail("${window}: caption line and ${what} expected, got\n${head}")
        endif()
    endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/WindowshotChart.cmake)
file(MAKE_DIRECTORY ${OUT})

# Captions (regular expressions) of forms with a drawing. The chart has no name, so the squares'
# caption is empty: "()"; the bi-wheel's caption is status panel 1, empty here (no dialog wrote
# it), so the frame keeps the design caption.
set(captions
    "CirChart|Натальный гороскоп"
    "CirHelio|Гелиоцентрическая схема \\[\\]"
    "frmEuro1|()"
    "frmRasi1|()"
    "frmRasiS1|()"
    "CosAsp|Таблица аспектов \\(космограмма\\) "
    "CusAsp|Аспекты к куспидам "
    "TransAsp|Таблица аспектов \\(разворот\\) "
    "CirChar2|Разворот"
    "CirChar3|Прогрессия"
    "CirChar4|Прогрессия"
    "frmLin1|()"
    "frmEuro2|()"
    "frmRasi2|()"
    "frmRasiS2|()"
    "frmEuro3|()"
    "frmRasi3|()"
    "frmRasiS3|()"
    "frmEuro4|()"
    "frmRasi4|()"
    "frmRasiS4|()"
    "Status|Ядро и статус "
    "frmMap|АстроКартоГрамма "
    "frmTranMap|АстроКартоГрамма "
    "frmLP|АстроКартоГрамма "
    "frmCosmos|Космическая карта \\(экваториальная система координат\\) \\[\\]")
# Captions of forms without a drawing, whose controls follow the caption line.
set(control_captions
    "frmBlank|Бланк для печати")

execute_process(COMMAND ${WINDOWSHOT} --list OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR listed STREQUAL "")
    fail("--list: exit ${rc}")
endif()
string(REPLACE "\n" ";" forms "${listed}")
foreach(line ${forms})
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 window)
    list(GET fields 1 kind)
    list(GET fields 2 needs)
    list(GET fields 3 width)
    list(GET fields 4 height)
    set(png ${OUT}/${window}.png)
    file(REMOVE ${png})
    execute_process(COMMAND ${WINDOWSHOT} ${window} out=${png} ${chart} ${needs_${needs}}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        fail("${window}: exit ${rc}: ${err}")
    endif()
    if(NOT EXISTS ${png})
        fail("${window}: no ${png}")
    endif()
    if(NOT out MATCHES "^[^\n]*\n")
        fail("${window}: no caption line")
    endif()
    if(kind STREQUAL "dialog" AND NOT out MATCHES "\n[A-Za-z0-9_]+(\\([0-9,]+\\))?=")
        fail("${window}: a dialog prints its controls")
    endif()
    expect_caption("${window}" "${out}" captions "[A-Za-z]+\\(" "drawing")
    expect_caption("${window}" "${out}" control_captions "[A-Za-z0-9_]+=" "controls")
    if(NOT width EQUAL 0)
        file(READ ${png} header HEX OFFSET 16 LIMIT 8)
        string(SUBSTRING "${header}" 0 8 w)
        string(SUBSTRING "${header}" 8 8 h)
        math(EXPR w "0x${w}")
        math(EXPR h "0x${h}")
        # A window may be wider than its design, as wide as its caption needs in the title bar;
        # its height stays.
        set(caption_needs 0)
        if(err MATCHES "caption needs: ([0-9]+)")
            set(caption_needs ${CMAKE_MATCH_1})
        endif()
        if(NOT h EQUAL height OR (NOT w EQUAL width
                                  AND (w LESS width OR w GREATER caption_needs)))
            fail("${window}: picture ${w} x ${h}, design ${width} x ${height}, caption needs ${caption_needs}")
        endif()
    endif()
endforeach()

execute_process(COMMAND ${WINDOWSHOT} NoSuchWindow out=${OUT}/none.png ${chart}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT err MATCHES "error: " OR EXISTS ${OUT}/none.png)
    fail("unknown window: exit ${rc}, stderr '${err}'")
endif()
execute_process(COMMAND ${WINDOWSHOT} CirChart ${chart}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "usage")
    fail("no out=: exit ${rc}, stderr '${err}'")
endif()
execute_process(COMMAND ${WINDOWSHOT} CirChar4 out=${OUT}/bad.png ${chart} direction=2054-07-05
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "usage" OR EXISTS ${OUT}/bad.png)
    fail("direction= without a time: exit ${rc}, stderr '${err}'")
endif()
