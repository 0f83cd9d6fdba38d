# One target per folder.

# Lets `target`, and whatever links it, include the current folder's headers by their path from the
# project's root. The root itself is on no include path: each folder is reached through a link of its
# own, so including a layer that is not linked fails to compile.
function(tonalith_share_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tonalith_layer(<name> <library>...)
# A static library of the current folder's sources, which may include the given libraries only.
function(tonalith_layer name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    tonalith_share_headers(${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
