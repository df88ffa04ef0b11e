# Fails unless an AVX or AVX2 object of the frame loop defines exactly one external symbol, its
# entry.
# Anything else it defines (an inline function left out of line, say) is AVX code the linker may
# pick for callers on processors without AVX. The 32-bit x86 position thunks are plain integer
# code and the exception personality reference is data; both may be shared.
execute_process(COMMAND ${NM} --defined-only --extern-only ${OBJECT}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${OBJECT}")
endif()
string(REGEX REPLACE "\n$" "" symbols "${symbols}")
string(REPLACE "\n" ";" lines "${symbols}")
set(entries 0)
foreach(line IN LISTS lines)
  if(line MATCHES "runTapChainAvx")
    math(EXPR entries "${entries} + 1")
  elseif(NOT line MATCHES " (__x86\\.get_pc_thunk\\.[a-z]+|DW\\.ref\\.__gxx_personality_v0)$")
    message(SEND_ERROR "defined beside the entry: ${line}")
  endif()
endforeach()
if(NOT entries EQUAL 1)
  message(FATAL_ERROR "the entry is defined ${entries} times")
endif()
