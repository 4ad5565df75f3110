# Makes the browser build's web folder (run after the program is linked):
#   cmake -DPROGRAM_DIR=<dir of leverlab.js/.wasm> -DPAGE=<index.html.in>
#         -DWEB_DIR=<folder> -P webFolder.cmake
# The folder holds only the page and the program: index.html, leverlab.js,
# leverlab.wasm. The page is told the program's size for its progress bar.
file(MAKE_DIRECTORY "${WEB_DIR}")
foreach(name leverlab.js leverlab.wasm)
    file(COPY_FILE "${PROGRAM_DIR}/${name}" "${WEB_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
file(SIZE "${PROGRAM_DIR}/leverlab.wasm" LEVERLAB_WASM_BYTES)
include(${CMAKE_CURRENT_LIST_DIR}/pageTexts.cmake)
string(REPLACE "," ";" tsFiles "${TS_FILES}")
leverlab_page_texts(LEVERLAB_PAGE_TEXTS ${tsFiles})
configure_file("${PAGE}" "${WEB_DIR}/index.html" @ONLY)
