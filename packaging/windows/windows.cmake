# Windows: the console program carries the icon and a version resource in
# Russian; `cmake --install` puts it in one folder with its README and licence
# as Windows users read them (CRLF line ends, UTF-8 with a byte-order mark).
# CPack makes the zip of that folder; scripts/package.sh makes the MSI from it
# with wixl and the installer's source generated here.

set(fentra_windows ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(fentra_generated ${CMAKE_CURRENT_BINARY_DIR})

# The version resource wants four numbers.
set(fentra_version_numbers)
foreach(part MAJOR MINOR PATCH TWEAK)
  if(PROJECT_VERSION_${part} STREQUAL "")
    list(APPEND fentra_version_numbers 0)
  else()
    list(APPEND fentra_version_numbers ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN fentra_version_numbers "," FENTRA_VERSION_COMMAS)
set(FENTRA_ICON_FILE ${CMAKE_CURRENT_SOURCE_DIR}/icons/fentra.ico)
configure_file(${fentra_windows}/fentra_c_Project.rc.in ${fentra_generated}/fentra_c_Project.rc @ONLY)
target_sources(fentra_c_Project PRIVATE ${fentra_generated}/fentra_c_Project.rc)
set_property(SOURCE ${fentra_generated}/fentra_c_Project.rc APPEND PROPERTY OBJECT_DEPENDS ${FENTRA_ICON_FILE})

# Text files for Windows: CRLF line ends and a byte-order mark, so that every
# editor (Notepad too) reads the UTF-8 text.
string(ASCII 239 187 191 fentra_byte_order_mark)
function(fentra_windows_text source output)
  file(READ ${source} template)
  file(CONFIGURE OUTPUT ${output} CONTENT "${fentra_byte_order_mark}${template}" @ONLY NEWLINE_STYLE CRLF)
endfunction()
fentra_windows_text(${fentra_windows}/README.txt.in ${fentra_generated}/README.txt)
fentra_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${fentra_generated}/LICENSE.txt)
configure_file(${fentra_windows}/fentra.wxs.in ${fentra_generated}/fentra.wxs @ONLY)

install(TARGETS fentra_c_Project RUNTIME DESTINATION .)
install(FILES ${fentra_generated}/README.txt ${fentra_generated}/LICENSE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME fentra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${FENTRA_AUTHORS})
set(CPACK_PACKAGE_FILE_NAME fentra-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
