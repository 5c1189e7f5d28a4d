# VAROLAN_SANITIZE: the whole build with AddressSanitizer and UndefinedBehaviorSanitizer; any
# finding ends the program. VAROLAN_FUZZ: the same, plus libFuzzer's coverage, for the fuzz
# targets of fuzz/ (clang only). Tests and tools started by CTest get VAROLAN_SANITIZER_ENV.
set(VAROLAN_SANITIZER_ENV "")
if(NOT VAROLAN_SANITIZE AND NOT VAROLAN_FUZZ)
    return()
endif()
if(VAROLAN_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VAROLAN_FUZZ needs clang (CC=clang CXX=clang++)")
endif()

set(_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(VAROLAN_FUZZ)
    list(APPEND _flags -fsanitize=fuzzer-no-link)
endif()
add_compile_options(${_flags})
add_link_options(-fsanitize=address,undefined)

# Qt's JSON parser leaks a few bytes for a repeated key whose value is an object or an array;
# that one stack is suppressed, nothing of ours (see lsan.supp).
set(VAROLAN_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/cmake/lsan.supp)
set(VAROLAN_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${VAROLAN_LSAN_SUPPRESSIONS}:print_suppressions=0")
