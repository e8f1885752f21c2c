# Writes to OUTPUT a resource list of the files below FOLDER that match PATTERN, placed at PREFIX.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/${PATTERN})
set(entries "")
foreach(file IN LISTS files)
  string(APPEND entries "<file alias=\"${file}\">${FOLDER}/${file}</file>\n")
endforeach()
file(WRITE ${OUTPUT} "<RCC><qresource prefix=\"${PREFIX}\">\n${entries}</qresource></RCC>\n")
