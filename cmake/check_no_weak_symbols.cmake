# Fails when OBJECT defines a weak or vague-linkage symbol (an inline function,
# a template instantiation, an inline variable): the linker keeps one copy of
# each, and for code compiled for a wider instruction set than the rest that
# copy may be the one every other unit calls. Run as:
# cmake -DNM=nm -DOBJECT=file.o -DSTAMP=file.checked -P this
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${OBJECT}")
  message(FATAL_ERROR "No object to check: '${OBJECT}'")
endif()
execute_process(COMMAND ${NM} --defined-only --demangle ${OBJECT}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${OBJECT}: ${error}")
endif()
# nm's types: W and w weak, V and v weak objects, u unique globals. Type
# descriptions (clang's function sanitizer emits them even without RTTI) are
# the same bytes from any unit and hold no code: they may stay.
string(REPLACE ";" "\\;" symbols "${symbols}")
string(REPLACE "\n" ";" weak "${symbols}")
list(FILTER weak INCLUDE REGEX "^[0-9a-fA-F]* [WwVvu] ")
list(FILTER weak EXCLUDE REGEX "^[0-9a-fA-F]* [Vv] typeinfo (name )?for ")
if(weak)
  list(JOIN weak "\n  " listed)
  message(FATAL_ERROR "${OBJECT} defines weak symbols, which the linker may keep "
    "in place of another unit's copy; keep them in an unnamed namespace or out of "
    "this unit:\n  ${listed}")
endif()
file(TOUCH ${STAMP})
