# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the installed program, run with cmake -P. STEP chooses the check:
#   layout        install into PREFIX and check every installed file
#   destdir       install with DESTDIR=STAGE and check the link lands inside STAGE
#   start         start the installed program through its link; passes once its window is up
#   command_line  --help and --version of PROGRAM answered with no display; another argument
#                 ignored (the window comes up)
#   desktop_file  desktop-file-validate on the installed desktop file
#   metainfo      appstreamcli validate on the installed metainfo file
cmake_minimum_required(VERSION 3.25)

set(APP_ID "org.example.Repartix")
# The install folders are cache settings, defined after the tests are configured: read them from
# the cache of the build being installed.
set(PROGRAM_DIR "lib/repartix")
set(DATA_DIR "share/repartix")
set(BIN_DIR "bin")
set(INSTALL_LICENSE ON)
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" cached
     REGEX "^REPARTIX_INSTALL_(PROGRAM_DIR|DATA_DIR|BIN_DIR|LICENSE):")
foreach(entry IN LISTS cached)
    if(entry MATCHES "^REPARTIX_INSTALL_PROGRAM_DIR:[A-Z]+=(.+)$")
        set(PROGRAM_DIR "${CMAKE_MATCH_1}")
    elseif(entry MATCHES "^REPARTIX_INSTALL_DATA_DIR:[A-Z]+=(.+)$")
        set(DATA_DIR "${CMAKE_MATCH_1}")
    elseif(entry MATCHES "^REPARTIX_INSTALL_BIN_DIR:[A-Z]+=(.+)$")
        set(BIN_DIR "${CMAKE_MATCH_1}")
    elseif(entry MATCHES "^REPARTIX_INSTALL_LICENSE:[A-Z]+=(.+)$")
        set(INSTALL_LICENSE "${CMAKE_MATCH_1}")
    endif()
endforeach()
# The build's list of asset folders, comma-separated on the command line.
string(REPLACE "," ";" asset_folders "${ASSET_FOLDERS}")
if(NOT asset_folders)
    message(FATAL_ERROR "ASSET_FOLDERS is not set")
endif()

# The names the program asks for, written out here on purpose: a folder dropped from the build's
# list fails this test instead of vanishing quietly.
set(asset_files
    sonidos/boton.wav sonidos/empezar.wav sonidos/num.wav sonidos/pulsa.wav
    sonidos/acierto.wav sonidos/fallo.wav
    idioma/ayuda.txt idioma/mensajebienmal.txt idioma/accesible.txt idioma/cuaderno.txt
    idioma/explicaciones.txt idioma/informe.txt
    ejercicios/ejemplo.txt)
# The language sets beside the Spanish texts, each with every file.
foreach(language IN ITEMS es-419 ca gl eu pt pt-BR fr it en de)
    foreach(name IN ITEMS ayuda.txt mensajebienmal.txt accesible.txt cuaderno.txt explicaciones.txt
                          informe.txt)
        list(APPEND asset_files "idioma/${language}/${name}")
    endforeach()
endforeach()
foreach(folder IN ITEMS numerosgifs numerosgifscor numerosgifsmal numerosgifsenunciado
                       numerosgifssolucion)
    foreach(digit RANGE 9)
        list(APPEND asset_files "${folder}/${digit}.gif" "${folder}/${digit}@2x.gif")
    endforeach()
endforeach()
set(icon_sizes 16 32 48 64 128 256)

set(failures "")
macro(fail text)
    list(APPEND failures "${text}")
endmacro()

# Runs cmake --install into <prefix>; the status and messages go to <out_var>_rc and <out_var>.
function(run_install prefix out_var)
    set(config_args "")
    if(CONFIG)
        set(config_args --config "${CONFIG}")
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}" ${config_args}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${out_var}_rc "${rc}" PARENT_SCOPE)
    set(${out_var} "${out}${err}" PARENT_SCOPE)
endfunction()

function(install_into prefix)
    file(REMOVE_RECURSE "${prefix}")
    run_install("${prefix}" install)
    if(NOT install_rc EQUAL 0)
        message(FATAL_ERROR "cmake --install failed (${install_rc}):\n${install}")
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

# <link> must be a relative symbolic link that leads to <target>, which is no link itself.
function(check_link link target)
    if(NOT IS_SYMLINK "${link}")
        fail("${link} is not a symbolic link")
        set(failures "${failures}" PARENT_SCOPE)
        return()
    endif()
    file(READ_SYMLINK "${link}" pointee)
    if(IS_ABSOLUTE "${pointee}")
        fail("${link} points at the absolute path ${pointee}; a moved tree would break")
    endif()
    if(IS_SYMLINK "${target}" OR NOT EXISTS "${target}")
        fail("${target} is missing or a link")
    endif()
    file(REAL_PATH "${link}" resolved)
    file(REAL_PATH "${target}" expected)
    if(NOT resolved STREQUAL expected)
        fail("${link} resolves to ${resolved}, not to ${expected}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Starts the program with the window probe loaded (the test's environment names it) and waits
# until the probe reports the title window shown and the program ends, with a deadline. Sets
# start_failure in the caller to what went wrong, or to "" when the window came up.
function(start_until_shown program)
    execute_process(COMMAND "${program}" ${ARGN} TIMEOUT 60
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0 AND out MATCHES "(^|\n)repartix-shown: Form3\n")
        set(start_failure "" PARENT_SCOPE)
    else()
        set(start_failure "the title window did not come up (${rc}):\n${out}${err}" PARENT_SCOPE)
    endif()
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
    set(data_dir "${PREFIX}/${DATA_DIR}")

    if(NOT EXISTS "${program_dir}/repartix" OR IS_SYMLINK "${program_dir}/repartix")
        fail("the executable is not a file at ${program_dir}/repartix")
    else()
        # find_program finds only files the user may execute.
        find_program(executable repartix PATHS "${program_dir}" NO_DEFAULT_PATH NO_CACHE)
        if(NOT executable)
            fail("${program_dir}/repartix is not executable")
        endif()
    endif()

    # The sound module beside the program, a file of its own.
    if(NOT EXISTS "${program_dir}/${AUDIO_MODULE}" OR IS_SYMLINK "${program_dir}/${AUDIO_MODULE}")
        fail("the sound module is not a file at ${program_dir}/${AUDIO_MODULE}")
    endif()

    # The names the program asks for, reached from the program's folder as the program does.
    foreach(name IN LISTS asset_files)
        if(NOT EXISTS "${program_dir}/${name}")
            fail("asset missing: ${PROGRAM_DIR}/${name}")
        endif()
    endforeach()
    # The folders themselves in the data folder, linked from the program folder, and byte for
    # byte what the built program runs with.
    foreach(folder IN LISTS asset_folders)
        if(NOT IS_DIRECTORY "${data_dir}/${folder}" OR IS_SYMLINK "${data_dir}/${folder}")
            fail("${DATA_DIR}/${folder} is not a folder")
            continue()
        endif()
        if(NOT DATA_DIR STREQUAL PROGRAM_DIR)
            check_link("${program_dir}/${folder}" "${data_dir}/${folder}")
        endif()
        # Files of sub-folders too: the language sets in idioma/.
        file(GLOB_RECURSE built RELATIVE "${BUILT_PROGRAM_DIR}/${folder}"
             "${BUILT_PROGRAM_DIR}/${folder}/*")
        file(GLOB_RECURSE installed RELATIVE "${data_dir}/${folder}" "${data_dir}/${folder}/*")
        list(SORT built)
        list(SORT installed)
        if(NOT built STREQUAL installed)
            fail("${folder}: installed [${installed}] but the built program has [${built}]")
            continue()
        endif()
        foreach(name IN LISTS installed)
            file(SHA256 "${BUILT_PROGRAM_DIR}/${folder}/${name}" built_hash)
            file(SHA256 "${data_dir}/${folder}/${name}" installed_hash)
            if(NOT built_hash STREQUAL installed_hash)
                fail("${folder}/${name} differs from the built program's copy")
            endif()
        endforeach()
    endforeach()
    # Only the example: a shipped list would replace the random problems of every installation.
    if(EXISTS "${data_dir}/ejercicios/lista.txt")
        fail("a problem list is installed: ${data_dir}/ejercicios/lista.txt")
    endif()
    file(GLOB_RECURSE build_scripts "${data_dir}/*CMakeLists.txt")
    if(build_scripts)
        fail("build scripts installed: ${build_scripts}")
    endif()
    if(EXISTS "${program_dir}/guardadivisiones")
        fail("a saved-divisions folder was installed; the program makes its own")
    endif()

    check_link("${PREFIX}/${BIN_DIR}/repartix" "${program_dir}/repartix")

    foreach(page IN ITEMS man/man6/repartix.6 man/es/man6/repartix.6)
        if(NOT EXISTS "${PREFIX}/share/${page}")
            fail("manual page missing: share/${page}")
            continue()
        endif()
        file(STRINGS "${PREFIX}/share/${page}" title REGEX "^\\.TH ")
        if(NOT title MATCHES "^\\.TH REPARTIX 6 .*\"Repartix ${VERSION}\"")
            fail("share/${page} has the title line '${title}', not one of section 6 for ${VERSION}")
        endif()
    endforeach()
    if(INSTALL_LICENSE AND NOT EXISTS "${PREFIX}/share/doc/repartix/LICENSE")
        fail("LICENSE was not installed")
    endif()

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
                "<url type=\"homepage\">https://example.org/repartix</url>"
                "<screenshot type=\"default\">"
                "/docs/screenshot.png</image>")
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
        if(NOT path MATCHES "^(${BIN_DIR}/repartix|${PROGRAM_DIR}/.*|share/applications/${APP_ID}\\.desktop|share/metainfo/${APP_ID}\\.metainfo\\.xml|share/icons/hicolor/[^/]+/apps/${APP_ID}\\.(png|svg)|share/man/(es/)?man6/repartix\\.6|${DATA_DIR}/.*|share/doc/repartix/.*)$")
            fail("unexpected installed file: ${path}")
        endif()
    endforeach()
    file(GLOB program_entries RELATIVE "${program_dir}" "${program_dir}/*")
    list(REMOVE_ITEM program_entries repartix ${AUDIO_MODULE} ${asset_folders})
    if(program_entries)
        fail("unexpected entries in the program folder: ${program_entries}")
    endif()
    if(NOT DATA_DIR STREQUAL PROGRAM_DIR)
        file(GLOB data_entries RELATIVE "${data_dir}" "${data_dir}/*")
        list(REMOVE_ITEM data_entries ${asset_folders})
        if(data_entries)
            fail("unexpected entries in the data folder: ${data_entries}")
        endif()
    endif()

elseif(STEP STREQUAL "destdir")
    file(REMOVE_RECURSE "${STAGE}")
    set(ENV{DESTDIR} "${STAGE}")
    install_into("${PREFIX}")
    unset(ENV{DESTDIR})
    if(EXISTS "${PREFIX}" OR IS_SYMLINK "${PREFIX}/${BIN_DIR}/repartix")
        fail("with DESTDIR set, files were written to the prefix itself (${PREFIX})")
    endif()
    set(root "${STAGE}${PREFIX}")
    check_link("${root}/${BIN_DIR}/repartix" "${root}/${PROGRAM_DIR}/repartix")
    if(NOT DATA_DIR STREQUAL PROGRAM_DIR)
        foreach(folder IN LISTS asset_folders)
            check_link("${root}/${PROGRAM_DIR}/${folder}" "${root}/${DATA_DIR}/${folder}")
        endforeach()
    endif()

    # Installing again replaces the links it made, but never a file it did not make.
    set(ENV{DESTDIR} "${STAGE}")
    run_install("${PREFIX}" again)
    if(NOT again_rc EQUAL 0)
        fail("a second install over the first failed (${again_rc}):\n${again}")
    endif()
    file(REMOVE "${root}/${BIN_DIR}/repartix")
    file(WRITE "${root}/${BIN_DIR}/repartix" "someone else's program\n")
    run_install("${PREFIX}" over_file)
    unset(ENV{DESTDIR})
    file(READ "${root}/${BIN_DIR}/repartix" kept)
    if(over_file_rc EQUAL 0 OR NOT over_file MATCHES "is not a link"
       OR NOT kept STREQUAL "someone else's program\n")
        fail("an install over a file in a link's place gave ${over_file_rc}, left '${kept}':\n${over_file}")
    endif()

elseif(STEP STREQUAL "start")
    # Started through the link, the program must find its libraries and plugins and come up
    # with its title window.
    start_until_shown("${PREFIX}/${BIN_DIR}/repartix")
    if(start_failure)
        fail("${start_failure}")
    endif()

elseif(STEP STREQUAL "command_line")
    # Answered before the application object exists: with a window system that cannot start
    # here, a program that built its application first would abort instead of answering.
    set(ENV{QT_QPA_PLATFORM} xcb)
    unset(ENV{DISPLAY})
    unset(ENV{WAYLAND_DISPLAY})
    execute_process(COMMAND "${PROGRAM}" --help TIMEOUT 30
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: repartix \\[--language CODE\\] \\[--method NAME\\] \\[--pupil NAME\\]\n +\\[--random\\] \\[--help \\| --version\\]\n"
       OR NOT out MATCHES "\n  --version  " OR NOT out MATCHES "\n  --pupil NAME  " OR NOT err STREQUAL "" OR out MATCHES "repartix-shown")
        fail("--help gave status ${rc}, output:\n${out}\nerrors:\n${err}")
    endif()
    execute_process(COMMAND "${PROGRAM}" --version -platform offscreen TIMEOUT 30
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "^repartix ${VERSION}\nCopyright .*GPL-3.0-or-later"
       OR NOT err STREQUAL "" OR out MATCHES "repartix-shown")
        fail("--version gave status ${rc}, output:\n${out}\nerrors:\n${err}")
    endif()
    # A text that cannot be written is a failure, not a silent success.
    execute_process(COMMAND "${PROGRAM}" --version TIMEOUT 30 OUTPUT_FILE /dev/full
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot write")
        fail("--version into a full disk gave status ${rc}, errors:\n${err}")
    endif()

    # Anything else starts the program as usual, offscreen here.
    set(ENV{QT_QPA_PLATFORM} offscreen)
    foreach(arguments IN ITEMS "--frobnicate" "--helpful" "--;--version" "-v")
        start_until_shown("${PROGRAM}" ${arguments})
        if(start_failure)
            fail("with the arguments '${arguments}': ${start_failure}")
        endif()
    endforeach()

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
