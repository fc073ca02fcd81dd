# JUCE is compiled once into two static libraries that every target links:
# orva_juce_core (no display needed) and orva_juce_gui on top of it.

set(ORVA_JUCE_OPTIONS
    JUCE_STANDALONE_APPLICATION=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_LOAD_CURL_SYMBOLS_LAZILY=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

add_library(orva_juce_core STATIC)
target_link_libraries(orva_juce_core
    PRIVATE juce::juce_core juce::juce_events juce::juce_data_structures
    PUBLIC  juce::juce_recommended_config_flags)
target_compile_definitions(orva_juce_core PUBLIC ${ORVA_JUCE_OPTIONS})
# Hand the modules' include paths and definitions on without their sources.
target_include_directories(orva_juce_core SYSTEM INTERFACE
    $<TARGET_PROPERTY:orva_juce_core,INCLUDE_DIRECTORIES>)
target_compile_definitions(orva_juce_core INTERFACE
    $<TARGET_PROPERTY:orva_juce_core,COMPILE_DEFINITIONS>)
target_link_libraries(orva_juce_core INTERFACE rt dl pthread z juce::juce_atomic_wrapper)
set_target_properties(orva_juce_core PROPERTIES POSITION_INDEPENDENT_CODE ON)

find_package(PkgConfig REQUIRED)
pkg_check_modules(FREETYPE2 REQUIRED IMPORTED_TARGET freetype2)

add_library(orva_juce_gui STATIC
    ${JUCE_MODULES_DIR}/juce_graphics/juce_graphics.cpp
    ${JUCE_MODULES_DIR}/juce_gui_basics/juce_gui_basics.cpp
    ${JUCE_MODULES_DIR}/juce_gui_extra/juce_gui_extra.cpp)
# Debian's JUCE decodes PNG and JPEG with the system libraries.
target_link_libraries(orva_juce_gui PUBLIC orva_juce_core PkgConfig::FREETYPE2 png jpeg)
target_compile_definitions(orva_juce_gui PUBLIC
    JUCE_MODULE_AVAILABLE_juce_graphics=1
    JUCE_MODULE_AVAILABLE_juce_gui_basics=1
    JUCE_MODULE_AVAILABLE_juce_gui_extra=1)
set_target_properties(orva_juce_gui PROPERTIES POSITION_INDEPENDENT_CODE ON)

# JUCE's own sources are the largest part of a build from scratch, and their
# full debug information a good part of that. Line tables are all that
# JUCE's frames need in a stack trace or a sanitizer report; JUCE's types
# keep full information through our own sources, which include its headers.
foreach(library orva_juce_core orva_juce_gui)
    target_compile_options(${library} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
endforeach()
