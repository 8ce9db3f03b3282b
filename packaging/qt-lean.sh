# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# The parts of Qt Base that the game never uses, switched off in both cross
# builds: each one is compile time on a new machine and, on the web, weight
# that every player downloads. Sourced by packaging/<platform>/build-qt.
#
# Kept on purpose: png (the style's and the box's icons), cssparser and
# style-stylesheet (the label's style sheet); texthtmlparser here, since the
# screen readers' view of a label reaches it (the web, which has none, drops
# it in packaging/web/build-qt).
# Known to break Qt 6.4.2 when off, so not tried again: toolbar, menu and
# menubar (widgets' removed_api.cpp includes them unguarded), draganddrop
# (needs imageformat_xpm), animation, regularexpression, and opengl on the web;
# inputdialog on Windows (packaging/windows/build-qt says why).
# mimetype itself must stay: the web plugin's qwasmdrag.cpp includes
# <QMimeDatabase> unguarded; only its built-in 2.4 MB database goes
# (QIcon::addFile reaches QMimeDatabase, which then falls back to the
# file's suffix).
# HarfBuzz stays on: a player's own lines may be Arabic or Devanagari, which
# need OpenType shaping to join and form (the web, which draws such lines
# with the browser's own text engine, turns it off in packaging/web/build-qt).
qt_lean=(
    -DFEATURE_mimetype_database=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF
    -DFEATURE_whatsthis=OFF -DFEATURE_gestures=OFF
    -DFEATURE_mdiarea=OFF -DFEATURE_toolbox=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_wizard=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_keysequenceedit=OFF
    -DFEATURE_fontcombobox=OFF -DFEATURE_columnview=OFF -DFEATURE_filedialog=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dockwidget=OFF
    -DFEATURE_statusbar=OFF
)
