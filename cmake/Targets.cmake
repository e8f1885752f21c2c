# Sets `result` to the C++ files in and below the given folders.
function(diraraz_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
  list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${sources} ${headers})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# diraraz_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the static library diraraz_<name>. Its users include its headers by their path below the
# calling directory.
function(diraraz_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
  diraraz_sources(sources ${arg_FOLDERS})
  add_library(diraraz_${name} STATIC ${sources})
  target_include_directories(diraraz_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(diraraz_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
