# Each layer of src/ is one static library made of every .cpp below its folder,
# so a new file needs no edit here. Layers link downwards only:
# app > game, local > engine > platform > base.
function(pantrova_layer name)
  cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(pantrova_${name} STATIC ${sources})
  target_include_directories(pantrova_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(pantrova_${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
  if(name STREQUAL "engine" OR name STREQUAL "game")
    # Component types register themselves by name from static initialisers, which a linker
    # drops from an archive when nothing else refers to their unit: link the whole archive.
    target_link_options(pantrova_${name} INTERFACE "LINKER:--whole-archive" "$<TARGET_FILE:pantrova_${name}>"
                        "LINKER:--no-whole-archive")
  endif()
endfunction()

# One test program per folder of tests/: every .cpp below it.
function(pantrova_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(pantrova-tests-${name} ${sources})
  target_link_libraries(pantrova-tests-${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(pantrova-tests-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # The source folder, relative to the programs' folder, so that no compile command holds the tree's own path.
  file(RELATIVE_PATH source_from_bin ${CMAKE_BINARY_DIR}/bin ${PROJECT_SOURCE_DIR})
  target_compile_definitions(pantrova-tests-${name} PRIVATE PANTROVA_SOURCE_FROM_BIN="${source_from_bin}")
  target_compile_options(pantrova-tests-${name} PRIVATE -include support/SourceDir.h)
  # The test framework's headers are parsed once per program, not once per test file.
  target_precompile_headers(pantrova-tests-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestPch.h)
  target_compile_options(pantrova-tests-${name} PRIVATE -Xclang -fno-pch-timestamp)
  include(GoogleTest)
  # One setting per property: the discovered tests' properties are passed on as a flat list, in which a list
  # value such as "A=1;B=2" would fall apart and its second setting be lost.
  gtest_discover_tests(pantrova-tests-${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
                                  ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()

# Component types register themselves from their own units, which nothing else references, so a
# program that builds objects by type name keeps every unit of the engine and game libraries.
function(pantrova_keep_components target)
  target_link_libraries(${target} PRIVATE pantrova_game)
  add_dependencies(${target} pantrova_engine pantrova_game)
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" $<TARGET_FILE:pantrova_engine>
                      $<TARGET_FILE:pantrova_game> "LINKER:--no-whole-archive")
endfunction()
