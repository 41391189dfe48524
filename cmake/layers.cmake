# The source folders form layers; a layer may include its own headers and those of the
# layers below it, never those above. Each layer is a static library whose include root is
# a folder of links, made here at configure time, holding only that layer and the layers it
# may see, so a header from a higher layer is simply not there to include.
#
# hookwarden_layer(NAME DIRS dir... [BELOW layer...] SOURCES file...)
#   NAME    the layer; the library is hookwarden_layer_<NAME>
#   DIRS    the folders under src/ the layer owns
#   BELOW   the layers it builds on (their own lower layers come with them)
# hookwarden_layer_root(NAME DIRS dir... [BELOW layer...]): makes the include root of a
# layer and sets hookwarden_layer_root to its path; for the app shell, whose target the QML
# module makes.
function(hookwarden_layer_root name)
    cmake_parse_arguments(ARG "" "" "DIRS;BELOW" ${ARGN})
    set(visible ${ARG_DIRS})
    foreach(lower IN LISTS ARG_BELOW)
        get_property(lower_dirs GLOBAL PROPERTY hookwarden_layer_dirs_${lower})
        if(NOT lower_dirs)
            message(FATAL_ERROR "Layer ${name} builds on ${lower}, which is not defined before it")
        endif()
        list(APPEND visible ${lower_dirs})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_property(GLOBAL PROPERTY hookwarden_layer_dirs_${name} ${visible})

    set(root ${CMAKE_BINARY_DIR}/layer_roots/${name})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    foreach(dir IN LISTS visible)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
    endforeach()
    set(hookwarden_layer_root ${root} PARENT_SCOPE)
endfunction()

function(hookwarden_layer name)
    cmake_parse_arguments(ARG "" "" "DIRS;BELOW;SOURCES" ${ARGN})
    hookwarden_layer_root(${name} DIRS ${ARG_DIRS} BELOW ${ARG_BELOW})
    qt_add_library(hookwarden_layer_${name} STATIC ${ARG_SOURCES})
    target_include_directories(hookwarden_layer_${name} PUBLIC ${hookwarden_layer_root})
    foreach(lower IN LISTS ARG_BELOW)
        target_link_libraries(hookwarden_layer_${name} PUBLIC hookwarden_layer_${lower})
    endforeach()
    hookwarden_warnings(hookwarden_layer_${name})
endfunction()
