# The ZIP of the web folder for whoever hosts the lab (run after the folder
# is made):
#   cmake -DWEB_DIR=<folder> -DHOSTING=<HOSTING.txt> -DNAME=leverlab-web-<version>
#         -DARTIFACTS=<dir> -P webPackage.cmake
# leaves <dir>/<name>/ (every file of the folder, with the compressed copies
# and the service worker, and the hosting text) and <dir>/<name>.zip.
set(folder "${ARTIFACTS}/${NAME}")
file(REMOVE_RECURSE "${folder}" "${ARTIFACTS}/${NAME}.zip")
file(MAKE_DIRECTORY "${folder}")
file(GLOB names RELATIVE "${WEB_DIR}" "${WEB_DIR}/*")
foreach(name IN LISTS names)
    file(COPY_FILE "${WEB_DIR}/${name}" "${folder}/${name}")
endforeach()
file(COPY_FILE "${HOSTING}" "${folder}/HOSTING.txt")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${NAME}.zip" --format=zip "${NAME}"
                WORKING_DIRECTORY "${ARTIFACTS}" COMMAND_ERROR_IS_FATAL ANY)
