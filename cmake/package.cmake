include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/gui_objects)

install(TARGETS gui_objects gui_objects_host EXPORT gui_objects
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/gui_objects)
install(EXPORT gui_objects NAMESPACE gui_objects:: FILE gui_objects-targets.cmake DESTINATION ${package_dir})

write_basic_package_version_file(gui_objects-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/gui_objects-config.cmake ${PROJECT_BINARY_DIR}/gui_objects-config-version.cmake
  DESTINATION ${package_dir})
