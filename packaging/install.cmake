# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as one self-contained program folder, desktop integration, and the Debian package.
#
# The program finds every file it reads in the folder of its own executable, so the executable and
# the asset folders are installed together into a private folder, and a relative link in bin/
# points at the executable. The program resolves its folder through /proc/self/exe, which names the
# link's target, so starting it through the link still finds the assets.

set(REPARTIX_INSTALL_PROGRAM_DIR "lib/repartix" CACHE STRING
    "Folder, relative to the prefix, holding the program and its asset folders")
set(REPARTIX_INSTALL_BIN_DIR "bin" CACHE STRING
    "Folder, relative to the prefix, holding the link that starts the program")
set(REPARTIX_APP_ID "org.example.Repartix")

install(TARGETS repartix RUNTIME DESTINATION "${REPARTIX_INSTALL_PROGRAM_DIR}")

foreach(folder IN ITEMS sonidos numerosgifs numerosgifscor numerosgifsmal numerosgifsenunciado
                        idioma ejercicios)
    install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/${folder}"
            DESTINATION "${REPARTIX_INSTALL_PROGRAM_DIR}"
            PATTERN "CMakeLists.txt" EXCLUDE)
endforeach()

# A relative link keeps the installed tree movable (and right inside a package's staging folder).
file(RELATIVE_PATH _repartix_link_target "/prefix/${REPARTIX_INSTALL_BIN_DIR}"
     "/prefix/${REPARTIX_INSTALL_PROGRAM_DIR}/repartix")
install(CODE "
    set(_bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${REPARTIX_INSTALL_BIN_DIR}\")
    file(MAKE_DIRECTORY \"\${_bin_dir}\")
    message(STATUS \"Installing: \${_bin_dir}/repartix -> ${_repartix_link_target}\")
    file(REMOVE \"\${_bin_dir}/repartix\")
    file(CREATE_LINK \"${_repartix_link_target}\" \"\${_bin_dir}/repartix\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${REPARTIX_INSTALL_BIN_DIR}/repartix\")
")

install(FILES "${CMAKE_CURRENT_LIST_DIR}/${REPARTIX_APP_ID}.desktop"
        DESTINATION share/applications)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/${REPARTIX_APP_ID}.metainfo.xml"
        DESTINATION share/metainfo)

# Icons are named after the application id, as the desktop file's Icon key names them.
foreach(size IN ITEMS 16 32 48 64 128 256)
    install(FILES "${PROJECT_SOURCE_DIR}/ui/resources/repartix-${size}.png"
            DESTINATION "share/icons/hicolor/${size}x${size}/apps"
            RENAME "${REPARTIX_APP_ID}.png")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/ui/resources/repartix.svg"
        DESTINATION share/icons/hicolor/scalable/apps
        RENAME "${REPARTIX_APP_ID}.svg")

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION share/doc/repartix)

# Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "repartix")
set(CPACK_PACKAGE_VENDOR "Repartix team")
set(CPACK_PACKAGE_CONTACT "Repartix team <repartix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "long division practice for children")
set(CPACK_PACKAGE_DESCRIPTION
    "Repartix lets a child practise long division by hand, in the layout taught in
Spanish-speaking schools. The child picks digits on a palette and writes every digit of
the quotient and of the partial dividends on a squared board; each digit is judged at
once, and a finished division is saved as a picture.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/repartix")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Repartix team <repartix@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linked libraries do not show: the entry boxes' font (Arial resolves to Liberation
# Sans) and the SVG icon engine and image plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6svg6")
# Sound cues need a sound server; without one the program runs silently.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
