# variates_function_names(<var>): the exported functions, read from the one
# list in include/variates_functions.h (the rows of VARIATES_FUNCTIONS, whose
# third column is a kind; the family rows end in a binding's name instead).
function(variates_function_names out)
  file(READ ${PROJECT_SOURCE_DIR}/include/variates_functions.h text)
  string(REGEX MATCHALL "X\\([A-Za-z_0-9]+, [a-z_]+, (seed|simul|value|array|matrix|state)\\)" rows "${text}")
  set(names "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^X\\(([A-Za-z_0-9]+),.*" "\\1" name "${row}")
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
