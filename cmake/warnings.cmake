# CI-grade warnings for our own code; third-party headers come in as system includes.
set(HOOKWARDEN_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion -Wno-sign-conversion)

function(hookwarden_warnings target)
    target_compile_options(${target} PRIVATE ${HOOKWARDEN_WARNING_FLAGS})
endfunction()

# For a target that also compiles generated code (the QML compiler's C++, type
# registrations): the warnings go on the target's own C++ files only, those listed so far
# from the source tree. Call it from the directory that adds the target, after its sources.
function(hookwarden_source_warnings target)
    get_target_property(sources ${target} SOURCES)
    set(own)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        get_source_file_property(generated ${source} GENERATED)
        if(source MATCHES "\\.cpp$" AND NOT generated AND NOT path MATCHES "^${CMAKE_BINARY_DIR}/")
            list(APPEND own ${source})
        endif()
    endforeach()
    set_source_files_properties(${own} PROPERTIES COMPILE_OPTIONS "${HOOKWARDEN_WARNING_FLAGS}")
endfunction()
