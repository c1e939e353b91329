# Runs windowshot (path in WINDOWSHOT) for the windows built so far and checks the caption line,
# that a drawing follows, and that the PNG has the window's design size; an unknown window and
# bad arguments are refused. OUT is a scratch folder.

function(fail message)
    message(FATAL_ERROR "windowshot: ${message}")
endfunction()

set(chart date=2024-07-05 time=14:03 zone=3 lat=55.75 lon=37.5)
file(MAKE_DIRECTORY ${OUT})

# window, caption, width and height in pixels (twips / 15: the wheel's outer size, the
# heliocentric scheme's picture, the squares' client area, the grids' outer sizes), and further
# arguments (the dialogs' and the mansion table's own sizes too). The chart has no name, so the
# squares' caption is empty: "()"; the bi-wheel's caption
# is status panel 1, empty here (no dialog wrote it), so the frame keeps the design caption.
set(windows
    "CirChart|Натальный гороскоп|733|500"
    "CirHelio|Гелиоцентрическая схема \\[\\]|534|495"
    "frmEuro1|()|622|517"
    "frmRasi1|()|622|517"
    "frmRasiS1|()|622|517"
    "CosAsp|Таблица аспектов \\(космограмма\\) |660|433"
    "CusAsp|Аспекты к куспидам |388|466"
    "TransAsp|Таблица аспектов \\(разворот\\) |640|454"
    "CirChar2|Разворот|733|500|second=2025-01-10,09:30,3,55.75,37.5"
    "CirChar3|Прогрессия|733|500|arc=24.5"
    "CirChar4|Прогрессия|733|500|direction=2054-07-05,14:03"
    "frmLin1|()|622|333"
    "frmEuro2|()|622|517|second=2025-01-10,09:30,3,55.75,37.5"
    "frmRasi2|()|622|517|second=2025-01-10,09:30,3,55.75,37.5"
    "frmRasiS2|()|622|517|second=2025-01-10,09:30,3,55.75,37.5"
    "frmEuro3|()|622|517|arc=24.5"
    "frmRasi3|()|622|517|arc=24.5"
    "frmRasiS3|()|622|395|arc=24.5"
    "frmEuro4|()|622|517|direction=2054-07-05,14:03"
    "frmRasi4|()|622|517|direction=2054-07-05,14:03"
    "frmRasiS4|()|622|395|direction=2054-07-05,14:03"
    "Naksatras|Накшатры |258|413"
    "Amsas|Гармоники|176|67"
    "Tema|Тема планеты|163|73")
foreach(entry ${windows})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 window)
    list(GET fields 1 caption)
    list(GET fields 2 width)
    list(GET fields 3 height)
    set(extra "")
    list(LENGTH fields count)
    if(count GREATER 4)
        list(GET fields 4 extra)
    endif()
    set(png ${OUT}/${window}.png)
    file(REMOVE ${png})
    execute_process(COMMAND ${WINDOWSHOT} ${window} out=${png} ${chart} ${extra}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        fail("${window}: exit ${rc}: ${err}")
    endif()
    # A drawing operation, or for a window without a picture its first control.
    if(NOT out MATCHES "^${caption}\n[A-Za-z][A-Za-z0-9]*[(=]")
        string(SUBSTRING "${out}" 0 200 head)
        fail("${window}: caption line and drawing or controls expected, got\n${head}")
    endif()
    if(NOT EXISTS ${png})
        fail("${window}: no ${png}")
    endif()
    file(READ ${png} header HEX OFFSET 16 LIMIT 8)
    string(SUBSTRING "${header}" 0 8 w)
    string(SUBSTRING "${header}" 8 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT w EQUAL width OR NOT h EQUAL height)
        fail("${window}: picture ${w} x ${h}, design ${width} x ${height}")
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
