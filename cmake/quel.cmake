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

# A test program of one folder: its sources, the libraries it tests, and its
# tests registered one by one with CTest; UMGEBUNG gives variables (NAME=value)
# that every test runs with, such as the windowless platform of widget tests;
# ZEITLIMIT the seconds after which CTest stops a test and fails it.
function(quel_test name)
  cmake_parse_arguments(ARG "" "ZEITLIMIT" "SOURCES;LIBS;UMGEBUNG" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(eigenschaften)
  if(ARG_UMGEBUNG)
    list(APPEND eigenschaften ENVIRONMENT "${ARG_UMGEBUNG}")
  endif()
  if(ARG_ZEITLIMIT)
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

# The modules of the program's dlls/ folder defined below `verzeichnis` (the
# plug-ins, the module manager, the common dialogs), added to the list
# `ergebnis`. A tool that runs the program's start-up after the build
# depends on all of them: the start-up loads every one.
function(quel_programmmodule ergebnis verzeichnis)
  set(module ${${ergebnis}})
  get_property(ziele DIRECTORY ${verzeichnis} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(ziel ${ziele})
    get_target_property(art ${ziel} TYPE)
    if(art STREQUAL "MODULE_LIBRARY")
      get_target_property(ausgabe ${ziel} LIBRARY_OUTPUT_DIRECTORY)
      if(ausgabe STREQUAL "${QUEL_PROGRAMM_DIR}/dlls")
        list(APPEND module ${ziel})
      endif()
    endif()
  endforeach()
  get_property(unterverzeichnisse DIRECTORY ${verzeichnis} PROPERTY SUBDIRECTORIES)
  foreach(unter ${unterverzeichnisse})
    quel_programmmodule(module ${unter})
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
