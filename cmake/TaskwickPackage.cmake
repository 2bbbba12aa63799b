# The Debian package, made by CPack's DEB generator from this project's install rules:
#   scripts/package.sh  (configure preset "package", build, cpack, lintian)
# The package's layout comes from the install rules and the preset's cache variables
# (TASKWICK_DATA_IN_HOME, TASKWICK_RESOURCE_INSTALL_DIR, TASKWICK_MODULE_INSTALL_DIR,
# CMAKE_INSTALL_PREFIX=/usr); this file only describes the package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME taskwick)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR Corvalen)
set(CPACK_PACKAGE_CONTACT "Corvalen <taskwick@corvalen.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY taskwick)
# Installed with DESTDIR under the real prefix, so that what the install rules write (the
# desktop entry's Exec) names /usr, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME taskwick)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://corvalen.example/taskwick/")
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the long description, which CPack
# indents (an empty line becomes " .").
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Taskwick keeps tasks with a category, a priority, a due date, a reminder
and a repetition. When a reminder is due, a small pop-up with an alarm opens in
the corner of the screen, a desktop notification comes, or both; it can be
repeated after one minute to eight hours. Any task can be pinned to the
desktop as a small note that keeps its place between runs.

Tasks can be added from the command line, imported from and exported to
iCalendar files, and synced with a task list on a CalDAV server. The program
lives in the notification area. Each user's tasks are kept in three small XML
files in ~/.local/share/taskwick; the manual is in
/usr/share/doc/taskwick/html.")
# Depends computed by dpkg-shlibdeps from the program and its sound module. The event-sound
# library plays through ALSA, which a desktop's sound server takes over; its own back end for
# the sound server is only suggested, since it depends on a whole sound server (about 260 MiB
# on a bare system).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libcanberra-pulse")
# Qt's own texts in the user's language (standard buttons, file dialogs); the program's own
# catalogues are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
