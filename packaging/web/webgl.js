// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// Linked into the page's program (--js-library). Qt 6.4 makes its WebGL
// context asking emscripten to enable every extension the browser offers
// (36 in Chromium), each one a call into the browser on the game's first
// frame. The link turns that off, and this enables by hand the one Qt's
// compositor draws with: its texture blitter takes a vertex array object
// wherever GL_OES_vertex_array_object is listed, and emscripten lists every
// extension the browser offers, enabled or not.
mergeInto(LibraryManager.library, {
    quibbetWebGL__deps: ["$GL", "_webgl_enable_OES_vertex_array_object"],
    quibbetWebGL__postset: "_quibbetWebGL();",
    quibbetWebGL: function () {
        var create = GL.createContext;
        GL.createContext = function (canvas, attributes) {
            var handle = create(canvas, attributes);
            if (handle)
                __webgl_enable_OES_vertex_array_object(GL.contexts[handle].GLctx);
            return handle;
        };
    },
});
