# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Writes a page's service worker from TEMPLATE into PAGE/sw.js, naming its
# cache by the release and by the hash of every file it keeps, so that a
# new release, or any changed byte, installs a new cache and drops the old.
#   cmake -DPAGE=DIR -DVERSION=X.Y.Z -DFILES=a,b,c -DTEMPLATE=sw.js.in -P worker.cmake
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(sums "")
set(QUIBBET_PAGE_FILES "\"./\"")
foreach(file IN LISTS files)
    file(SHA256 "${PAGE}/${file}" sum)
    string(APPEND sums "${sum}  ${file}\n")
    string(APPEND QUIBBET_PAGE_FILES ",\n    \"${file}\"")
endforeach()
string(SHA256 hash "${sums}")
string(SUBSTRING "${hash}" 0 16 hash)
set(QUIBBET_PAGE_RELEASE "${VERSION}-${hash}")
configure_file("${TEMPLATE}" "${PAGE}/sw.js" @ONLY)
