# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Beside the game's page: the script page, the code that plays a shared
# link, the built-in scripts to start from, the built-in face for the script
# page to measure lines with, and the larger Kai face in slices for the
# characters a player's own lines need. None of it is part of the game's own
# first load: each file is fetched when something asks for it.
set(page "${PROJECT_BINARY_DIR}/page")
set(here "${PROJECT_SOURCE_DIR}/web")
set(faces "${CMAKE_CURRENT_BINARY_DIR}/faces")
# The face the game carries, cut in app/.
set(kai "${PROJECT_BINARY_DIR}/app/kai.ttf")
set(unihan /usr/share/unicode/Unihan_OtherMappings.txt.bz2)
if(NOT EXISTS "${unihan}")
    message(FATAL_ERROR "${unihan} is missing: the larger Kai face is cut by it (apt-get install unicode-data)")
endif()

set(slice_count 32)
set(face_files faces.json)
foreach(number RANGE 1 ${slice_count})
    string(LENGTH "${number}" digits)
    if(digits EQUAL 1)
        set(number "0${number}")
    endif()
    list(APPEND face_files kai-${number}.ttf)
endforeach()
list(TRANSFORM face_files PREPEND "${faces}/" OUTPUT_VARIABLE made_faces)
add_custom_command(OUTPUT ${made_faces}
    COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/packaging/web/kai-extra" /usr/share/fonts/truetype/arphic/ukai.ttc "${unihan}" "${kai}"
        "${faces}" ${slice_count}
    DEPENDS "${PROJECT_SOURCE_DIR}/packaging/web/kai-extra" "${kai}" quibbet_app
    VERBATIM)

# Every language's script: the script page starts from three, and the
# browser's own page fetches the one it plays when its worker lacks it.
set(all_scripts "${PROJECT_SOURCE_DIR}/resources/data.xml")
set(script_names scripts/data.xml)
foreach(language IN LISTS QUIBBET_ALL_LANGUAGES)
    list(APPEND all_scripts "${PROJECT_SOURCE_DIR}/resources/data-${language}.xml")
    list(APPEND script_names scripts/data-${language}.xml)
endforeach()
set(make_names make.html make.js make.css link.js kai.ttf ${face_files} ${script_names})
list(TRANSFORM make_names PREPEND "${page}/" OUTPUT_VARIABLE make_files)
# With their Brotli copies, as the game's page has (CMakeLists.txt here).
list(TRANSFORM make_files APPEND ".br" OUTPUT_VARIABLE make_packed)
add_custom_command(OUTPUT ${make_files} ${make_packed}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${page}/scripts"
    COMMAND "${CMAKE_COMMAND}" -E copy "${here}/make.html" "${here}/make.js" "${here}/make.css" "${here}/link.js"
        "${kai}" ${made_faces} "${page}"
    COMMAND "${CMAKE_COMMAND}" -E copy ${all_scripts} "${page}/scripts"
    COMMAND "${QUIBBET_BROTLI}" -q 11 -f ${make_files}
    DEPENDS "${here}/make.html" "${here}/make.js" "${here}/make.css" "${here}/link.js" "${kai}" ${made_faces}
        ${all_scripts}
    VERBATIM)
add_custom_target(quibbet_make_page ALL DEPENDS ${make_files} ${make_packed})

list(APPEND make_files ${make_packed})
set(make_scripts ${make_files})
list(FILTER make_files EXCLUDE REGEX "/scripts/")
list(FILTER make_scripts INCLUDE REGEX "/scripts/")
install(FILES ${make_files} DESTINATION .)
install(FILES ${make_scripts} DESTINATION scripts)
