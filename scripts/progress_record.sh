# The unlock counts of a save file's record (as save_file_check prints it), which play only ever
# raises; sourced by the crash test and the soak.

# The unlock counts of a record, in file order.
unlocks() {
  tr ' ' '\n' <<<"$1" | grep -E '^(unlockLevel[0-9]?|LockMainButtons)=' | cut -d= -f2 | tr '\n' ' '
}

# True when every unlock count of record $2 is at least that of record $1.
not_behind() {
  local -a old new
  local k
  read -ra old <<<"$(unlocks "$1")"
  read -ra new <<<"$(unlocks "$2")"
  for k in "${!old[@]}"; do [ "${new[$k]:-0}" -ge "${old[$k]}" ] || return 1; done
}
