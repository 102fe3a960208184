// The sanitizers' default options, linked into every program of the sanitizer build
// (-DKOVAMAR_SANITIZE=ON). The environment's ASAN_OPTIONS, UBSAN_OPTIONS and
// LSAN_OPTIONS still override them.

extern "C" {

// Leaks are checked when the program ends. The runtime does not follow the dynamic
// thread-local blocks of the modules the program loads: it kept a stale block of one of
// them after its threads ended, and the leak check then failed reading it ("Tracer
// caught signal 11") in about one test process in two hundred.
const char* __asan_default_options() { return "detect_leaks=1:intercept_tls_get_addr=0"; }

// An undefined-behaviour report names where it happened and ends the program.
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// The known leaks of libraries outside the project are left out of the report.
const char* __lsan_default_options() { return "suppressions=" KOVAMAR_VAZAMENTOS_SUPP; }
}
