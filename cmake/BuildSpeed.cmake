# What keeps the build affordable on a two-core machine that builds the
# project four times over (plain, two sanitizers, fuzzing) in every test run.

option(ORVA_CCACHE "Compile through ccache when it is installed" ON)
option(ORVA_PCH "Precompile the JUCE and GoogleTest headers, shared between targets" ON)
option(ORVA_BATCHES "Compile each target's sources in batches of several per compiler run" ON)
set(ORVA_BATCH_SIZE 8 CACHE STRING "Sources per batch when ORVA_BATCHES is on")

# ccache, unless a launcher was given. The launcher it is called through
# makes the cache usable from any clone: paths under the source tree are
# hashed relative to it, the build directory is not hashed even though
# RelWithDebInfo writes it into the debug information, and precompiled
# headers may be cached (their sloppiness is safe here: the header is
# included with -include, before any line of the source).
if(ORVA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT CMAKE_C_COMPILER_LAUNCHER)
    find_program(ORVA_CCACHE_PROGRAM ccache)
    if(ORVA_CCACHE_PROGRAM)
        set(launcher "${CMAKE_BINARY_DIR}/ccache-launcher")
        file(WRITE "${launcher}"
            "#!/bin/sh\n"
            "export CCACHE_BASEDIR='${CMAKE_SOURCE_DIR}'\n"
            "export CCACHE_NOHASHDIR=1\n"
            "export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime\n"
            "exec '${ORVA_CCACHE_PROGRAM}' \"$@\"\n")
        file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                              GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        set(CMAKE_C_COMPILER_LAUNCHER "${launcher}")
        set(CMAKE_CXX_COMPILER_LAUNCHER "${launcher}")
    endif()
endif()

# The objects name their sources relative to the source tree, so that they
# are the same from every clone (and a cached object fits any of them).
add_compile_options("-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.")

# Every test program links JUCE with its debug information; lld does that in
# well under half the time of the default linker.
set(ORVA_LINKER "lld" CACHE STRING "Linker for -fuse-ld= when the compiler takes it (empty: the compiler's default)")
if(ORVA_LINKER)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=${ORVA_LINKER}" ORVA_LINKER_${ORVA_LINKER}_WORKS)
    if(ORVA_LINKER_${ORVA_LINKER}_WORKS)
        add_link_options("-fuse-ld=${ORVA_LINKER}")
    endif()
endif()

# Precompiled headers, shared: each set below is precompiled once, by a
# target of its own, and reused by every target of its kind. A precompiled
# JUCE header takes as long to make as a dozen of our sources take to
# compile, so one per target cost more than it saved.
#
#   core        sources on juce_core and juce_events (no display)
#   gui         sources on JUCE's GUI modules
#   core_tests  GoogleTest and juce_events
#   gui_tests   GoogleTest and JUCE's GUI modules
#
# A target must link the same JUCE library as its kind's maker (orva_juce_core
# or orva_juce_gui): the compiler uses a precompiled header only where the
# macros it was made with are the same, and falls back to reading the headers
# (with a warning from -Winvalid-pch) where they are not.
set(ORVA_PCH_core       <juce_events/juce_events.h>)
set(ORVA_PCH_gui        <juce_gui_basics/juce_gui_basics.h>)
set(ORVA_PCH_core_tests <gtest/gtest.h> <juce_events/juce_events.h>)
set(ORVA_PCH_gui_tests  <gtest/gtest.h> <juce_gui_basics/juce_gui_basics.h>)

# Every target that shares a precompiled header also has its sources compiled
# in batches (below): the two go together, as a batch pays the header's load
# once for all its sources.
function(orva_precompile_headers target kind)
    orva_compile_in_batches(${target})
    if(NOT ORVA_PCH)
        return()
    endif()
    if(NOT DEFINED ORVA_PCH_${kind})
        message(FATAL_ERROR "orva_precompile_headers: no header set '${kind}'")
    endif()
    set(maker orva_pch_${kind})
    if(NOT TARGET ${maker})
        set(source "${CMAKE_BINARY_DIR}/pch/${maker}.cpp")
        # Written only when missing or different, so that a new configure
        # does not make it, and every object after it, out of date.
        file(CONFIGURE OUTPUT "${source}" CONTENT "// Only here to make the shared precompiled header.\n")
        add_library(${maker} OBJECT "${source}")
        if(kind MATCHES "^gui")
            target_link_libraries(${maker} PRIVATE orva_juce_gui)
        else()
            target_link_libraries(${maker} PRIVATE orva_juce_core)
        endif()
        if(kind MATCHES "_tests$")
            target_link_libraries(${maker} PRIVATE GTest::gtest)
        endif()
        target_precompile_headers(${maker} PRIVATE ${ORVA_PCH_${kind}})
        # ccache may only cache a clang PCH without the time stamp clang puts in.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            target_compile_options(${maker} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
        endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${maker})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()

# Loading a precompiled JUCE header costs a compiler run one to two seconds,
# more than most of our sources take themselves; a batch pays it once for
# several sources. CMake's own unity build would do the same, but its batch
# files name the sources by absolute path, so that no clone could use the
# compiler cache filled by another; these name them relative to the source
# tree. Sources with settings of their own (definitions, no precompiled
# header) are compiled on their own.
function(orva_compile_in_batches target)
    if(NOT ORVA_BATCHES OR ORVA_BATCH_SIZE LESS 2)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(alone)
    set(batched)
    foreach(source IN LISTS sources)
        get_source_file_property(definitions ${source} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
        get_source_file_property(options ${source} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
        get_source_file_property(no_pch ${source} TARGET_DIRECTORY ${target} SKIP_PRECOMPILE_HEADERS)
        if(NOT source MATCHES "\\.cpp$" OR definitions OR options OR no_pch)
            list(APPEND alone ${source})
        else()
            get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
            file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${path})
            list(APPEND batched ${path})
        endif()
    endforeach()
    list(LENGTH batched count)
    if(count LESS 2)
        return()
    endif()
    set(batches)
    set(index 0)
    while(batched)
        set(content "// Made by CMake: a batch of ${target}'s sources.\n")
        foreach(n RANGE 1 ${ORVA_BATCH_SIZE})
            if(NOT batched)
                break()
            endif()
            list(POP_FRONT batched path)
            string(APPEND content "#include \"${path}\"\n")
        endforeach()
        set(batch "${CMAKE_CURRENT_BINARY_DIR}/batches/${target}_${index}.cpp")
        file(GENERATE OUTPUT "${batch}" CONTENT "${content}")
        list(APPEND batches "${batch}")
        math(EXPR index "${index} + 1")
    endwhile()
    set_property(TARGET ${target} PROPERTY SOURCES ${alone} ${batches})
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
    # A source in a batch is an included file to GCC, which then takes a
    # test fixture in an unnamed namespace for one declared in a header.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
