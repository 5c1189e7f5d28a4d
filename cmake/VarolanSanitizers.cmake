# VAROLAN_SANITIZE: the whole build with AddressSanitizer and UndefinedBehaviorSanitizer; any
# finding ends the program. VAROLAN_FUZZ: the same, plus libFuzzer's coverage, for the fuzz
# targets of fuzz/ (clang only). Tests and tools started by CTest get VAROLAN_SANITIZER_ENV.
set(VAROLAN_SANITIZER_ENV "")
# VAROLAN_SANITIZE_THREAD: the whole build with ThreadSanitizer, for the worker threads of the
# scan logs; races reported inside Qt's own libraries are suppressed in tsan.supp, none of ours.
if(VAROLAN_SANITIZE_THREAD)
    if(VAROLAN_SANITIZE OR VAROLAN_FUZZ)
        message(FATAL_ERROR "VAROLAN_SANITIZE_THREAD does not combine with the other sanitizers")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    set(VAROLAN_SANITIZER_ENV
        "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan.supp")
    return()
endif()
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
# gcc's may-be-used-uninitialized analysis misreads the instrumented code (a member-function
# pointer captured by a lambda, for one) and would fail the build; the normal build keeps it.
# Its object-size analysis misreads it too: a zone step written through QVector::operator[]
# after the detach is taken for a write into the 24-byte array header rather than into the
# elements that follow it ("writing 29 bytes into a region of size 24"). Those stay warnings
# here, to be looked at, and errors in the normal build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND _flags -Wno-maybe-uninitialized -Wno-error=stringop-overflow)
endif()
add_compile_options(${_flags})
add_link_options(-fsanitize=address,undefined)

# Leaks inside libraries we do not own (Qt's JSON parser, libdbus, fontconfig, QtWebKit) are
# suppressed, nothing of ours (see lsan.supp).
set(VAROLAN_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/cmake/lsan.supp)
set(_asan_options detect_leaks=1:abort_on_error=1)
set(VAROLAN_SANITIZER_ENV
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${VAROLAN_LSAN_SUPPRESSIONS}:print_suppressions=0")
# Mesa's software GL driver, which the OpenGL widgets load, is unloaded before the leak check
# and takes the memory that still points at its allocations with it. Loaded from the start,
# it stays until the check has run.
find_file(VAROLAN_MESA_SOFTWARE_DRIVER swrast_dri.so
    PATHS /usr/lib/x86_64-linux-gnu/dri /usr/lib/dri NO_DEFAULT_PATH)
# Tests that read which libraries the started program maps (it must map no OpenGL driver
# before a plot is shown) would find the preloaded one; they show no plot, load no driver, and
# run without it (VAROLAN_SANITIZER_ENV_WITHOUT_DRIVER).
set(VAROLAN_SANITIZER_TESTS_WITHOUT_DRIVER app.TestApplicationStart)
set(VAROLAN_SANITIZER_ENV_WITHOUT_DRIVER ${VAROLAN_SANITIZER_ENV}
    "ASAN_OPTIONS=${_asan_options}")
if(VAROLAN_MESA_SOFTWARE_DRIVER)
    list(APPEND VAROLAN_SANITIZER_ENV "LD_PRELOAD=${VAROLAN_MESA_SOFTWARE_DRIVER}")
    string(APPEND _asan_options :verify_asan_link_order=0)
endif()
list(APPEND VAROLAN_SANITIZER_ENV "ASAN_OPTIONS=${_asan_options}")
