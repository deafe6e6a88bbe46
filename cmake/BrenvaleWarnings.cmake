# Common compile options for every target of the project.
add_library(brenvale_options INTERFACE)
if(MSVC)
  # Visual Studio: UTF-8 sources, standard conformance, level-4 warnings.
  target_compile_options(brenvale_options INTERFACE /utf-8 /permissive- /W4 /EHsc)
  if(BRENVALE_WERROR)
    target_compile_options(brenvale_options INTERFACE /WX)
  endif()
else()
  target_compile_options(brenvale_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                    -Wno-sign-conversion)
  if(BRENVALE_WERROR)
    target_compile_options(brenvale_options INTERFACE -Werror)
  endif()
endif()
if(BRENVALE_SANITIZE)
  target_compile_options(brenvale_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(brenvale_options INTERFACE -fsanitize=address,undefined)
endif()

# brenvale_library(NAME SOURCES ... DEPS ...): a folder's library target.
function(brenvale_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC brenvale_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# brenvale_test(NAME SOURCES ... DEPS ... [LOCK resource]): a GoogleTest program registered with
# CTest. Tests that share one outside resource (a server, a display) name it as LOCK so that
# `ctest -j` runs them one by one.
function(brenvale_test name)
  cmake_parse_arguments(ARG "" "LOCK" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE brenvale_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    # Listing the tests would start each program under the emulator at build time: one entry
    # per program instead.
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_LOCK)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${ARG_LOCK} TIMEOUT 300)
    endif()
  elseif(ARG_LOCK)
    # Cases are named by testsupport::CaseName, not by printing their bytes.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES RESOURCE_LOCK ${ARG_LOCK} TIMEOUT 300)
  else()
    # A hung case fails after ten minutes instead of holding the run for CTest's 25.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
  endif()
endfunction()
