# Makes one of the project's shared libraries. Its headers are included by their path below `include_root`, and
# `umbrella` is the header that includes all the others.
function(gui_add_library target include_root umbrella)
  add_library(${target} SHARED)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    INSTALL_RPATH "$ORIGIN"
    VERIFY_INTERFACE_HEADER_SETS ON
    UMBRELLA ${CMAKE_CURRENT_SOURCE_DIR}/${umbrella})
  target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${include_root} FILES ${umbrella})
  target_compile_features(${target} PUBLIC cxx_std_20)

  # Public, because the value types compute inline, and a fused multiply-add would change their results.
  target_compile_options(${target} PUBLIC -ffp-contract=off PRIVATE -fno-semantic-interposition)

  # A sanitizer's runtime is linked into the program, so its symbols stay undefined in a library.
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
  if(GUI_OBJECTS_LIBFUZZER)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Adds files of the current folder to a library. A listed header is public: it is installed, must compile on its own
# and must be in the umbrella. Internal headers are not listed.
function(gui_add_sources target)
  get_target_property(include_root ${target} HEADER_DIRS)
  get_target_property(umbrella ${target} UMBRELLA)
  file(READ ${umbrella} includes)
  foreach(file IN LISTS ARGN)
    if(file MATCHES "\\.hpp$")
      file(RELATIVE_PATH header ${include_root} ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      if(NOT includes MATCHES "#include \"${header}\"")
        message(SEND_ERROR "${umbrella} does not include ${header}")
      endif()
      target_sources(${target} PUBLIC FILE_SET HEADERS FILES ${file})
    else()
      target_sources(${target} PRIVATE ${file})
    endif()
  endforeach()
endfunction()
