set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Points must come out to the same bit as the server's, which a fused multiply-add would break.
add_compile_options(-ffp-contract=off)

# Records are built with designated initialisers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # g++ 12 raises these falsely inside std::string and std::optional when it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fno-semantic-interposition)
endif()

if(DIRARAZ_SANITIZE)
  add_compile_options(-fsanitize=${DIRARAZ_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${DIRARAZ_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
  # With large binaries this linker can end the read-only-after-relocation region on a page that
  # no segment maps, and the loader then refuses to start the program. Test programs, the app's
  # benchmark and sanitizer builds do without that protection.
  set(DIRARAZ_NORELRO -Wl,-z,norelro)
  if(DIRARAZ_SANITIZE)
    add_link_options(${DIRARAZ_NORELRO})
  endif()
endif()
