# The game tests compile eight files at a time (a unity build): every file's
# anonymous namespace is then one namespace, and a helper that two files
# define under one name either stops the build or, worse, binds by its
# signature alone. This lists the names that the files' anonymous
# namespaces define at their top level (functions, classes, structs, enums
# and constants, on unindented lines) and fails on a name two files share.
#
#   cmake -DSOURCES=<folder> -P unity_names.cmake

cmake_minimum_required(VERSION 3.20)

file(GLOB files "${SOURCES}/*.cpp")
set(seen "")
set(clashes "")
foreach(path IN LISTS files)
  get_filename_component(source "${path}" NAME)
  file(STRINGS "${path}" lines)
  set(inside FALSE)
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^namespace {")
      set(inside TRUE)
      continue()
    endif()
    if(line MATCHES "^}  // namespace")
      set(inside FALSE)
      continue()
    endif()
    if(NOT inside OR line MATCHES "operator|^(//|#|using |namespace |template|TEST|return )")
      continue()
    endif()
    set(name "")
    if(line MATCHES "^(class|struct|enum class|enum) ([A-Za-z_][A-Za-z0-9_]*)[^;]*$")
      set(name "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^[A-Za-z_][^(=;]* [*&]*([A-Za-z_][A-Za-z0-9_]*)(\\[[^]]*\\])? *(=|{)")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[A-Za-z_][^(=;]* [*&]*([A-Za-z_][A-Za-z0-9_]*)\\(")
      set(name "${CMAKE_MATCH_1}")
    endif()
    if(name STREQUAL "" OR name IN_LIST names)
      continue()
    endif()
    list(APPEND names "${name}")
    string(REGEX MATCH "(^|;)${name}=[^;]*" earlier "${seen}")
    if(earlier)
      string(REGEX REPLACE "^;?${name}=" "" other "${earlier}")
      list(APPEND clashes "${name} (${other} and ${source})")
    else()
      list(APPEND seen "${name}=${source}")
    endif()
  endforeach()
endforeach()

if(clashes)
  list(JOIN clashes "\n  " text)
  message(FATAL_ERROR "Helpers of test files' anonymous namespaces share a name (rename one of each):\n  ${text}")
endif()
list(LENGTH seen count)
message(STATUS "${count} helper names, each in one test file")
