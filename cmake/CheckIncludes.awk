# Checks the #include lines of the files it is given against one rule of the layer rules file
# (written by cmake/Layers.cmake): a folder of src/ outside the rule's reach, a climb out with
# "..", or a guarded system header (SDL and the libraries only the sdl layer links) is one line
# "file:line: ..." on standard error, and the exit status is 1.
#
#   awk -f CheckIncludes.awk -v rules=RULES_FILE -v rule=NAME FILE...
#
# Rules file lines: "known FOLDER...", "guarded ERE", "note TEXT",
# "rule NAME system|plain FOLDER..." (the folders the rule's files may include).

function fail(message) {
  printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
  failed = 1
}

function folderOf(path,    best, i) {
  best = ""
  for (i = 1; i <= knownCount; i++)
    if (index(path, known[i] "/") == 1 && length(known[i]) > length(best)) best = known[i]
  return best
}

BEGIN {
  found = 0
  while ((getline line < rules) > 0) {
    n = split(line, field, " ")
    if (field[1] == "known") {
      for (i = 2; i <= n; i++) known[++knownCount] = field[i]
    } else if (field[1] == "guarded") {
      guarded = field[2]
    } else if (field[1] == "note") {
      note = substr(line, 6)
    } else if (field[1] == "rule" && field[2] == rule) {
      found = 1
      system_headers = (field[3] == "system")
      reachText = ""
      for (i = 4; i <= n; i++) {
        reach[field[i]] = 1
        reachText = reachText (i > 4 ? ", " : "") field[i]
      }
    }
  }
  if (!found) {
    printf "CheckIncludes: no rule \"%s\" in %s\n", rule, rules > "/dev/stderr"
    exit 2
  }
  ruleText = rule " may include only " reachText
}

/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
  if (!match($0, /[<"][^>"]*[>"]/)) next
  spelled = substr($0, RSTART, RLENGTH)
  path = substr(spelled, 2, RLENGTH - 2)
  if (!system_headers && path ~ guarded) {
    fail("#include " spelled " breaks the layers: " note "; " ruleText)
  } else if (index(path, "..") > 0) {
    fail("#include " spelled " climbs out of its folder: name it from src/ (" ruleText ")")
  } else {
    folder = folderOf(path)
    if (folder != "" && !(folder in reach)) fail("#include " spelled " breaks the layers: " ruleText)
  }
}

END {
  if (!found) exit 2
  exit failed
}
