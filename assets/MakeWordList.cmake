# Builds the "ospd" resource: the lower-case a-z words of SOURCE, one a line, minus those in EXCLUDE.
# Usage: cmake -DSOURCE=... -DEXCLUDE=... -DOUTPUT=... -P MakeWordList.cmake
if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR "Word list ${SOURCE} is missing (assets/content/allow.txt, made by tools/allowlist).")
endif()
# Read as UTF-8 so that a line with an accented letter is one string, not ASCII fragments of it.
file(STRINGS "${SOURCE}" words ENCODING UTF-8 REGEX "^[a-z]+$")
file(STRINGS "${EXCLUDE}" excluded ENCODING UTF-8 REGEX "^[a-z]+$")
list(REMOVE_ITEM words ${excluded})
list(REMOVE_DUPLICATES words)
list(LENGTH words count)
if(count LESS 1000)
  message(FATAL_ERROR "Word list ${SOURCE} gave only ${count} words; it does not look like a word list.")
endif()
list(JOIN words "\n" text)
file(WRITE "${OUTPUT}.tmp" "${text}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
