# Writes to OUTPUT a resource list of the files below FOLDER that match PATTERN, placed at PREFIX.
# EXCLUDE names sub-folders of FOLDER, apart by commas, whose files are left out.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/${PATTERN})
string(REPLACE "," ";" excluded "${EXCLUDE}")
foreach(folder IN LISTS excluded)
  list(FILTER files EXCLUDE REGEX "^${folder}/")
endforeach()
set(entries "")
foreach(file IN LISTS files)
  string(APPEND entries "<file alias=\"${file}\">${FOLDER}/${file}</file>\n")
endforeach()
file(WRITE ${OUTPUT} "<RCC><qresource prefix=\"${PREFIX}\">\n${entries}</qresource></RCC>\n")
