# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the installed program, run with cmake -P. STEP chooses the check:
#   layout        install into PREFIX and check every installed file
#   destdir       install with DESTDIR=STAGE and check the link lands inside STAGE
#   start         start the installed program through its link
#   desktop_file  desktop-file-validate on the installed desktop file
#   metainfo      appstreamcli validate on the installed metainfo file
cmake_minimum_required(VERSION 3.25)

set(APP_ID "org.example.Repartix")
# The install folders are cache settings, defined after the tests are configured: read them from
# the cache of the build being installed.
set(PROGRAM_DIR "lib/repartix")
set(BIN_DIR "bin")
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" cached REGEX "^REPARTIX_INSTALL_(PROGRAM|BIN)_DIR:")
foreach(entry IN LISTS cached)
    if(entry MATCHES "^REPARTIX_INSTALL_PROGRAM_DIR:[A-Z]+=(.+)$")
        set(PROGRAM_DIR "${CMAKE_MATCH_1}")
    elseif(entry MATCHES "^REPARTIX_INSTALL_BIN_DIR:[A-Z]+=(.+)$")
        set(BIN_DIR "${CMAKE_MATCH_1}")
    endif()
endforeach()

set(asset_files
    sonidos/boton.wav sonidos/empezar.wav sonidos/num.wav sonidos/pulsa.wav
    sonidos/acierto.wav sonidos/fallo.wav
    idioma/ayuda.txt idioma/mensajebienmal.txt
    ejercicios/ejemplo.txt)
foreach(folder IN ITEMS numerosgifs numerosgifscor numerosgifsmal numerosgifsenunciado)
    foreach(digit RANGE 9)
        list(APPEND asset_files "${folder}/${digit}.gif")
    endforeach()
endforeach()
set(asset_folders sonidos numerosgifs numerosgifscor numerosgifsmal numerosgifsenunciado idioma
    ejercicios)
set(icon_sizes 16 32 48 64 128 256)

set(failures "")
macro(fail text)
    list(APPEND failures "${text}")
endmacro()

function(install_into prefix)
    file(REMOVE_RECURSE "${prefix}")
    set(config_args "")
    if(CONFIG)
        set(config_args --config "${CONFIG}")
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}" ${config_args}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
    endif()
endfunction()

# Width and height from a PNG's IHDR chunk, which always follows the 8-byte signature.
function(png_size file out_var)
    file(READ "${file}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        set(${out_var} "not-a-png" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    set(${out_var} "${width}x${height}" PARENT_SCOPE)
endfunction()

# The link in bin/ must be relative and lead to the installed executable.
function(check_link root)
    set(link "${root}/${BIN_DIR}/repartix")
    if(NOT IS_SYMLINK "${link}")
        fail("${link} is not a symbolic link")
        set(failures "${failures}" PARENT_SCOPE)
        return()
    endif()
    file(READ_SYMLINK "${link}" target)
    if(IS_ABSOLUTE "${target}")
        fail("${link} points at the absolute path ${target}; a moved tree would break")
    endif()
    file(REAL_PATH "${link}" resolved)
    file(REAL_PATH "${root}/${PROGRAM_DIR}/repartix" program)
    if(NOT resolved STREQUAL program)
        fail("${link} resolves to ${resolved}, not to ${program}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(require_tool name out_var)
    find_program(tool "${name}" NO_CACHE)
    if(NOT tool)
        message("repartix-test-skipped: ${name} is not installed")
        set(${out_var} "" PARENT_SCOPE)
    else()
        set(${out_var} "${tool}" PARENT_SCOPE)
    endif()
endfunction()

if(STEP STREQUAL "layout")
    install_into("${PREFIX}")
    set(program_dir "${PREFIX}/${PROGRAM_DIR}")

    if(NOT EXISTS "${program_dir}/repartix" OR IS_SYMLINK "${program_dir}/repartix")
        fail("the executable is not a file at ${program_dir}/repartix")
    else()
        # find_program finds only files the user may execute.
        find_program(executable repartix PATHS "${program_dir}" NO_DEFAULT_PATH NO_CACHE)
        if(NOT executable)
            fail("${program_dir}/repartix is not executable")
        endif()
    endif()

    # The names the program asks for, and byte for byte what the built program runs with.
    foreach(name IN LISTS asset_files)
        if(NOT EXISTS "${program_dir}/${name}")
            fail("asset missing: ${PROGRAM_DIR}/${name}")
        endif()
    endforeach()
    foreach(folder IN LISTS asset_folders)
        file(GLOB built RELATIVE "${BUILT_PROGRAM_DIR}/${folder}" "${BUILT_PROGRAM_DIR}/${folder}/*")
        file(GLOB installed RELATIVE "${program_dir}/${folder}" "${program_dir}/${folder}/*")
        list(SORT built)
        list(SORT installed)
        if(NOT built STREQUAL installed)
            fail("${folder}: installed [${installed}] but the built program has [${built}]")
            continue()
        endif()
        foreach(name IN LISTS installed)
            file(SHA256 "${BUILT_PROGRAM_DIR}/${folder}/${name}" built_hash)
            file(SHA256 "${program_dir}/${folder}/${name}" installed_hash)
            if(NOT built_hash STREQUAL installed_hash)
                fail("${folder}/${name} differs from the built program's copy")
            endif()
        endforeach()
    endforeach()
    # Only the example: a shipped list would replace the random problems of every installation.
    if(EXISTS "${program_dir}/ejercicios/lista.txt")
        fail("a problem list is installed: ${PROGRAM_DIR}/ejercicios/lista.txt")
    endif()
    file(GLOB_RECURSE build_scripts "${program_dir}/*CMakeLists.txt")
    if(build_scripts)
        fail("build scripts installed: ${build_scripts}")
    endif()
    if(EXISTS "${program_dir}/guardadivisiones")
        fail("a saved-divisions folder was installed; the program makes its own")
    endif()

    check_link("${PREFIX}")

    set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
    if(NOT EXISTS "${desktop}")
        fail("desktop file missing: ${desktop}")
    else()
        # Whole lines only; values hold semicolons, so the text is searched, not a CMake list.
        file(READ "${desktop}" desktop_text)
        string(REPLACE "\r\n" "\n" desktop_text "\n${desktop_text}\n")
        foreach(line IN ITEMS "[Desktop Entry]" "Type=Application" "Name=Repartix"
                              "Exec=repartix" "Icon=${APP_ID}" "Terminal=false"
                              "Categories=Education;Math;")
            string(FIND "${desktop_text}" "\n${line}\n" at)
            if(at EQUAL -1)
                fail("desktop file lacks the line ${line}")
            endif()
        endforeach()
        foreach(key IN ITEMS "Comment=" "Comment[es]=")
            string(FIND "${desktop_text}" "\n${key}" at)
            if(at EQUAL -1)
                fail("desktop file lacks a ${key} line")
            endif()
        endforeach()
    endif()

    set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
    if(NOT EXISTS "${metainfo}")
        fail("metainfo missing: ${metainfo}")
    else()
        file(READ "${metainfo}" xml)
        foreach(fragment IN ITEMS
                "<id>${APP_ID}</id>"
                "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                "<metadata_license>CC0-1.0</metadata_license>"
                "<project_license>GPL-3.0-or-later</project_license>"
                "<content_rating type=\"oars-1.1\""
                "<url type=\"homepage\">https://example.org/repartix</url>")
            string(FIND "${xml}" "${fragment}" at)
            if(at EQUAL -1)
                fail("metainfo lacks ${fragment}")
            endif()
        endforeach()
        # The newest release listed comes first and must be the version being built.
        string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${xml}")
        if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
            fail("metainfo's newest release is '${CMAKE_MATCH_1}', the project is ${VERSION}")
        endif()
    endif()

    foreach(size IN LISTS icon_sizes)
        set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
        if(NOT EXISTS "${icon}")
            fail("icon missing: ${icon}")
            continue()
        endif()
        png_size("${icon}" actual)
        if(NOT actual STREQUAL "${size}x${size}")
            fail("${icon} is ${actual}, its folder says ${size}x${size}")
        endif()
    endforeach()
    set(svg "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg")
    if(NOT EXISTS "${svg}")
        fail("icon missing: ${svg}")
    else()
        file(READ "${svg}" svg_text LIMIT 4096)
        if(NOT svg_text MATCHES "<svg[ \t\r\n>]")
            fail("${svg} holds no <svg> element")
        endif()
    endif()

    # Nothing else: no test or benchmark programs, no files outside the known places.
    file(GLOB_RECURSE everything LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
    foreach(path IN LISTS everything)
        if(NOT path MATCHES "^(${BIN_DIR}/repartix|${PROGRAM_DIR}/.*|share/applications/${APP_ID}\\.desktop|share/metainfo/${APP_ID}\\.metainfo\\.xml|share/icons/hicolor/[^/]+/apps/${APP_ID}\\.(png|svg)|share/doc/repartix/.*)$")
            fail("unexpected installed file: ${path}")
        endif()
    endforeach()
    file(GLOB program_entries RELATIVE "${program_dir}" "${program_dir}/*")
    list(REMOVE_ITEM program_entries repartix ${asset_folders})
    if(program_entries)
        fail("unexpected entries in the program folder: ${program_entries}")
    endif()

elseif(STEP STREQUAL "destdir")
    file(REMOVE_RECURSE "${STAGE}")
    set(ENV{DESTDIR} "${STAGE}")
    install_into("${PREFIX}")
    unset(ENV{DESTDIR})
    if(EXISTS "${PREFIX}" OR IS_SYMLINK "${PREFIX}/${BIN_DIR}/repartix")
        fail("with DESTDIR set, files were written to the prefix itself (${PREFIX})")
    endif()
    check_link("${STAGE}${PREFIX}")

elseif(STEP STREQUAL "start")
    # Started through the link, the program must find its libraries and plugins and come up
    # with its title window, which then waits for a click: still running after the timeout.
    execute_process(COMMAND "${PREFIX}/${BIN_DIR}/repartix"
        TIMEOUT 3 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc MATCHES "timeout")
        fail("the program ended by itself (${rc}) instead of waiting for a click:\n${out}${err}")
    endif()

elseif(STEP STREQUAL "desktop_file")
    require_tool(desktop-file-validate validator)
    if(validator)
        execute_process(
            COMMAND "${validator}" "${PREFIX}/share/applications/${APP_ID}.desktop"
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        message("${out}${err}")
        if(NOT rc EQUAL 0)
            fail("desktop-file-validate rejected the desktop file")
        endif()
    endif()

elseif(STEP STREQUAL "metainfo")
    require_tool(appstreamcli validator)
    if(validator)
        execute_process(
            COMMAND "${validator}" validate --no-net "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml"
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        message("${out}${err}")
        if(NOT rc EQUAL 0)
            fail("appstreamcli rejected the metainfo file")
        endif()
    endif()

else()
    message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "${STEP}: ${text}")
endif()
message("${STEP}: all checks passed")
