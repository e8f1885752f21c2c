# Views, pictures and sounds are built into the binary, so that it runs from any folder. Whatever
# links diraraz_assets finds them in Qt's resource tree.
add_library(diraraz_assets INTERFACE)

# diraraz_embed(<name> PREFIX <resource folder> PATTERN <glob> DIRECTORY <folder>
#               [EXCLUDE <sub-folder>...])
# diraraz_embed(<name> PREFIX <resource folder> PATTERN <glob> GENERATOR <executable target>)
#
# Embeds the matching files in and below a folder. A generator is run with an empty folder as its
# one argument and fills it. The bundle goes in as raw bytes, which costs the compiler nothing.
# With INTO <interface library>, it goes there instead of into diraraz_assets. EXCLUDE leaves out
# the files in and below the named sub-folders of DIRECTORY.
function(diraraz_embed name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;PATTERN;DIRECTORY;GENERATOR;INTO" "EXCLUDE")
  if(NOT arg_INTO)
    set(arg_INTO diraraz_assets)
  endif()
  set(bundle ${PROJECT_BINARY_DIR}/bundles/${name})

  if(arg_GENERATOR)
    set(folder ${PROJECT_BINARY_DIR}/generated/${name})
    set(inputs ${arg_GENERATOR})
    set(generate
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:${arg_GENERATOR}> ${folder})
  else()
    get_filename_component(folder ${arg_DIRECTORY} ABSOLUTE)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/${arg_PATTERN})
    foreach(excluded IN LISTS arg_EXCLUDE)
      list(FILTER inputs EXCLUDE REGEX "^${folder}/${excluded}/")
    endforeach()
    # The list is an input too, so that removing a file makes the bundle anew.
    file(CONFIGURE OUTPUT ${bundle}.list CONTENT "${inputs}")
    list(APPEND inputs ${bundle}.list)
  endif()

  list(JOIN arg_EXCLUDE "," excluded_folders)
  add_custom_command(
    OUTPUT ${bundle}.rcc
    ${generate}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DPATTERN=${arg_PATTERN} -DPREFIX=${arg_PREFIX}
            "-DEXCLUDE=${excluded_folders}"
            -DOUTPUT=${bundle}.qrc -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ListResources.cmake
    COMMAND Qt6::rcc --binary --no-compress ${bundle}.qrc --output ${bundle}.rcc
    DEPENDS ${inputs}
    COMMENT "Bundling ${name}"
    VERBATIM)

  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/bundle.cpp.in ${bundle}.cpp @ONLY)
  set_source_files_properties(${bundle}.cpp PROPERTIES OBJECT_DEPENDS ${bundle}.rcc)
  add_library(bundle_${name} OBJECT ${bundle}.cpp)
  target_link_libraries(bundle_${name} PRIVATE Qt6::Core)
  target_link_libraries(${arg_INTO} INTERFACE $<TARGET_OBJECTS:bundle_${name}> Qt6::Core)
  add_dependencies(${arg_INTO} bundle_${name})
endfunction()
