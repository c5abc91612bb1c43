# Build helpers shared by every library, plug-in and test of the project.

# Compiles the version constants of a deliverable into it, so that
# DateiVersion() can answer for its file without a version resource.
function(quel_versionsinfo target beschreibung)
  set(datei ${CMAKE_CURRENT_BINARY_DIR}/${target}_versionsinfo.cpp)
  file(GENERATE OUTPUT ${datei} CONTENT
"#include \"foundation/einstellungen/version.h\"
namespace {
const bool registriert = RegistriereDateiVersion(
    \"$<TARGET_FILE_NAME:${target}>\", \"${PROJECT_VERSION}\", \"${beschreibung}\");
}
")
  target_sources(${target} PRIVATE ${datei})
endfunction()

# Test programs are compiled without GCC's tracking of where optimised
# variables live (their line tables and types stay): it takes a quarter of
# their compile time, and a test is debugged in a debug build.
set(quel_testoptionen $<$<CXX_COMPILER_ID:GNU>:-fno-var-tracking>)

# A test program of one folder: its sources, the libraries it tests, and its
# tests registered one by one with CTest; UMGEBUNG gives variables (NAME=value)
# that every test runs with, such as the windowless platform of widget tests;
# ZEITLIMIT the seconds after which CTest stops a test and fails it (four
# times as many in the sanitized build).
#
# With QUEL_UNITY the sources are compiled in batches of eight, each batch one
# file that includes them: a test file parses the test framework's templates
# and the headers of what it tests again, and a batch does that once.
# EINZELN names the sources compiled on their own because a batch would
# change them: one that defines a name of its own (in an unnamed namespace or
# static) which another source of the program declares too, so that joined
# they would clash or, for a function, join the other's overloads.
function(quel_test name)
  cmake_parse_arguments(ARG "" "ZEITLIMIT" "SOURCES;LIBS;UMGEBUNG;EINZELN" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${ARG_EINZELN})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${quel_testoptionen})
  if(QUEL_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # GCC takes an included source for a header, whose fixtures in an unnamed
    # namespace would be a fault there; in a batch they are the test's own.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    set_source_files_properties(${ARG_EINZELN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(eigenschaften)
  if(ARG_UMGEBUNG)
    list(APPEND eigenschaften ENVIRONMENT "${ARG_UMGEBUNG}")
  endif()
  if(ARG_ZEITLIMIT)
    # The sanitizers' checks make a test several times slower; its limit is
    # set for the normal build.
    if(QUEL_FUZZ)
      math(EXPR ARG_ZEITLIMIT "${ARG_ZEITLIMIT} * 4")
    endif()
    list(APPEND eigenschaften TIMEOUT ${ARG_ZEITLIMIT})
  endif()
  if(eigenschaften)
    list(PREPEND eigenschaften PROPERTIES)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${eigenschaften})
endfunction()

# A plug-in: a loadable module named <name>.so in the program's dlls/ folder
# that exports only its three entry points (initdll, getmorvekobj,
# changelanguage) and finds the foundation in the program folder.
function(quel_plugin name)
  cmake_parse_arguments(ARG "" "AUSGABE;EXPORTE" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_AUSGABE)
    set(ARG_AUSGABE ${QUEL_PROGRAMM_DIR}/dlls)
  endif()
  if(NOT ARG_EXPORTE)
    set(ARG_EXPORTE ${PROJECT_SOURCE_DIR}/cmake/plugin.map)
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE foundation ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${ARG_AUSGABE}
    BUILD_RPATH "$ORIGIN/..;${QUEL_PROGRAMM_DIR}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${ARG_EXPORTE})
  target_link_options(${name} PRIVATE "LINKER:--version-script=${ARG_EXPORTE}")
  if(NOT QUEL_FUZZ)  # the sanitizer runtimes come with the program, not the module
    target_link_options(${name} PRIVATE "LINKER:--no-undefined")
  endif()
  quel_versionsinfo(${name} "${name}")
endfunction()

# The buildable targets defined in `verzeichnis` and below it, added to the
# list `ergebnis`.
function(quel_ziele ergebnis verzeichnis)
  set(liste ${${ergebnis}})
  get_property(ziele DIRECTORY ${verzeichnis} PROPERTY BUILDSYSTEM_TARGETS)
  list(APPEND liste ${ziele})
  get_property(unterverzeichnisse DIRECTORY ${verzeichnis} PROPERTY SUBDIRECTORIES)
  foreach(unter ${unterverzeichnisse})
    quel_ziele(liste ${unter})
  endforeach()
  set(${ergebnis} ${liste} PARENT_SCOPE)
endfunction()

# The modules of the program's dlls/ folder defined below `verzeichnis` (the
# plug-ins, the module manager, the common dialogs), added to the list
# `ergebnis`. A tool that runs the program's start-up after the build
# depends on all of them: the start-up loads every one.
function(quel_programmmodule ergebnis verzeichnis)
  set(module ${${ergebnis}})
  set(ziele)
  quel_ziele(ziele ${verzeichnis})
  foreach(ziel ${ziele})
    get_target_property(art ${ziel} TYPE)
    if(art STREQUAL "MODULE_LIBRARY")
      get_target_property(ausgabe ${ziel} LIBRARY_OUTPUT_DIRECTORY)
      if(ausgabe STREQUAL "${QUEL_PROGRAMM_DIR}/dlls")
        list(APPEND module ${ziel})
      endif()
    endif()
  endforeach()
  set(${ergebnis} ${module} PARENT_SCOPE)
endfunction()

# A tool of the build that makes files of the program folder with the
# program's own code: it runs the program's start-up (so it depends on every
# module of dlls/, the catalogues, the fuels database and the bundled
# weather), lands beside the build's other tools, and runs again only when it
# or one of those changed; it writes its stamp file after a run without
# error. The target <name>_erzeugen runs it.
function(quel_programmwerkzeug name kommentar)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE quelstart)
  target_compile_definitions(${name} PRIVATE QUEL_VERSION="${PROJECT_VERSION}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/werkzeuge)
  set(programmmodule)
  quel_programmmodule(programmmodule ${PROJECT_SOURCE_DIR})
  set(stempel ${CMAKE_CURRENT_BINARY_DIR}/${name}.stempel)
  # The tools named after the comment run first, and again this one after
  # each of their runs: what they make, this one reads.
  set(vorher)
  foreach(werkzeug IN LISTS ARGN)
    list(APPEND vorher ${CMAKE_BINARY_DIR}/tools/${werkzeug}/${werkzeug}.stempel)
  endforeach()
  add_custom_command(
    OUTPUT ${stempel}
    COMMAND ${name} ${QUEL_PROGRAMM_DIR} ${stempel}
    DEPENDS ${name} ${programmmodule} kataloge brennstoffdatenbank ${vorher}
            ${QUEL_PROGRAMM_DIR}/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv
    COMMENT "${kommentar}")
  add_custom_target(${name}_erzeugen ALL DEPENDS ${stempel})
  foreach(werkzeug IN LISTS ARGN)
    add_dependencies(${name}_erzeugen ${werkzeug}_erzeugen)
  endforeach()
endfunction()

# Precompiled headers. Every test program parses the test framework and the
# standard library in each of its files, every target on Qt Widgets the
# widget headers, every library the standard library; they are compiled once
# for all the targets of a kind instead. A precompiled header takes 100 to
# 650 MB, so one per target would not pay. GCC takes one only with the
# settings it was made with (position-independent code, NDEBUG, the Qt
# modules), so each kind has a host target of its own with the same settings
# as its users; a user whose settings do not fit is told (-Winvalid-pch) and
# parses the headers as before. Targets that hide their symbols by default
# parse their headers themselves: a header precompiled without that setting
# would declare its inline functions visible.
set(quel_pch_koepfe_std <algorithm> <array> <cmath> <cstdint> <cstring> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <span> <sstream> <string> <string_view> <vector>)
set(quel_pch_koepfe_qt <QAction> <QApplication> <QButtonGroup> <QCheckBox> <QComboBox> <QDialog> <QFileDialog> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QHeaderView> <QImage> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter>
  <QPushButton> <QRadioButton> <QSpinBox> <QTabWidget> <QTableWidget> <QToolButton> <QVBoxLayout> <QWidget>)

# True in `ergebnis` when `ziel` links `gesucht`, itself or through what the
# libraries it links pass on to it, so that it compiles with its settings.
function(quel_linkt ergebnis ziel gesucht)
  set(offen ${ziel})
  set(gesehen)
  while(offen)
    list(POP_FRONT offen t)
    if(t STREQUAL gesucht)
      set(${ergebnis} TRUE PARENT_SCOPE)
      return()
    endif()
    if(t IN_LIST gesehen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND gesehen ${t})
    get_target_property(echt ${t} ALIASED_TARGET)
    if(echt)
      list(APPEND offen ${echt})
      continue()
    endif()
    set(bibliotheken)
    get_target_property(art ${t} TYPE)
    if(NOT art STREQUAL "INTERFACE_LIBRARY" AND t STREQUAL ziel)
      get_target_property(direkt ${t} LINK_LIBRARIES)
      if(direkt)
        list(APPEND bibliotheken ${direkt})
      endif()
    endif()
    get_target_property(weiter ${t} INTERFACE_LINK_LIBRARIES)
    if(weiter)
      list(APPEND bibliotheken ${weiter})
    endif()
    # What is linked only ($<LINK_ONLY:...>) passes no compile settings on.
    foreach(b IN LISTS bibliotheken)
      if(NOT b MATCHES "^\\$<")
        list(APPEND offen ${b})
      endif()
    endforeach()
  endwhile()
  set(${ergebnis} FALSE PARENT_SCOPE)
endfunction()

# Gives every test program and every library the precompiled headers of its
# kind; called once all targets are defined.
function(quel_vorkompilierte_koepfe)
  set(ziele)
  quel_ziele(ziele ${PROJECT_SOURCE_DIR})
  set(leer ${CMAKE_BINARY_DIR}/quel_pch_leer.cpp)
  file(WRITE ${leer} "")
  set(ablage ${CMAKE_BINARY_DIR}/CMakeFiles/quel_pch)
  # The hosts: a library, one on Qt Widgets, an empty test program and one on
  # Qt Widgets. Qt Test stays out: its headers read the test's own folder.
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_library(quel_pch_std OBJECT ${leer})
  target_precompile_headers(quel_pch_std PRIVATE ${quel_pch_koepfe_std})
  add_library(quel_pch_qt OBJECT ${leer})
  target_link_libraries(quel_pch_qt PRIVATE Qt6::Widgets)
  target_precompile_headers(quel_pch_qt PRIVATE ${quel_pch_koepfe_std} ${quel_pch_koepfe_qt})
  if(TARGET GTest::gtest)
    add_executable(quel_pch_test ${leer})
    target_link_libraries(quel_pch_test PRIVATE GTest::gtest GTest::gtest_main)
    target_precompile_headers(quel_pch_test PRIVATE <gtest/gtest.h> ${quel_pch_koepfe_std})
    add_executable(quel_pch_qttest ${leer})
    target_link_libraries(quel_pch_qttest PRIVATE Qt6::Widgets GTest::gtest GTest::gtest_main)
    target_precompile_headers(quel_pch_qttest PRIVATE <gtest/gtest.h> ${quel_pch_koepfe_std} ${quel_pch_koepfe_qt})
    target_compile_options(quel_pch_test PRIVATE ${quel_testoptionen})
    target_compile_options(quel_pch_qttest PRIVATE ${quel_testoptionen})
    set_target_properties(quel_pch_test quel_pch_qttest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ablage})
  endif()
  foreach(ziel IN LISTS ziele)
    get_target_property(art ${ziel} TYPE)
    get_target_property(sichtbarkeit ${ziel} CXX_VISIBILITY_PRESET)
    if(NOT art MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$"
       OR (sichtbarkeit AND NOT sichtbarkeit STREQUAL "default"))
      continue()
    endif()
    get_target_property(direkt ${ziel} LINK_LIBRARIES)
    quel_linkt(mit_qt ${ziel} Qt6::Widgets)
    set(wirt)
    if(art STREQUAL "EXECUTABLE")
      if("GTest::gtest" IN_LIST direkt)
        # A test on Qt without its widgets compiles position-independent as
        # Qt wants, which fits neither test host.
        quel_linkt(mit_qtcore ${ziel} Qt6::Core)
        if(mit_qt)
          set(wirt quel_pch_qttest)
        elseif(NOT mit_qtcore)
          set(wirt quel_pch_test)
        endif()
      endif()
    elseif(mit_qt)
      set(wirt quel_pch_qt)
    else()
      set(wirt quel_pch_std)
    endif()
    if(wirt)
      target_precompile_headers(${ziel} REUSE_FROM ${wirt})
    endif()
  endforeach()
endfunction()
