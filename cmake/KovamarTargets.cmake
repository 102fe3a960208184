# One helper per kind of target, so flags and test registration stay uniform.

set(KOVAMAR_WARNINGS -Wall -Wextra)

# Debug information: line tables only in the optimised build with debug information
# (backtraces and profiles keep file and line; a full -g costs a quarter of the build).
# Test programs are built for building fast: their own code is a thin layer over the
# libraries, which keep their optimisation; precompiled headers save them nothing
# (measured: a test file takes 30 s at -O2 -g with its precompiled header, 14 s at
# -O1 -g0 without it).
set(KOVAMAR_DEBUG_INFO $<$<CONFIG:RelWithDebInfo>:-g1>)
set(KOVAMAR_TEST_FLAGS $<$<NOT:$<CONFIG:Debug>>:-O1> $<$<NOT:$<CONFIG:Debug>>:-g0>)

# Precompiled headers: the Qt and standard headers nearly every file of a target
# includes, parsed once per target instead of once per file.
option(KOVAMAR_PCH "Use precompiled headers" ON)
set(KOVAMAR_PCH_COMMON <QString> <QStringList> <QList> <QObject> <QFile> <QFileInfo> <QDir>
    <array> <functional> <vector>)
set(KOVAMAR_PCH_WIDGETS <QWidget> <QApplication> <QPointer>)
set(KOVAMAR_PCH_SQL <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord> <QVariant>)
set(KOVAMAR_PCH_platform ${KOVAMAR_PCH_COMMON} <QCoreApplication> <QHash>)
set(KOVAMAR_PCH_core ${KOVAMAR_PCH_COMMON})
set(KOVAMAR_PCH_ui ${KOVAMAR_PCH_COMMON} ${KOVAMAR_PCH_WIDGETS})
set(KOVAMAR_PCH_data ${KOVAMAR_PCH_COMMON} ${KOVAMAR_PCH_SQL})
set(KOVAMAR_PCH_app ${KOVAMAR_PCH_COMMON} ${KOVAMAR_PCH_WIDGETS} ${KOVAMAR_PCH_SQL})
set(KOVAMAR_PCH_reports ${KOVAMAR_PCH_COMMON} ${KOVAMAR_PCH_WIDGETS} ${KOVAMAR_PCH_SQL} <QPainter>)
set(KOVAMAR_PCH_repair ${KOVAMAR_PCH_COMMON} ${KOVAMAR_PCH_WIDGETS} ${KOVAMAR_PCH_SQL})
set(KOVAMAR_PCH_entry ${KOVAMAR_PCH_COMMON} ${KOVAMAR_PCH_WIDGETS} <QLineEdit> <QLabel> <QFrame>)
set(KOVAMAR_PCH_screens ${KOVAMAR_PCH_entry})

# The sanitizer build (-DKOVAMAR_SANITIZE=ON, in a build folder of its own):
# AddressSanitizer with its leak check and UndefinedBehaviorSanitizer on every target,
# an undefined-behaviour report fatal (it fails its test instead of scrolling past in a
# passing one). Every program, test program and benchmark links the sanitizers' default
# options (cmake/sanitizer_opcoes.cpp), so a test program run by hand, CTest's test
# discovery and the helper programs the tests start all take the leak suppressions of
# the libraries outside the project (cmake/sanitizer_vazamentos.supp).
option(KOVAMAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(KOVAMAR_SANITIZE_FLAGS)
if(KOVAMAR_SANITIZE)
  set(KOVAMAR_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  set(KOVAMAR_SANITIZE_OPCOES ${CMAKE_CURRENT_LIST_DIR}/sanitizer_opcoes.cpp)
  set(KOVAMAR_SANITIZE_SUPP ${CMAKE_CURRENT_LIST_DIR}/sanitizer_vazamentos.supp)
endif()

# kovamar_sanitize(<target>): the sanitizer flags on a target; an executable also gets
# the default options.
function(kovamar_sanitize target)
  if(NOT KOVAMAR_SANITIZE)
    return()
  endif()
  target_compile_options(${target} PRIVATE ${KOVAMAR_SANITIZE_FLAGS})
  target_link_options(${target} PRIVATE ${KOVAMAR_SANITIZE_FLAGS})
  get_target_property(tipo ${target} TYPE)
  if(tipo STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE ${KOVAMAR_SANITIZE_OPCOES})
    set_source_files_properties(${KOVAMAR_SANITIZE_OPCOES} TARGET_DIRECTORY ${target} PROPERTIES
      SKIP_UNITY_BUILD_INCLUSION ON
      COMPILE_DEFINITIONS KOVAMAR_VAZAMENTOS_SUPP="${KOVAMAR_SANITIZE_SUPP}")
  endif()
endfunction()

# kovamar_pch(<target> <headers...>)
function(kovamar_pch target)
  if(KOVAMAR_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# kovamar_library(<name> DEPENDS <libs...>)
# A static library made of every source in the folder of the calling CMakeLists; a
# subfolder with a CMakeLists of its own is a library of its own and left out.
function(kovamar_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE sublistas CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sublista ${sublistas})
    get_filename_component(subpasta ${sublista} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${subpasta}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KOVAMAR_WARNINGS} ${KOVAMAR_DEBUG_INFO})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  kovamar_sanitize(${name})
  if(DEFINED KOVAMAR_PCH_${name})
    kovamar_pch(${name} ${KOVAMAR_PCH_${name}})
  else()
    kovamar_pch(${name} ${KOVAMAR_PCH_COMMON})
  endif()
endfunction()

# kovamar_program(<name> SOURCES <files...> DEPENDS <libs...>)
function(kovamar_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KOVAMAR_WARNINGS} ${KOVAMAR_DEBUG_INFO})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  kovamar_sanitize(${name})
endfunction()

# Test files are compiled a few at a time in one translation unit: without precompiled
# headers each test file spends most of its time parsing the same Qt and GoogleTest
# headers.
option(KOVAMAR_UNITY_TESTS "Compile the test programs' files in batches" ON)
set(KOVAMAR_UNITY_BATCH 8 CACHE STRING "Test files per batch")

# kovamar_tests(<folder> DEPENDS <libs...>)
# One GoogleTest executable per folder of tests/, every test registered with CTest.
function(kovamar_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${folder})
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${KOVAMAR_WARNINGS} ${KOVAMAR_TEST_FLAGS})
  if(KOVAMAR_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${KOVAMAR_UNITY_BATCH})
    # A batch includes its files as headers, so a fixture in an unnamed namespace
    # would be reported as a base type "used in a header".
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_link_libraries(${target} PRIVATE kovamar_test_support ${ARG_DEPENDS}
                        GTest::gtest GTest::gmock)
  kovamar_sanitize(${target})
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-*NeverHang*"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               LABELS ${folder})
  # A test named "...NeverHang..." stands for work that once did not end: it fails by a
  # time limit of its own, well before CTest's general one.
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "*NeverHang*"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               LABELS ${folder}
               TIMEOUT 120)
endfunction()

# kovamar_benchmark(<name> SOURCES <files...> DEPENDS <libs...>)
function(kovamar_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KOVAMAR_WARNINGS} ${KOVAMAR_DEBUG_INFO})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  kovamar_sanitize(${name})
endfunction()
