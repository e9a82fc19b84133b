# Writes OUT: a C++ source holding every language table under LANG_DIR (one JSON file per
# language, "de.json") as text, so that the game carries its words with it on every platform.
file(GLOB tables "${LANG_DIR}/*.json")
list(SORT tables)
set(body "")
foreach(path IN LISTS tables)
  get_filename_component(code "${path}" NAME_WE)
  file(READ "${path}" json)
  string(APPEND body "    {\"${code}\", R\"tinytill_lang(${json})tinytill_lang\"},\n")
endforeach()
file(WRITE "${OUT}.new" "// Made by the build from assets/lang/*.json; edit those files, not this one.\n"
  "#include \"language/shipped_tables.hpp\"\n\n"
  "namespace language {\n"
  "const std::vector<EmbeddedTable>& EmbeddedTables() {\n"
  "  static const std::vector<EmbeddedTable> tables = {\n${body}  };\n"
  "  return tables;\n}\n}  // namespace language\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
