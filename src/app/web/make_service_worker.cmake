# Writes SITE/service_worker.js from TEMPLATE: the list of the site's files to keep for playing
# offline, and a version made from the contents of all of them, so each new build is a new
# worker. The voices are left off the list: the page fetches the clips of its own language
# when it starts, and the worker keeps what it fetched, so no other language is downloaded.
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files "service_worker.js")
list(SORT files)
set(names "\"./\"")
set(sums "")
foreach(f IN LISTS files)
  if(NOT f MATCHES "^voices/")
    list(APPEND names "\"${f}\"")
  endif()
  file(SHA256 "${SITE}/${f}" sum)
  string(APPEND sums "${f} ${sum}\n")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING "${version}" 0 16 VERSION)
list(JOIN names ",\n  " joined)
set(FILES "[\n  ${joined}\n]")
configure_file("${TEMPLATE}" "${SITE}/service_worker.js" @ONLY)
