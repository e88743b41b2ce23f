# Installs Test Cadentor as a desktop program (the program, its desktop entry, hicolor icons, AppStream
# metainfo, manual page, Debian copyright and changelog) and lets CPack turn that into a .deb.
include(GNUInstallDirs)

# The desktop id names the desktop entry, the icon and the metainfo; the program announces it too.
set(CADENTOR_APP_ID org.cadentor.TestCadentor)
set(CADENTOR_DEB_NAME test-cadentor)
set(CADENTOR_MAINTAINER "Test Cadentor <packages@cadentor.org>" CACHE STRING "Maintainer of the .deb")

target_compile_definitions(cadentor PRIVATE CADENTOR_VERSION="${PROJECT_VERSION}" CADENTOR_APP_ID="${CADENTOR_APP_ID}")

set(pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(pkg_out ${PROJECT_BINARY_DIR}/packaging)

# librsvg renders the PNG sizes from the one drawing: the same renderer desktops use for SVG icons.
find_program(CADENTOR_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(CADENTOR_GZIP gzip REQUIRED)

set(pkg_generated)
foreach(size 48 128 256)
    set(png ${pkg_out}/${size}x${size}/${CADENTOR_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/${size}x${size}
        COMMAND ${CADENTOR_RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
                ${pkg_src}/${CADENTOR_APP_ID}.svg
        DEPENDS ${pkg_src}/${CADENTOR_APP_ID}.svg
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND pkg_generated ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# -n leaves the name and time out of the gzip header, so the same text always gives the same file.
foreach(pair "cadentor.1;cadentor.1.gz" "changelog;changelog.gz")
    list(GET pair 0 plain)
    list(GET pair 1 packed)
    add_custom_command(OUTPUT ${pkg_out}/${packed}
        COMMAND ${CMAKE_COMMAND} -E copy ${pkg_src}/${plain} ${pkg_out}/${plain}
        COMMAND ${CADENTOR_GZIP} -9nf ${pkg_out}/${plain}
        DEPENDS ${pkg_src}/${plain}
        VERBATIM)
    list(APPEND pkg_generated ${pkg_out}/${packed})
endforeach()
add_custom_target(cadentor_package_files ALL DEPENDS ${pkg_generated})

# Every library the program needs comes from the system: no $ORIGIN search path in the installed program.
# Binding every symbol at start lets the loader make the whole GOT read-only.
set_target_properties(cadentor PROPERTIES INSTALL_RPATH "")
target_link_options(cadentor PRIVATE LINKER:-z,relro,-z,now)
install(TARGETS cadentor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pkg_src}/${CADENTOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg_src}/${CADENTOR_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${pkg_src}/${CADENTOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg_out}/cadentor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg_src}/copyright ${pkg_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CADENTOR_DEB_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CADENTOR_DEB_NAME})
set(CPACK_PACKAGE_VENDOR "Test Cadentor")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practice a timed GRE Math section against a pacing guide")
# Debian wants the long description in lines under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Test Cadentor is a practice program for one timed section of a"
    "computer-adaptive admission test: GRE Math, test 1. Pick a skill level for"
    "the pacing guide, answer 28 questions against a 45-minute clock, then study"
    "the answer page with the score, the percentile, the times against the guide"
    "and a written explanation of every question. Tests can be saved, reviewed"
    "later and printed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CADENTOR_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugin at run time, so dpkg-shlibdeps cannot see it; the windows use Arial,
# for which Liberation Sans stands in with the same metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
