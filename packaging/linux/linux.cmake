# Linux and the other free desktops: the programs in bin/, a menu entry for
# each, the AppStream metadata, the icon in the hicolor theme, the manual pages
# (English, and Russian under ru/) and the documentation. CPack makes the
# Debian package of the same files (scripts/package.sh).

set(fentra_linux ${CMAKE_CURRENT_SOURCE_DIR}/linux)
set(fentra_generated ${CMAKE_CURRENT_BINARY_DIR})

# The release date in the form of Debian's changelog: "Sun, 13 Dec 2026 00:00:00 +0000".
function(fentra_rfc2822_date iso_date out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${iso_date}")
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # The day of the week by Zeller's congruence (0 = Saturday).
  set(m ${month})
  set(y ${year})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
fentra_rfc2822_date(${FENTRA_RELEASE_DATE} FENTRA_RELEASE_DATE_RFC2822)

# The programs and their menu entries.
set(fentra_programs fentra_c_Project)
install(TARGETS fentra_c_Project RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${fentra_linux}/${FENTRA_APP_ID}.Console.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(FENTRA_BUILD_GUI)
  list(APPEND fentra_programs ProjectFentra)
  install(TARGETS ProjectFentra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${fentra_linux}/${FENTRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${fentra_linux}/${FENTRA_APP_ID}.metainfo.xml.in ${fentra_generated}/${FENTRA_APP_ID}.metainfo.xml
                 @ONLY)
  install(FILES ${fentra_generated}/${FENTRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The icon: the drawn sizes and the scalable drawing.
install(DIRECTORY icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES icons/fentra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FENTRA_APP_ID}.svg)

# Manual pages and the changelog, compressed as Debian wants them (gzip -9n:
# no name and no time stamp inside, so the same text gives the same file).
set(fentra_compressed)
function(fentra_compress source_in generated destination)
  configure_file(${source_in} ${fentra_generated}/${generated} @ONLY)
  add_custom_command(
    OUTPUT ${fentra_generated}/${generated}.gz
    COMMAND gzip -9nkf ${fentra_generated}/${generated}
    DEPENDS ${fentra_generated}/${generated}
    VERBATIM)
  install(FILES ${fentra_generated}/${generated}.gz DESTINATION ${destination})
  set(fentra_compressed ${fentra_compressed} ${fentra_generated}/${generated}.gz PARENT_SCOPE)
endfunction()
foreach(program IN LISTS fentra_programs)
  fentra_compress(man/${program}.1.in man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
  fentra_compress(man/ru/${program}.1.in man/ru/${program}.1 ${CMAKE_INSTALL_MANDIR}/ru/man1)
endforeach()
fentra_compress(changelog.in changelog ${CMAKE_INSTALL_DOCDIR})
add_custom_target(fentra_documents ALL DEPENDS ${fentra_compressed})

# The documentation: the README, the changelog (above) and the licence. A
# Debian package states its licence in the copyright file instead, which names
# the full text Debian keeps in /usr/share/common-licenses.
option(FENTRA_DEBIAN_LAYOUT "Install the licence as a Debian package does: a copyright file, not LICENSE" OFF)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(FENTRA_DEBIAN_LAYOUT)
  configure_file(${fentra_linux}/copyright.in ${fentra_generated}/copyright @ONLY)
  install(FILES ${fentra_generated}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The Debian package of all of it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fentra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${FENTRA_AUTHORS})
set(CPACK_PACKAGE_CONTACT ${FENTRA_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "root of an equation by bisection and a table of a function")
set(CPACK_PACKAGE_DESCRIPTION
    "Fentra is a small numerical-methods workbench for students and teachers.
It finds the root b of the equation e^(-x) + x^2 - 2 = 0 by bisection and
tabulates the piecewise function y(x, a, b) over a range of arguments and a
sweep of the parameter a.

ProjectFentra shows the root, the residual, the table and a chart in a
window; fentra_c_Project runs the same calculation in a terminal or a pipe.
All texts of the programs are Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in the window (the file dialog, the fields' menus, the
# buttons of message boxes) are Russian from /usr/share/qt6/translations/
# qtbase_ru.qm, which qt6-translations-l10n ships; CPack adds the libraries'
# packages to it. The window names Verdana, which DejaVu Sans stands in for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
