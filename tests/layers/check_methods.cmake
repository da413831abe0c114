# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that only core/ tells one division method from another: the board, the window and the
# rest ask the method's shape where things go, and never compare a method, its name, or infer it
# from where the statement's numbers or the quotient stand. A new method then needs no change
# outside core for its places.
# Run with: cmake -DSOURCE_DIR=<repo> -P this file.
cmake_minimum_required(VERSION 3.25)

set(patterns
    "[!=]=[ \t]*DivisionMethod::"
    "DivisionMethod::[A-Za-z]+[ \t]*[!=]="
    "case[ \t]+DivisionMethod::"
    "MethodName\\([^)]*\\)[ \t]*[!=]="
    "[!=]=[ \t]*\"(abreviado|restas|english|casita)\""
    "\"(abreviado|restas|english|casita)\"[ \t]*[!=]="
    "FirstDividendColumn[ \t]*[<>]"
    "FirstDivisorColumn[ \t]*[<>]"
    "[<>][ \t]*[a-zA-Z_.]*FirstDi(vidend|visor)Column"
    "QuotientRow[ \t]*[<>]"
    "[<>][ \t]*[a-zA-Z_.]*QuotientRow"
    "StatementPlaceOf\\([^;]*[!=]=[ \t]*StatementPlace")

set(violations "")
foreach(layer platform board results ui startup)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${SOURCE_DIR}/${source}" lines)
        foreach(line IN LISTS lines)
            foreach(pattern IN LISTS patterns)
                if(line MATCHES "${pattern}")
                    string(STRIP "${line}" shown)
                    string(APPEND violations "  ${source}: ${shown}\n")
                    break()
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Outside core/, code tells the division methods apart; ask the method's "
                        "shape (core/divisionguide.h) instead:\n${violations}")
endif()
