# What keeps the build affordable on a two-core machine that builds the
# project four times over (plain, two sanitizers, fuzzing) in every test run.

option(ORVA_CCACHE "Compile through ccache when it is installed" ON)
option(ORVA_PCH "Precompile the JUCE and GoogleTest headers per target" ON)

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

# Precompiles the headers that nearly every source of TARGET includes and
# that never change with the project's own code: JUCE's, GoogleTest's.
function(orva_precompile_headers target)
    if(NOT ORVA_PCH)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # ccache may only cache a clang PCH without the time stamp clang puts in.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()
