# Provides the GTest:: targets, where GoogleTest is to be had.

if(NOT CMAKE_CROSSCOMPILING)
    find_package(GTest)
    return()
endif()

# No package holds GoogleTest compiled for Windows, but Debian's googletest has its sources.
set(RQ71M40_GOOGLETEST /usr/src/googletest CACHE PATH "GoogleTest's sources, for a cross build")
if(EXISTS ${RQ71M40_GOOGLETEST}/CMakeLists.txt)
    set(INSTALL_GTEST OFF)
    # It is not held to this project's warnings.
    get_directory_property(options COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    add_subdirectory(${RQ71M40_GOOGLETEST} googletest EXCLUDE_FROM_ALL)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
endif()
