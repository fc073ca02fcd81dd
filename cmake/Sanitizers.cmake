# Sanitizer builds apply to every target, JUCE included, so that reports
# cover the whole program.
if(ORVA_SANITIZE AND ORVA_TSAN)
    message(FATAL_ERROR "ORVA_SANITIZE and ORVA_TSAN cannot be combined")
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
