# Makes the browser build's web folder (run after the program is linked):
#   cmake -DPROGRAM_DIR=<dir of leverlab.js/.wasm> -DPAGE_DIR=<app/web>
#         -DASSETS=<assets> -DWEB_DIR=<folder> -DTS_FILES=<a,b,...> -P webFolder.cmake
# The folder holds the page and the program: index.html, leverlab.js,
# leverlab.wasm; the web app's manifest, its icons (the favicon among them)
# and the page's script that keeps the lab offline. The page is told the
# program's size for its progress bar. The compressed copies and the service
# worker are made after it (app/CMakeLists.txt).
file(MAKE_DIRECTORY "${WEB_DIR}")
foreach(name leverlab.js leverlab.wasm)
    file(COPY_FILE "${PROGRAM_DIR}/${name}" "${WEB_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
foreach(name manifest.webmanifest offline.js)
    file(COPY_FILE "${PAGE_DIR}/${name}" "${WEB_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
foreach(name icon32.png icon192.png icon512.png icon512_maskable.png)
    file(COPY_FILE "${ASSETS}/${name}" "${WEB_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
file(SIZE "${PROGRAM_DIR}/leverlab.wasm" LEVERLAB_WASM_BYTES)
include(${CMAKE_CURRENT_LIST_DIR}/pageTexts.cmake)
string(REPLACE "," ";" tsFiles "${TS_FILES}")
leverlab_page_texts(LEVERLAB_PAGE_TEXTS ${tsFiles})
configure_file("${PAGE_DIR}/index.html.in" "${WEB_DIR}/index.html" @ONLY)
