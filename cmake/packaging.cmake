# What `cmake --install` puts on a machine and how CPack wraps it as a Debian package.
# The programs carry their QML, catalogue, translations and fonts as resources, so the
# package is the two programs plus what the desktop needs to show and start the game.

include(GNUInstallDirs)

set(HOOKWARDEN_APP_ID com.quellmark.hookwarden)
set(hookwarden_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS hookwarden hookwarden-admin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${hookwarden_packaging_dir}/${HOOKWARDEN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${hookwarden_packaging_dir}/${HOOKWARDEN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu icon is the game's logo; the fixed sizes are drawn from it at build time so the
# drawing stays the one source.
set(hookwarden_logo ${PROJECT_SOURCE_DIR}/src/qml/assets/images/logo.svg)
install(FILES ${hookwarden_logo}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${HOOKWARDEN_APP_ID}.svg)
find_program(HOOKWARDEN_RSVG_CONVERT rsvg-convert)
if(HOOKWARDEN_RSVG_CONVERT)
    set(hookwarden_icon_files)
    foreach(size 16 22 24 32 48 64 128 256 512)
        set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${HOOKWARDEN_APP_ID}.png)
        add_custom_command(OUTPUT ${icon}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
            COMMAND ${HOOKWARDEN_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${hookwarden_logo}
            DEPENDS ${hookwarden_logo}
            VERBATIM)
        list(APPEND hookwarden_icon_files ${icon})
        install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(hookwarden_icons ALL DEPENDS ${hookwarden_icon_files})
else()
    message(STATUS "rsvg-convert not found: only the scalable icon will be installed "
                   "(scripts/package.sh installs librsvg2-bin)")
endif()

# The licences of the fonts built into the program travel with it.
install(FILES ${hookwarden_packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hookwarden)
foreach(font_package fonts-manrope fonts-material-design-icons-iconfont)
    set(font_copyright /usr/share/doc/${font_package}/copyright)
    if(EXISTS ${font_copyright})
        install(FILES ${font_copyright} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hookwarden/fonts
            RENAME ${font_package}.copyright)
    endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hookwarden)
set(CPACK_PACKAGE_VENDOR Quellmark)
set(CPACK_PACKAGE_CONTACT "Quellmark <packages@quellmark.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "phishing-awareness training game")
set(CPACK_PACKAGE_DESCRIPTION
    "Hookwarden shows a mailbox of simulated e-mails; the player judges each one as phishing or legitimate before a count-down runs out, and at higher levels marks the problem zones, the clues and the kind of phishing. Plays offline on one computer with an embedded store, or for an organisation on a shared cloud project. Includes hookwarden-admin, the tool for the people who run the game.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${HOOKWARDEN_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://hookwarden.example/")
# Shared libraries are found by dpkg-shlibdeps; the QML modules and plug-ins Qt loads at
# run time are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, qml6-module-qtqml, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, qt6-wayland")
include(CPack)
