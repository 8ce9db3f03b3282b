# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The browser's own page's faces (game.html): the game's Kai face, and cut
# from it the built-in scripts' first lines, with the rules that declare them;
# and the rules for the larger face's slices (make.cmake cuts them, in
# ${faces}) that a link's lines may need.
set(page "${PROJECT_BINARY_DIR}/page")
set(kai "${PROJECT_BINARY_DIR}/app/kai.ttf")
# The scripts the page draws in Kai, as the desktop does (app/kaiface.cpp's
# labelFamily; game.css gives the others their own faces).
set(window_scripts "${PROJECT_SOURCE_DIR}/resources/data.xml")
foreach(language IN LISTS QUIBBET_ALL_LANGUAGES)
    if(NOT language MATCHES "^(ja|ko|ru|hi|ar)$")
        list(APPEND window_scripts "${PROJECT_SOURCE_DIR}/resources/data-${language}.xml")
    endif()
endforeach()
set(window_made "${CMAKE_CURRENT_BINARY_DIR}/window")
set(window_files "${page}/kai-first.ttf" "${page}/kai-more.ttf" "${page}/kai.css" "${page}/kai-slices.css")
list(TRANSFORM window_files APPEND ".br" OUTPUT_VARIABLE window_packed)
add_custom_command(OUTPUT ${window_files} ${window_packed}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${window_made}"
    COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/packaging/web/kai-first" "${kai}"
        /usr/share/fonts/truetype/arphic/ukai.ttc "${faces}/faces.json" "${window_made}" ${window_scripts}
    COMMAND "${CMAKE_COMMAND}" -E copy "${window_made}/kai-first.ttf" "${window_made}/kai-more.ttf" "${window_made}/kai.css"
        "${window_made}/kai-slices.css" "${page}"
    COMMAND "${QUIBBET_BROTLI}" -q 11 -f ${window_files}
    DEPENDS "${PROJECT_SOURCE_DIR}/packaging/web/kai-first" "${kai}" "${faces}/faces.json" ${window_scripts}
        quibbet_app
    VERBATIM)
add_custom_target(quibbet_window_faces ALL DEPENDS ${window_files} ${window_packed})
install(FILES ${window_files} ${window_packed} DESTINATION .)
