# The grown-up texts' translations: every po/<code>.po is checked and compiled by msgfmt into
# <build>/locale/<code>/LC_MESSAGES/zestora.mo (the game finds them beside its executable)
# and installed under share/locale.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
include(GNUInstallDirs)
file(GLOB zestora_po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(zestora_mo_files)
foreach(po ${zestora_po_files})
  get_filename_component(code ${po} NAME_WE)
  set(mo_dir ${CMAKE_BINARY_DIR}/locale/${code}/LC_MESSAGES)
  set(mo ${mo_dir}/zestora.mo)
  add_custom_command(OUTPUT ${mo}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${mo_dir}
                     COMMAND ${MSGFMT_EXECUTABLE} --check -o ${mo} ${po}
                     DEPENDS ${po} VERBATIM)
  list(APPEND zestora_mo_files ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${code}/LC_MESSAGES)
endforeach()
add_custom_target(zestora_locales ALL DEPENDS ${zestora_mo_files})
