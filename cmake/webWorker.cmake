# The service worker of a web folder, made after every other file is in it:
#   cmake -DWEB_DIR=<folder> -DVERSION=<version> -DTEMPLATE=<serviceWorker.js.in>
#         -P webWorker.cmake
# leaves <folder>/serviceWorker.js. It lists every file of the folder but
# itself and the compressed copies (*.br, *.gz: the same files in the
# encodings a server sends for them), each with its SHA-256 in the form of
# the integrity that fetch checks, and names the build's cache after the
# version and a hash of that list, so that every change of a file is a new
# build (and a new worker, which the browser finds by its bytes).

# Hex digits to base64 (the digest's bytes as the integrity writes them).
function(leverlab_hex_to_base64 hex out)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" digits)
    set(text "")
    set(at 0)
    while(at LESS digits)
        math(EXPR left "${digits} - ${at}")
        if(left GREATER_EQUAL 6)
            set(bytes 3)
        else()
            math(EXPR bytes "${left} / 2")
        endif()
        math(EXPR width "${bytes} * 2")
        string(SUBSTRING "${hex}" ${at} ${width} group)
        math(EXPR value "0x${group} << (8 * (3 - ${bytes}))")
        math(EXPR shown "${bytes} + 1")
        foreach(shift 18 12 6 0)
            math(EXPR place "(24 - ${shift}) / 6")
            if(place GREATER shown)
                string(APPEND text "=")
            else()
                math(EXPR index "(${value} >> ${shift}) & 63")
                string(SUBSTRING "${alphabet}" ${index} 1 digit)
                string(APPEND text "${digit}")
            endif()
        endforeach()
        math(EXPR at "${at} + ${width}")
    endwhile()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(GLOB names RELATIVE "${WEB_DIR}" "${WEB_DIR}/*")
list(FILTER names EXCLUDE REGEX "^serviceWorker\\.js$|\\.(br|gz)$")
list(SORT names)
set(entries "")
set(list "")
foreach(name IN LISTS names)
    if(IS_DIRECTORY "${WEB_DIR}/${name}")
        continue()
    endif()
    file(SHA256 "${WEB_DIR}/${name}" digest)
    leverlab_hex_to_base64(${digest} integrity)
    list(APPEND entries "\n  \"${name}\": \"sha256-${integrity}\"")
    string(APPEND list "${name} ${digest}\n")
endforeach()
list(JOIN entries "," LEVERLAB_FILES)
set(LEVERLAB_FILES "{${LEVERLAB_FILES}\n}")
string(SHA256 content "${list}")
string(SUBSTRING ${content} 0 16 content)
set(LEVERLAB_BUILD "${VERSION}-${content}")
configure_file("${TEMPLATE}" "${WEB_DIR}/serviceWorker.js" @ONLY)
