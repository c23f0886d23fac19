# Looks for what the Python package builds with: Debian's /usr/bin/python3 (the
# python3 first on PATH may be another), its NumPy and pybind11. Sets
# RUVIZE32_PYTHON_FOUND.
set(Python_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The Python the package is built for")
set(PYBIND11_FINDPYTHON ON)
set(RUVIZE32_PYTHON_FOUND OFF)
find_package(Python 3 QUIET COMPONENTS Interpreter Development.Module)
if(Python_FOUND)
  execute_process(COMMAND ${Python_EXECUTABLE} -c "import numpy" RESULT_VARIABLE numpy_missing
                  OUTPUT_QUIET ERROR_QUIET)
  find_package(pybind11 CONFIG QUIET)
  if(pybind11_FOUND AND NOT numpy_missing)
    set(RUVIZE32_PYTHON_FOUND ON)
  endif()
endif()
