# Writes ART/pictures.json: every picture name under ART ("goods/apple"), so the page can load
# them all while the first screen already plays.
file(GLOB_RECURSE files RELATIVE "${ART}" "${ART}/*.svg")
list(SORT files)
set(names "")
foreach(f IN LISTS files)
  string(REGEX REPLACE "\\.svg$" "" name "${f}")
  list(APPEND names "\"${name}\"")
endforeach()
list(JOIN names "," joined)
file(WRITE "${ART}/pictures.json" "[${joined}]\n")
