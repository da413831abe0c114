# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source folder includes only the folders below it in the layer table of the
# README, and that core/ includes nothing of Qt. Run with: cmake -DSOURCE_DIR=<repo> -P this file.
cmake_minimum_required(VERSION 3.25)

set(allowed_core "")
set(allowed_platform core)
set(allowed_board core platform)
set(allowed_results core board platform)
set(allowed_ui core board results platform)
set(allowed_startup core board results ui platform)

set(violations "")
foreach(layer core platform board results ui startup)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
                set(target "${CMAKE_MATCH_1}")
                if(NOT target STREQUAL layer AND NOT target IN_LIST allowed_${layer})
                    string(APPEND violations "  ${source}: ${layer}/ may not include ${target}/\n")
                endif()
            elseif(layer STREQUAL "core" AND line MATCHES "#[ \t]*include[ \t]*<Q")
                string(APPEND violations "  ${source}: core/ is standard C++ only, not Qt\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes against the layer table:\n${violations}")
endif()
message(STATUS "Every include follows the layer table.")
