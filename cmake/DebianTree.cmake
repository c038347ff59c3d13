# Run by CPack on the staged tree just before it becomes the .deb (CPACK_PRE_BUILD_SCRIPTS):
# what Debian's policy asks of a package that `cmake --install` has no reason to do. The game
# goes where Debian puts games (it finds its data from its own folder either way), the binary
# loses its symbols and compiler notes, the manual page and changelog are compressed, the
# licence becomes the machine-readable copyright file, and the commented settings file is
# shipped in /etc, where dpkg keeps it as a conffile.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(doc "${root}/usr/share/doc/zestora")

file(MAKE_DIRECTORY "${root}/usr/games")
file(RENAME "${root}/usr/bin/zestora" "${root}/usr/games/zestora")
file(GLOB left "${root}/usr/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/usr/bin")
endif()
execute_process(COMMAND "${CPACK_ZESTORA_STRIP}" --remove-section=.comment --remove-section=.note
                        --strip-unneeded "${root}/usr/games/zestora" COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND gzip -9nf "${root}/usr/share/man/man6/zestora.6" COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE "${doc}/LICENSE")
file(COPY_FILE "${CPACK_ZESTORA_SOURCE_DIR}/packaging/debian/copyright" "${doc}/copyright")
file(COPY_FILE "${CPACK_ZESTORA_CHANGELOG}" "${doc}/changelog.Debian")
execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" COMMAND_ERROR_IS_FATAL ANY)

# Each override says why, in packaging/debian/lintian-overrides.
file(MAKE_DIRECTORY "${root}/usr/share/lintian/overrides")
file(COPY_FILE "${CPACK_ZESTORA_SOURCE_DIR}/packaging/debian/lintian-overrides"
     "${root}/usr/share/lintian/overrides/zestora")

file(MAKE_DIRECTORY "${root}/etc/zestora")
file(COPY_FILE "${CPACK_ZESTORA_SOURCE_DIR}/packaging/zestora.conf.example" "${root}/etc/zestora/zestora.conf")

# CPack keeps the permissions the install gave; Debian wants plain 0644 and 0755.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${root}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}" OR path STREQUAL "${root}/usr/games/zestora")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
