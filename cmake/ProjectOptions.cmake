# Interface targets every Fentra target links: warnings, exact floating point, sanitizers.

add_library(fentra_warnings INTERFACE)
target_compile_options(fentra_warnings INTERFACE -Wall -Wextra)

# The arithmetic must not be rewritten by the compiler: no contraction into
# fused multiply-adds and never -ffast-math.
add_library(fentra_fp_exact INTERFACE)
target_compile_options(fentra_fp_exact INTERFACE -ffp-contract=off -fno-fast-math)

# The sanitize build and the fuzzers look for faults with the same sanitizers:
# AddressSanitizer and UndefinedBehaviorSanitizer, with the check of a real too
# large for its integer (which GCC leaves out of "undefined"), every finding
# fatal. The fuzzers' libraries also get libFuzzer's coverage instrumentation.
add_library(fentra_sanitizers INTERFACE)
if(FENTRA_SANITIZE OR FENTRA_FUZZ)
  target_compile_options(fentra_sanitizers INTERFACE
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow
    -fno-omit-frame-pointer)
  target_link_options(fentra_sanitizers INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(FENTRA_FUZZ)
  target_compile_options(fentra_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(fentra_options INTERFACE)
target_link_libraries(fentra_options INTERFACE fentra_warnings fentra_fp_exact fentra_sanitizers)
