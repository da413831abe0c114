# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source folder includes only the folders below it in the layer table of
# docs/developers.md, and that core/ includes nothing of Qt. The rooms of platform/ and of
# results/ are layers of their own: an include names its room (platform/storage/...,
# results/record/...), and a room includes only the rooms below it. The table's "may include"
# column must say the same as the rules below, so that the guide and the check cannot drift apart.
# Run with: cmake -DSOURCE_DIR=<repo> -P this file.
cmake_minimum_required(VERSION 3.25)

set(rooms platform/support platform/controls platform/storage platform/sound)
set(results_rooms results/window results/pictures results/record results/notebook)

set(allowed_core "")
set(allowed_platform/support core)
set(allowed_platform/controls core platform/support)
set(allowed_platform/storage core platform/support)
set(allowed_platform/sound core platform/support)
set(allowed_board core ${rooms})
set(allowed_results/window core board ${rooms})
set(allowed_results/pictures core board ${rooms})
set(allowed_results/record core board ${rooms})
set(allowed_results/notebook core ${rooms})
set(allowed_results/report core board ${rooms})
# The writer is the one room of results/ that knows the others.
set(allowed_results/writer core board ${rooms} ${results_rooms})
list(APPEND results_rooms results/writer results/report)
set(allowed_ui core board ${rooms} ${results_rooms})
set(allowed_startup core board ui ${rooms} ${results_rooms})

set(violations "")
foreach(layer core ${rooms} board ${results_rooms} ui startup)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            # CMake's OR does not stop at the first match, so the two patterns are tried in turn.
            set(target "")
            if(line MATCHES "#[ \t]*include[ \t]*\"((platform|results)/[a-z]+)/")
                set(target "${CMAKE_MATCH_1}")
            elseif(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
                set(target "${CMAKE_MATCH_1}")
            endif()
            if(target)
                if(NOT target STREQUAL layer AND NOT target IN_LIST allowed_${layer})
                    string(APPEND violations "  ${source}: ${layer}/ may not include ${target}/\n")
                endif()
            elseif(layer STREQUAL "core" AND line MATCHES "#[ \t]*include[ \t]*<Q")
                string(APPEND violations "  ${source}: core/ is standard C++ only, not Qt\n")
            endif()
        endforeach()
    endforeach()
endforeach()

# Every source of platform/ and of results/ lives in one of its rooms.
foreach(layer platform results)
    file(GLOB loose RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h"
         "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS loose)
        string(APPEND violations "  ${source}: ${layer}/ keeps its sources in its rooms\n")
    endforeach()
endforeach()

# The guide's table, row by row: "| `folder/` | may include | ...". platform/* and results/* stand
# for every room, "everything" for every other layer, "—" for none.
set(all_layers core ${rooms} board ${results_rooms} ui startup)
# Read whole: file(STRINGS) would cut the rows at the dash, and a ";" would split them as a list.
file(READ "${SOURCE_DIR}/docs/developers.md" guide)
string(REPLACE ";" "," guide "${guide}")
string(REPLACE "\n" ";" rows "${guide}")
set(documented "")
foreach(row IN LISTS rows)
    if(NOT row MATCHES "^\\| `([a-z/]+)/` \\| ([^|]*) \\|")
        continue()
    endif()
    set(layer "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" cell)
    if(NOT layer IN_LIST all_layers)
        continue()
    endif()
    list(APPEND documented ${layer})
    set(table "")
    if(cell STREQUAL "everything")
        set(table ${all_layers})
        list(REMOVE_ITEM table ${layer})
    elseif(NOT cell STREQUAL "—")
        string(REPLACE ", " ";" entries "${cell}")
        foreach(entry IN LISTS entries)
            if(entry STREQUAL "platform/*")
                list(APPEND table ${rooms})
            elseif(entry STREQUAL "results/*")
                list(APPEND table ${results_rooms})
            else()
                list(APPEND table ${entry})
            endif()
        endforeach()
    endif()
    set(rule ${allowed_${layer}})
    list(SORT table)
    list(SORT rule)
    if(NOT "${table}" STREQUAL "${rule}")
        string(REPLACE ";" ", " table "${table}")
        string(REPLACE ";" ", " rule "${rule}")
        string(APPEND violations
               "  docs/developers.md: ${layer}/ may include \"${table}\" in the table, "
               "\"${rule}\" in this check\n")
    endif()
endforeach()
foreach(layer IN LISTS all_layers)
    if(NOT layer IN_LIST documented)
        string(APPEND violations "  docs/developers.md: no row for ${layer}/ in the layer table\n")
    endif()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes against the layer table:\n${violations}")
endif()
message(STATUS "Every include follows the layer table.")
