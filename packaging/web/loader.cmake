# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Writes the page's copy of Qt's loader from Qt's own, with what a phone's
# start-up should not pay for taken out. Each change must find its place, so
# a Qt whose loader reads otherwise fails the build instead of shipping it
# unchanged.
#   cmake -DIN=qtloader.js -DOUT=page/qtloader.js -P loader.cmake
file(READ "${IN}" loader)

function(change what from to)
    string(FIND "${loader}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Qt's loader has changed: ${what} not found in ${IN}")
    endif()
    string(REPLACE "${from}" "${to}" changed "${loader}")
    set(loader "${changed}" PARENT_SCOPE)
endfunction()

# The loader asks whether WebGL works four times before the game starts,
# each time by making a WebGL context: on a phone the first costs tens of
# milliseconds of the main thread, and the others are only the same answer.
change("its WebGL probe"
    "    function webGLSupported() {\n"
    "    var webGLProbed;\n    function webGLSupported() {\n        if (webGLProbed === undefined)\n            webGLProbed = probeWebGL();\n        return webGLProbed;\n    }\n\n    function probeWebGL() {\n")

# It fetches the program's JavaScript as text and eval()s it once the wasm is
# compiled: the whole of it parsed and compiled then, on the main thread, in
# one task with the rest. A script element lets the browser compile it while
# it streams in, and keep its code for the next visit.
change("its fetch of the program's JavaScript"
    "        var emscriptenModuleSourcePromise = fetchText(applicationName + \".js\").then(function(source) {\n            emscriptenModuleSource = source\n        });\n"
    "        var emscriptenModuleSourcePromise = new Promise(function(resolve, reject) {\n            var script = document.createElement(\"script\");\n            script.src = config.path + applicationName + \".js\";\n            script.onload = resolve;\n            script.onerror = function() { reject(\"Error: could not load \" + script.src); };\n            document.head.appendChild(script);\n        });\n")
change("its eval of the program's JavaScript"
    "        eval(emscriptenModuleSource);\n"
    "")
change("its copy of the program's JavaScript for threads"
    "new Blob([emscriptenModuleSource], {type: 'text/javascript'})"
    "config.path + applicationName + \".js\"")

file(WRITE "${OUT}" "${loader}")
