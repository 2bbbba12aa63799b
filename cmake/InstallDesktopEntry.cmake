# Run at install time: writes the desktop entry with Exec keys that name the installed program,
# quoted and escaped as the Desktop Entry Specification requires, and a TryExec key (a string:
# the path with the string escapes only) by which the desktop hides the entry once the program
# is gone.
# Needs TEMPLATE (the .desktop.in file) and OUTPUT_NAME; uses CMAKE_INSTALL_PREFIX (and DESTDIR
# through file(INSTALL)).
set(exec "${CMAKE_INSTALL_PREFIX}/bin/taskwick")
string(REPLACE "\\" "\\\\" TRYEXEC "${exec}")
# Inside double quotes, `"`, `` ` ``, `$` and `\` are escaped with a backslash...
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
# ...then the value is a string, whose own escape doubles every backslash once more,
# and a literal percent sign is written twice.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(EXEC "\"${exec}\"")
set(staged "${CMAKE_BINARY_DIR}/${OUTPUT_NAME}")
configure_file("${TEMPLATE}" "${staged}" @ONLY)
# file(INSTALL) puts DESTDIR in front of the destination itself, as the install rules do.
file(INSTALL "${staged}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
