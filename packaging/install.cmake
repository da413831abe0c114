# SPDX-License-Identifier: GPL-3.0-or-later
# Installation in the filesystem standard's places, desktop integration and the manual page.
# The Debian package is built from debian/ with dpkg-buildpackage, which runs this install.
#
# The program finds every file it reads in the folder of its own executable. The executable
# stays in a private program folder; the asset folders, which are the same on every
# architecture, go to the data folder, and relative links in the program folder lead to them.
# A relative link in bin/ starts the program. The program resolves its folder through
# /proc/self/exe, which names the link's target, so starting it through the link still finds
# the assets.

set(REPARTIX_INSTALL_PROGRAM_DIR "lib/repartix" CACHE STRING
    "Folder, relative to the prefix, holding the program (and links to its asset folders)")
set(REPARTIX_INSTALL_DATA_DIR "share/repartix" CACHE STRING
    "Folder, relative to the prefix, holding the asset folders; the program folder for one self-contained folder")
set(REPARTIX_INSTALL_BIN_DIR "bin" CACHE STRING
    "Folder, relative to the prefix, holding the link that starts the program")
option(REPARTIX_INSTALL_LICENSE "Install LICENSE into share/doc/repartix (a Debian package has its copyright file instead)" ON)
set(REPARTIX_APP_ID "org.example.Repartix")

install(TARGETS repartix RUNTIME DESTINATION "${REPARTIX_INSTALL_PROGRAM_DIR}")
# The sound module, which the program loads from its own folder.
install(TARGETS repartix_audio LIBRARY DESTINATION "${REPARTIX_INSTALL_PROGRAM_DIR}")

foreach(folder IN LISTS REPARTIX_ASSET_FOLDERS)
    install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/${folder}"
            DESTINATION "${REPARTIX_INSTALL_DATA_DIR}"
            PATTERN "CMakeLists.txt" EXCLUDE)
endforeach()

# Makes the relative symbolic link <folder>/<name> -> <target>, both relative to the prefix, at
# install time and under DESTDIR. Only a link is replaced: a file or folder already in its place
# was not made by this install and is left alone (the install stops with a message instead).
function(repartix_install_link folder name target)
    file(RELATIVE_PATH relative "/prefix/${folder}" "/prefix/${target}")
    install(CODE "
        set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}\")
        file(MAKE_DIRECTORY \"\${_dir}\")
        message(STATUS \"Installing: \${_dir}/${name} -> ${relative}\")
        if(IS_SYMLINK \"\${_dir}/${name}\")
            file(REMOVE \"\${_dir}/${name}\")
        elseif(EXISTS \"\${_dir}/${name}\")
            message(FATAL_ERROR \"\${_dir}/${name} exists and is not a link; move it away first\")
        endif()
        file(CREATE_LINK \"${relative}\" \"\${_dir}/${name}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${folder}/${name}\")
    ")
endfunction()

if(NOT REPARTIX_INSTALL_DATA_DIR STREQUAL REPARTIX_INSTALL_PROGRAM_DIR)
    foreach(folder IN LISTS REPARTIX_ASSET_FOLDERS)
        repartix_install_link("${REPARTIX_INSTALL_PROGRAM_DIR}" "${folder}"
                              "${REPARTIX_INSTALL_DATA_DIR}/${folder}")
    endforeach()
endif()
repartix_install_link("${REPARTIX_INSTALL_BIN_DIR}" repartix
                      "${REPARTIX_INSTALL_PROGRAM_DIR}/repartix")

install(FILES "${CMAKE_CURRENT_LIST_DIR}/${REPARTIX_APP_ID}.desktop"
        DESTINATION share/applications)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/${REPARTIX_APP_ID}.metainfo.xml"
        DESTINATION share/metainfo)

# Section 6, where Debian files educational games; the Spanish page under its language.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/man/repartix.6" DESTINATION share/man/man6)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/man/es/repartix.6" DESTINATION share/man/es/man6)

# Icons are named after the application id, as the desktop file's Icon key names them.
foreach(size IN ITEMS 16 32 48 64 128 256)
    install(FILES "${PROJECT_SOURCE_DIR}/ui/resources/repartix-${size}.png"
            DESTINATION "share/icons/hicolor/${size}x${size}/apps"
            RENAME "${REPARTIX_APP_ID}.png")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/ui/resources/repartix.svg"
        DESTINATION share/icons/hicolor/scalable/apps
        RENAME "${REPARTIX_APP_ID}.svg")

if(REPARTIX_INSTALL_LICENSE)
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION share/doc/repartix)
endif()
