# Runs a program as a test that passes only when it exits with EXIT (0 unless given) and prints,
# on its output or its errors, a line matching EXPECT (a regular expression for the whole line).
# A pass pattern alone would let a program that prints the line and then fails pass.
#   cmake -DEXPECT=regex [-DEXIT=code] -P expect_output.cmake PROGRAM ARGS...
set(command "")
set(first_arg -1)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(first_arg GREATER_EQUAL 0 AND i GREATER_EQUAL first_arg)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "-P")
    math(EXPR first_arg "${i} + 2")  # after the script's own name
  endif()
endforeach()
if(NOT command OR NOT DEFINED EXPECT)
  message(FATAL_ERROR "usage: cmake -DEXPECT=regex [-DEXIT=code] -P expect_output.cmake PROGRAM ARGS...")
endif()
if(NOT DEFINED EXIT)
  set(EXIT 0)
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")
if(NOT result STREQUAL "${EXIT}")
  message(FATAL_ERROR "${command} exited with ${result}, not ${EXIT}")
endif()
string(REGEX MATCH "(^|\n)${EXPECT}(\n|$)" found "${output}")
if(NOT found)
  message(FATAL_ERROR "${command} printed no line matching \"${EXPECT}\"")
endif()
