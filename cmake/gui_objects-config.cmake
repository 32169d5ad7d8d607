include(CMakeFindDependencyMacro)
find_dependency(Boost 1.81 CONFIG COMPONENTS thread)
find_dependency(Threads)

include(${CMAKE_CURRENT_LIST_DIR}/gui_objects-targets.cmake)
