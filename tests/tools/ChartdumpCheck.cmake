# Runs chartdump (path in CHARTDUMP) and checks its output format, a few values and its exit
# codes. HOUSES tells whether the program prints cusps.

function(fail message)
    message(FATAL_ERROR "chartdump: ${message}")
endfunction()

function(run out_var err_var rc_var)
    execute_process(COMMAND ${CHARTDUMP} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                    RESULT_VARIABLE rc)
    set(${out_var} "${out}" PARENT_SCOPE)
    set(${err_var} "${err}" PARENT_SCOPE)
    set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

set(bodies Sun Moon Mercury Venus Mars Jupiter Saturn Uran Neptun Pluton Proserpina Chiron
    Lilith Selena Rahu Ketu Vaksya)
set(withLat Moon Mercury Venus Mars Jupiter Saturn Uran Neptun Pluton Proserpina Chiron)
set(withHel Mercury Venus Mars Jupiter Saturn Uran Neptun Pluton Proserpina Chiron Vaksya)
set(cusps Asc Ii Iii Ic V Vi Dsc Viii Ix Mc Xi Xii)

set(expected JD T UT SidTime Eps RAMC AyanamsaDeg AyanamsaName HouseSysName)
if(HOUSES)
    list(APPEND expected ${cusps})
endif()
list(APPEND expected ${bodies} SunTrop)
foreach(b ${withLat} Vaksya)
    list(APPEND expected ${b}Lat)
endforeach()
list(APPEND expected EarthHel MoonHel)
foreach(b ${withHel})
    list(APPEND expected ${b}Hel)
endforeach()
foreach(b ${withHel})
    list(APPEND expected ${b}HelLat)
endforeach()
set(expectedNatal ${expected})
foreach(b ${bodies})
    list(APPEND expected ${b}T)
endforeach()
foreach(b ${withLat})
    list(APPEND expected ${b}TLat)
endforeach()
if(HOUSES)
    foreach(c ${cusps})
        list(APPEND expected ${c}Nat)
    endforeach()
endif()

# Names in order, every value a number with ten decimals except the two captions.
string(REPEAT "[0-9]" 10 tenDigits)
set(numberPattern "^-?[0-9]+\\.${tenDigits}$")
function(check_lines out expectedNames)
    string(REGEX REPLACE "\n$" "" out "${out}")
    string(REPLACE ";" "," out "${out}")
    string(REPLACE "\n" ";" lines "${out}")
    set(names "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([A-Za-z]+) (.*)$")
            fail("malformed line '${line}'")
        endif()
        set(name "${CMAKE_MATCH_1}")
        set(value "${CMAKE_MATCH_2}")
        list(APPEND names ${name})
        if(NOT name MATCHES "Name$" AND NOT value MATCHES "${numberPattern}")
            fail("value of ${name} is not %.10f: '${value}'")
        endif()
    endforeach()
    if(NOT "${names}" STREQUAL "${expectedNames}")
        fail("members or their order differ:\n got ${names}\nwant ${expectedNames}")
    endif()
endfunction()

# A natal chart with a second moment (Raman).
run(out err rc date=1985-07-04 time=09:30 zone=-4 lat=40.7 lon=-74 ayanamsa=3
    second=2024-03-20,03:06,0,55.75,37.5)
if(NOT rc EQUAL 0)
    fail("exit ${rc}: ${err}")
endif()
check_lines("${out}" "${expected}")

# Without second= the natal members only: J2000.0 (15:00 at zone 3 is 12:00 UT) with Lahiri.
run(out err rc date=2000-01-01 time=15:00 zone=3 lat=51.5 lon=-0.25 ayanamsa=2)
if(NOT rc EQUAL 0)
    fail("exit ${rc}: ${err}")
endif()
check_lines("${out}" "${expectedNatal}")
foreach(line "JD 2451545.0000000000" "T 1.0000000000" "UT 12.0000000000"
        "AyanamsaDeg 23.8166666667" "AyanamsaName  Айанамса Лахири - Налини-Кантхи")
    string(FIND "${out}" "${line}\n" at)
    if(at EQUAL -1)
        fail("no line '${line}' in\n${out}")
    endif()
endforeach()

# Defaults: tropical reckoning.
run(out err rc date=1985-07-04 time=09:30 zone=-4 lat=40.7 lon=-74)
string(FIND "${out}" "AyanamsaName  Айанамса не учитывается\n" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
    fail("tropical default: exit ${rc}, stderr '${err}', stdout\n${out}")
endif()

# A moment the time scales cannot represent: calculation error, exit 1, nothing on stdout.
run(out err rc date=2000-01-01 time=12:00 zone=1e300 lat=0 lon=0)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^error: ." OR NOT out STREQUAL "")
    fail("calculation error: exit ${rc}, stderr '${err}', stdout '${out}'")
endif()

# Bad arguments: usage, exit 2.
foreach(args "date=2000-01-01;time=12:00;zone=0;lat=0"
        "date=2000-13-01;time=12:00;zone=0;lat=0;lon=0"
        "date=2000-01-01;time=12:00;zone=0;lat=0;lon=0;ayanamsa=5"
        "date=2000-01-01;time=12:00;zone=0;lat=0;lon=0;second=2000-01-01,12:00,0,0"
        "date=2000-01-01;time=12:00;zone=0;lat=north;lon=0"
        "date=2000-01-01;time=12:00;zone=0;lat=0;lon=0;colour=red")
    run(out err rc ${args})
    if(NOT rc EQUAL 2 OR NOT err MATCHES "usage")
        fail("bad arguments '${args}': exit ${rc}, stderr '${err}'")
    endif()
endforeach()
