# Runs the map checker over the maps of one set: cmake -DMAPCHECK=... -DMAPS=dir -DPATTERN=glob -P
file(GLOB maps ${MAPS}/${PATTERN})
if(NOT maps)
  message(FATAL_ERROR "no maps match ${MAPS}/${PATTERN}")
endif()
# A press window a person can hit: 12 frames, a fifth of a second. Coins are laid along a crossing
# the checker found: a perfect run takes every one of them.
execute_process(COMMAND ${MAPCHECK} --quiet --min-margin 12 --min-coin-share 100 ${maps}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "mapcheck found problems in ${PATTERN}")
endif()
