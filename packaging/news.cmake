# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Reads the newest release from NEWS, checks that it is the version project()
# names, and writes the Debian changelog the package carries.
#   quibbet_read_news(NEWS_FILE CHANGELOG_OUT)
# Sets QUIBBET_RELEASE_DATE (YYYY-MM-DD) in the caller's scope.
function(quibbet_read_news news changelog)
    file(STRINGS "${news}" lines ENCODING UTF-8)
    set(heading "^([0-9]+\\.[0-9]+\\.[0-9]+) \\((Mon|Tue|Wed|Thu|Fri|Sat|Sun), ([0-9][0-9]) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([0-9][0-9][0-9][0-9])\\)$")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(out "")
    set(first "")
    set(version "")
    # The made-up heading at the end closes the last real entry.
    foreach(line IN LISTS lines ITEMS "0.0.0 (Mon, 01 Jan 1970)")
        if(line MATCHES "${heading}")
            # A heading closes the entry before it, then opens its own.
            if(version)
                string(REGEX REPLACE "^\n+|\n+$" "" body "${body}")
                string(APPEND out "${QUIBBET_PACKAGE_NAME} (${version}) unstable; urgency=medium\n\n"
                                  "${body}\n\n -- ${QUIBBET_CONTACT}  ${date} 12:00:00 +0000\n\n")
            endif()
            set(version "${CMAKE_MATCH_1}")
            set(date "${CMAKE_MATCH_2}, ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5}")
            set(body "")
            if(NOT first)
                set(first "${version}")
                list(FIND months "${CMAKE_MATCH_4}" month)
                math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
                if(month LESS 10)
                    set(month "0${month}")
                endif()
                set(QUIBBET_RELEASE_DATE "${CMAKE_MATCH_5}-${month}-${CMAKE_MATCH_3}" PARENT_SCOPE)
            endif()
        elseif(version)
            string(APPEND body "${line}\n")
        endif()
    endforeach()
    if(NOT first STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "NEWS starts with release '${first}', project() says ${PROJECT_VERSION}: "
                            "add the entry for ${PROJECT_VERSION} to NEWS")
    endif()
    string(REGEX REPLACE "\n+$" "\n" out "${out}")
    file(WRITE "${changelog}" "${out}")
endfunction()
