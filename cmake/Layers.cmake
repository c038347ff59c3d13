# The layers of src/. Each is one static library made of every source in its folders (CMake
# globs them, so a new file needs no build edit) and links the layers below it that it uses.
# A layer may include its own folders and those of every layer its links reach, nothing else:
# before a layer compiles, a check of the #include lines of its files fails the build with one
# line per include that breaks the rule. Only the sdl layer has SDL's include path, but SDL's
# headers are in /usr/include too, so the check refuses them (and the other libraries only sdl
# links) everywhere else. The picture is in docs/architecture.md.

find_program(ZESTORA_AWK NAMES awk mawk gawk REQUIRED)
set(ZESTORA_LAYER_RULES ${CMAKE_BINARY_DIR}/layers/rules.txt)
set(ZESTORA_GUARDED_HEADERS "^(SDL2?/|SDL[A-Za-z0-9_]*[.]h$|fontconfig/|png[.]h$)")
set(ZESTORA_GUARDED_NOTE "SDL, fontconfig and libpng headers only in platform/sdl")

# Checks the files of FOLDERS (relative to src/, less EXCLUDE) before the library zestora_NAME compiles:
# they may include only the folders MAY_INCLUDE (and guarded system headers with SYSTEM_HEADERS).
function(zestora_include_rule name)
  cmake_parse_arguments(PARSE_ARGV 1 R "SYSTEM_HEADERS" "" "FOLDERS;MAY_INCLUDE;EXCLUDE")
  set(files)
  foreach(dir ${R_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/src/${dir}/*.h ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  foreach(excluded ${R_EXCLUDE})
    list(REMOVE_ITEM files src/${excluded})
  endforeach()
  list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE depends)
  if(R_SYSTEM_HEADERS)
    set(kind system)
  else()
    set(kind plain)
  endif()
  list(JOIN R_MAY_INCLUDE " " reach)
  set_property(GLOBAL APPEND_STRING PROPERTY ZESTORA_RULE_LINES "rule ${name} ${kind} ${reach}\n")
  set(checked ${CMAKE_BINARY_DIR}/layers/${name}.checked)
  add_custom_command(OUTPUT ${checked}
                     COMMAND ${ZESTORA_AWK} -f ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.awk
                             -v rules=${ZESTORA_LAYER_RULES} -v rule=${name} ${files}
                     COMMAND ${CMAKE_COMMAND} -E touch ${checked}
                     DEPENDS ${depends} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.awk ${ZESTORA_LAYER_RULES}
                     WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                     COMMENT "Checking the includes of ${name}" VERBATIM)
  add_custom_target(zestora_${name}_includes DEPENDS ${checked})
endfunction()

# The library zestora_NAME of every .cpp in FOLDERS less EXCLUDE (paths relative to src/),
# linking the layers LINKS; its include rule follows from its folders and links.
function(zestora_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "SYSTEM_HEADERS" "" "FOLDERS;LINKS;EXCLUDE")
  set(sources)
  foreach(dir ${L_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(excluded ${L_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${excluded})
  endforeach()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(zestora_${name} STATIC ${sources})
  target_include_directories(zestora_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(reach ${L_FOLDERS})
  foreach(link ${L_LINKS})
    target_link_libraries(zestora_${name} PUBLIC zestora_${link})
    get_property(below GLOBAL PROPERTY ZESTORA_REACH_${link})
    list(APPEND reach ${below})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  list(SORT reach)
  set_property(GLOBAL PROPERTY ZESTORA_REACH_${name} ${reach})
  if(L_SYSTEM_HEADERS)
    zestora_include_rule(${name} FOLDERS ${L_FOLDERS} MAY_INCLUDE ${reach} EXCLUDE ${L_EXCLUDE} SYSTEM_HEADERS)
  else()
    zestora_include_rule(${name} FOLDERS ${L_FOLDERS} MAY_INCLUDE ${reach} EXCLUDE ${L_EXCLUDE})
  endif()
  add_dependencies(zestora_${name} zestora_${name}_includes)
endfunction()

# The platform below SDL, which the fuzz build makes too (less the sources in EXCLUDE).
function(zestora_platform_layers)
  cmake_parse_arguments(PARSE_ARGV 0 P "" "" "EXCLUDE")
  zestora_layer(engine FOLDERS platform/engine EXCLUDE ${P_EXCLUDE})
  target_link_libraries(zestora_engine PUBLIC nlohmann_json::nlohmann_json Threads::Threads)
  zestora_layer(ui FOLDERS platform/ui LINKS engine EXCLUDE ${P_EXCLUDE})
  zestora_layer(paint FOLDERS platform/paint LINKS ui EXCLUDE ${P_EXCLUDE})
  zestora_layer(device FOLDERS platform/device LINKS ui EXCLUDE ${P_EXCLUDE})
endfunction()

# Writes the rules file the checks read, once every rule is made. Every folder of src/ (and of
# src/platform/) is named in it, so one that no layer has taken yet is out of everyone's reach.
function(zestora_write_layer_rules)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src
       ${CMAKE_SOURCE_DIR}/src/* ${CMAKE_SOURCE_DIR}/src/platform/*)
  set(known)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry} AND NOT entry STREQUAL "platform")
      list(APPEND known ${entry})
    endif()
  endforeach()
  list(JOIN known " " known)
  get_property(rules GLOBAL PROPERTY ZESTORA_RULE_LINES)
  file(CONFIGURE OUTPUT ${ZESTORA_LAYER_RULES} @ONLY
       CONTENT "known ${known}\nguarded ${ZESTORA_GUARDED_HEADERS}\nnote ${ZESTORA_GUARDED_NOTE}\n${rules}")
endfunction()
