# Sanitizer builds apply to every target, JUCE included, so that reports
# cover the whole program.
if((ORVA_SANITIZE OR ORVA_FUZZ) AND ORVA_TSAN)
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer or fuzzing")
endif()

if(ORVA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ORVA_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# The libraries carry libFuzzer's coverage hooks; only the fuzz targets link
# its main (-fsanitize=fuzzer, see fuzz/CMakeLists.txt).
if(ORVA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ORVA_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
